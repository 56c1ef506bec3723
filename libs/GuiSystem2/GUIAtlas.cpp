/*
 * Reads a sprite table from XML into boxes measured as fractions of the texture, and answers
 * lookups by sprite name. Load fetches the text and LoadFromMemory does the rest, emptying the
 * atlas first, so a load that fails leaves it empty. Unusable entries are skipped with a warning
 * and the others still load. Each Free, and so each load, steps a counter shared by all atlases.
 */
#include "libs/GuiSystem2/GUIAtlas.h"

#include <cstdint>
#include <string>

#include "game/core/UtilityController.h"
#include "libs/GuiSystem2/XmlResource.h"

namespace {
const char* const kClass = "GUIAtlas::";

// In 64 bits: pixel values near the int limits must not overflow.
bool insideTexture(int x, int y, int w, int h, const Vector2& nominal) {
    // Touching the far edge is allowed: x 96 with w 32 fits a texture 128 wide.
    return x >= 0 && y >= 0 && w >= 0 && h >= 0 && static_cast<int64_t>(x) + w <= nominal.x &&
           static_cast<int64_t>(y) + h <= nominal.y;
}
} // namespace

unsigned long GUIAtlas::changes = 0;

void GUIAtlas::Load(const std::string& file, const Vector2& nominalSize) {
    const std::string text = XmlResource::read(file);
    LoadFromMemory(text.data(), text.size(), nominalSize, file);
}

void GUIAtlas::LoadFromMemory(const char* data, size_t size, const Vector2& nominal, const std::string& source) {
    Free();
    if (size == 0) return;
    // Written as a negated test so that NaN is refused too.
    if (!(nominal.x > 0.f && nominal.y > 0.f)) {
        UtilityController::I()->writeWarning(kClass, "Load", " the nominal atlas size must be positive: " + source);
        return;
    }
    // Owns the elements and the attribute text used below, so it has to outlive the loop.
    TiXmlDocument doc;
    const TiXmlElement* container = XmlResource::parse(doc, data, size, kClass, source);
    if (!container) return;
    // Only the first element is sought by name; after it every sibling element is tried, whatever
    // its tag.
    for (const TiXmlElement* e = container->FirstChildElement("sprite"); e; e = e->NextSiblingElement()) {
        const char* n = e->Attribute("n");
        int x = 0, y = 0, w = 0, h = 0;
        if (!n || !XmlResource::intAttribute(*e, "x", &x) || !XmlResource::intAttribute(*e, "y", &y) ||
            !XmlResource::intAttribute(*e, "w", &w) || !XmlResource::intAttribute(*e, "h", &h)) {
            UtilityController::I()->writeWarning(kClass, "Load",
                                                 " sprite without n, x, y, w or h skipped in " + source + ": " +
                                                     (n ? n : ""));
            continue;
        }
        const std::string name(n);
        // A damaged table's rectangle beyond the texture draws junk at many times the cost of a frame.
        if (!insideTexture(x, y, w, h, nominal)) {
            UtilityController::I()->writeWarning(kClass, "Load",
                                                 " sprite outside its texture skipped in " + source + ": " + name +
                                                     " at " + std::to_string(x) + "," + std::to_string(y) + " size " +
                                                     std::to_string(w) + "x" + std::to_string(h));
            continue;
        }
        // The name is cut at the first ".png", so "coin.png" is looked up as "coin". A later
        // sprite with the same name replaces the earlier one.
        const size_t png = name.find(".png");
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        // A 32 x 16 sprite at 64,32 in a 256 x 128 texture becomes left 0.25, top 0.25, right
        // 0.375, bottom 0.375.
        sprites[png == std::string::npos ? name : name.substr(0, png)] =
            Box(fx / nominal.x, fy / nominal.y, (fx + static_cast<float>(w)) / nominal.x,
                (fy + static_cast<float>(h)) / nominal.y);
    }
}

void GUIAtlas::Free() {
    ++changes;
    sprites.clear();
    // Forgotten with the table, so a name missing from the next one is reported again.
    warnedMissing.clear();
}

Box GUIAtlas::GetTextureCoords(const std::string& name) const {
    auto it = sprites.find(name);
    if (it != sprites.end()) return it->second;
    // insert reports true only for a new name, which limits the warning to one per name and load.
    // An empty name gets the whole texture silently.
    if (!name.empty() && warnedMissing.insert(name).second)
        UtilityController::I()->writeWarning(kClass, "GetTextureCoords", " tex was not found: " + name);
    return Box(0, 0, 1, 1);
}

Vector2 GUIAtlas::String2Vector(const std::string& text) {
    const size_t comma = text.find(',');
    UtilityController* u = UtilityController::I();
    // Without a comma the number is x and y is 0: "12" gives 12,0 and "12,34" gives 12,34.
    if (comma == std::string::npos) return Vector2(static_cast<float>(u->stringToInt(text)), 0.f);
    return Vector2(static_cast<float>(u->stringToInt(text.substr(0, comma))),
                   static_cast<float>(u->stringToInt(text.substr(comma + 1))));
}

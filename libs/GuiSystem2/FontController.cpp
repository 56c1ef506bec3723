/*
 * Picks a font key from the kind, the menu state and the HD flag, and turns keys into loaded
 * fonts. getFont only names a font; getGuiFont loads it through createGuiFont and keeps it in the
 * map. The controller owns the fonts, so callers must not delete them or use them after it is
 * gone.
 */
#include "libs/GuiSystem2/FontController.h"

#include "game/core/Globals.h"
#include "game/core/SceneController.h"
#include "game/core/UtilityController.h"
#include "game/menus/MenuLogicController.h"
#include "libs/GuiSystem2/GUIFont.h"

namespace {

struct FontFile {
    const char* key;
    const char* file;
    const char* page; // where the font's glyph page lies in the GUI atlas
};

const FontFile kStrokeFont = {"FontWithStroke", "BrindlemoorFont.fnt", "BrindlemoorFont"};

// The HD keys name the same files as the plain ones, yet each key gets a GUIFont of its own.
const FontFile kFontFiles[] = {
    {"BigNumbers", "brindlemoor_point_04.fnt", "brindlemoor_point_04_0"},
    kStrokeFont,
    {"FontWithStrokeHD", "BrindlemoorFont.fnt", "BrindlemoorFont"},
    {"FontWithoutStroke", "BrindlemoorFont_02.fnt", "BrindlemoorFont_02"},
    {"FontWithoutStrokeHD", "BrindlemoorFont_02.fnt", "BrindlemoorFont_02"},
};

const FontFile& fileOf(const std::string& key) {
    for (const FontFile& f : kFontFiles)
        if (key == f.key) return f;
    UtilityController::I()->writeWarning("FontController::createGuiFont", " font was not recognized:  ", key);
    // The substitute is then stored under the unknown key, so getGuiFont brings up this warning
    // once per key.
    return kStrokeFont;
}

bool menuOwnsTheGame() {
    const SCENES::TYPE scene = SceneController::I()->getActiveScene();
    return (scene == SCENES::SCENE_GAME || scene == SCENES::SCENE_GAME_OVER) && MenuLogicController::I()->isActive();
}

} // namespace

FontController::~FontController() {
    for (auto& entry : fonts) delete entry.second;
}

std::string FontController::getFont(FONT_TYPE::type type, bool byMenuState) {
    if (type == FONT_TYPE::FONT_BIG_NUMBERS) return "BigNumbers";
    // This replaces the requested kind, unknown ones included, which is why big numbers are
    // answered before it.
    if (byMenuState) type = menuOwnsTheGame() ? FONT_TYPE::FONT_WITHOUT_STROKE : FONT_TYPE::FONT_WITH_STROKE;
    const bool hd = Globals::I()->isHd();
    switch (type) {
    case FONT_TYPE::FONT_WITH_STROKE: return hd ? "FontWithStrokeHD" : "FontWithStroke";
    case FONT_TYPE::FONT_WITHOUT_STROKE: return hd ? "FontWithoutStrokeHD" : "FontWithoutStroke";
    // The table has no such key, so getGuiFont answers it with the stroke font.
    default: return "FontChinese_stroke_1024";
    }
}

GUIFont* FontController::getGuiFont(const std::string& key) {
    // A reference to the map's own slot, created as null for a new key, so the assignment below
    // also stores the font.
    GUIFont*& font = fonts[key];
    if (!font) font = createGuiFont(key);
    return font;
}

GUIFont* FontController::createGuiFont(const std::string& key) {
    const FontFile& file = fileOf(key);
    GUIFont* font = new GUIFont();
    font->Load(file.file);
    font->setAtlasRectName(file.page);
    return font;
}

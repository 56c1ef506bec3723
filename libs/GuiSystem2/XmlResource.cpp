#include "libs/GuiSystem2/XmlResource.h"

#include <vector>

#include "game/core/UtilityController.h"
#include "runtime/engine/Files.h"

std::string XmlResource::read(const std::string& file) {
    const std::vector<uint8_t> data = eng::Files::get()->readAll(file);
    return std::string(data.begin(), data.end());
}

const TiXmlElement* XmlResource::parse(TiXmlDocument& doc, const char* data, size_t size, const std::string& owner,
                                       const std::string& source) {
    // The parser wants a terminated string, and the engine's buffer has none.
    const std::string text = size > 0 ? std::string(data, size) : std::string();
    doc.Parse(text.c_str());
    if (doc.Error()) {
        UtilityController::I()->writeWarning(owner, "Load", " could not parse " + source + ": " + doc.ErrorDesc());
        return nullptr;
    }
    return doc.FirstChildElement();
}

bool XmlResource::intAttribute(const TiXmlElement& element, const char* name, int* value) {
    const char* text = element.Attribute(name);
    if (!text) return false;
    *value = UtilityController::I()->stringToInt(text);
    return true;
}

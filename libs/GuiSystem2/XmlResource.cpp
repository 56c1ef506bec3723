/*
 * Reads XML files into memory, parses them with a warning on failure, and fetches integer
 * attributes.
 */
#include "libs/GuiSystem2/XmlResource.h"

#include <vector>

#include "game/core/UtilityController.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/XmlReader.h"

std::string XmlResource::read(const std::string& file) {
    const std::vector<uint8_t> data = eng::Files::get()->readAll(file);
    return std::string(data.begin(), data.end());
}

// The element returned is part of doc, so doc must outlive any use of it.
const TiXmlElement* XmlResource::parse(TiXmlDocument& doc, const char* data, size_t size, const std::string& owner,
                                       const std::string& source) {
    std::string error;
    const TiXmlElement* root = eng::XmlReader::parse(doc, data, size, &error);
    if (!root) UtilityController::I()->writeWarning(owner, "Load", " could not parse " + source + ": " + error);
    return root;
}

// A missing attribute leaves *value untouched, so a caller can set its default beforehand.
bool XmlResource::intAttribute(const TiXmlElement& element, const char* name, int* value) {
    const char* text = element.Attribute(name);
    if (!text) return false;
    *value = UtilityController::I()->stringToInt(text);
    return true;
}

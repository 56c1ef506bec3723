#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <tinyxml.h>

namespace eng {

// The engine's XML resources, parsed whole from the bytes of a file.
class XmlReader {
public:
    // Deeper documents are refused: the parser recurses once per level and would run out of stack.
    static const int MaxDepth = 256;

    // The document's root element, or null with the reason in `error`.
    static const TiXmlElement* parse(TiXmlDocument& doc, const std::vector<uint8_t>& data, std::string* error) {
        return parse(doc, reinterpret_cast<const char*>(data.data()), data.size(), error);
    }
    // The bytes need not end in a zero.
    static const TiXmlElement* parse(TiXmlDocument& doc, const char* data, size_t size, std::string* error);
    // The deepest nesting of elements, never less than the parser would reach.
    static int nestingDepth(const std::string& text);
};

} // namespace eng

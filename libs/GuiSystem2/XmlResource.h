#pragma once
#include <cstddef>
#include <string>

#include <tinyxml.h>

// The toolkit's XML resources: read whole through the engine's files and parsed with their length.
class XmlResource {
public:
    // Empty when the file is missing or empty.
    static std::string read(const std::string& file);
    // The document's first element, or null after a warning when the text is no XML document (or one
    // nested too deeply for the parser).
    static const TiXmlElement* parse(TiXmlDocument& doc, const char* data, size_t size, const std::string& owner,
                                     const std::string& source);
    // False when the attribute is missing; numbers are read as atoi does, clamped to the int range.
    static bool intAttribute(const TiXmlElement& element, const char* name, int* value);
};

#pragma once
#include <string>

// The generated XML tables: escaping of attribute values and saving with a clear message on failure.
class XmlText {
public:
    static std::string escape(const std::string& text);
    static bool save(const std::string& path, const std::string& text);
};

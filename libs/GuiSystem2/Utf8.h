#pragma once
#include <string>

// Decoding of the UTF-8 texts the fonts lay out.
class Utf8 {
public:
    static const char32_t Replacement = 0xFFFD;

    // Every invalid or truncated sequence becomes one Replacement; nothing past the end is read.
    static std::u32string decode(const std::string& text);
};

/*
 * Replaces characters that would break a double-quoted attribute value, and writes finished text
 * to disk without newline translation.
 */
#include "tools/assetgen/XmlText.h"

#include <cstdio>
#include <fstream>

std::string XmlText::escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

bool XmlText::save(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing flushes what is still buffered, so a late write error also shows in the test below.
    out.close();
    if (out) return true;
    std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return false;
}

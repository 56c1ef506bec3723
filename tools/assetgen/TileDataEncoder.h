#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The encodings a map layer's tile ids can be written in, as the map editor writes them.
class TileDataEncoder {
public:
    enum Encoding { Csv, Base64Zlib, Base64Gzip };
    static const char* attributes(Encoding encoding);
    // The text of the data element for ids row by row.
    static std::string encode(const std::vector<uint32_t>& ids, int width, Encoding encoding);

    static std::string base64(const std::vector<uint8_t>& bytes);
    // False when zlib refuses.
    static bool deflate(const std::vector<uint8_t>& bytes, bool gzip, std::vector<uint8_t>* packed);
};

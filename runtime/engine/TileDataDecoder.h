#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TiXmlElement;

namespace eng {

// The tile ids of a map layer's data element, in any of the encodings the map editor writes: XML tile
// elements, CSV, or base64 of little-endian 32-bit ids, plain or compressed with zlib or gzip.
class TileDataDecoder {
public:
    // Exactly `count` ids, rows from the top; false with the reason in `error` otherwise.
    static bool decode(const TiXmlElement& data, size_t count, std::vector<uint32_t>* ids, std::string* error);

    // Whitespace between the characters is allowed, as editors wrap the text.
    static bool decodeBase64(const std::string& text, std::vector<uint8_t>* bytes);
    // A zlib or gzip stream that unpacks to exactly `expected` bytes.
    static bool inflate(const std::vector<uint8_t>& packed, size_t expected, std::vector<uint8_t>* bytes);
    static bool parseCsv(const std::string& text, std::vector<uint32_t>* ids);
};

} // namespace eng

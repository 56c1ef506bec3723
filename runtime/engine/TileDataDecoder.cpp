/*
 * Turns the data element of a map layer into a vector of tile ids and checks that there are as
 * many as the layer needs. The encoding attribute picks the path: without one the tile elements
 * are read, csv goes through parseCsv, and base64 through decodeBase64, then inflate if a
 * compression is named, then fromBytes. No state is kept between calls. After a false the id
 * vector may be partly filled, so it is fit for use only after true.
 */
#include "runtime/engine/TileDataDecoder.h"

#include <cctype>
#include <cstring>
#include <tinyxml.h>
#include <zlib.h>

namespace eng {

namespace {

// Gives -1 for whitespace and '=' too, so decodeBase64 must test for those before it asks here.
int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool countMatches(size_t found, size_t count, std::string* error) {
    if (found == count) return true;
    *error = "the tile data holds " + std::to_string(found) + " tiles, the layer " + std::to_string(count);
    return false;
}

bool fromBytes(const std::vector<uint8_t>& bytes, size_t count, std::vector<uint32_t>* ids, std::string* error) {
    if (bytes.size() % 4 != 0) {
        *error = "the tile data is not a whole number of tiles";
        return false;
    }
    // Checked before the resize, so the loop below reads exactly the bytes there are.
    if (!countMatches(bytes.size() / 4, count, error)) return false;
    ids->resize(count);
    // Lowest byte first, whatever the machine's own order: 01 02 00 80 gives 0x80000201, flip bits
    // at the top included.
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* b = &bytes[i * 4];
        (*ids)[i] = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    return true;
}

bool fromBase64(const std::string& text, const char* compression, size_t count, std::vector<uint32_t>* ids,
                std::string* error) {
    std::vector<uint8_t> bytes;
    if (!TileDataDecoder::decodeBase64(text, &bytes)) {
        *error = "the tile data is not base64";
        return false;
    }
    if (!compression || !*compression) return fromBytes(bytes, count, ids, error);
    // The name only admits the data and words the error; inflate tells the two formats apart by
    // their header.
    if (std::strcmp(compression, "zlib") != 0 && std::strcmp(compression, "gzip") != 0) {
        *error = std::string("tile data compressed with ") + compression + " is not supported";
        return false;
    }
    std::vector<uint8_t> unpacked;
    if (!TileDataDecoder::inflate(bytes, count * 4, &unpacked)) {
        *error = std::string("the tile data is no ") + compression + " stream of " + std::to_string(count) + " tiles";
        return false;
    }
    return fromBytes(unpacked, count, ids, error);
}

// The oldest form: one element per tile; an empty tile may leave out its id.
bool fromTileElements(const TiXmlElement& data, size_t count, std::vector<uint32_t>* ids, std::string* error) {
    ids->clear();
    std::vector<uint32_t> one;
    for (const TiXmlElement* tile = data.FirstChildElement("tile"); tile; tile = tile->NextSiblingElement("tile")) {
        const char* gid = tile->Attribute("gid");
        // parseCsv also accepts empty text and lists, so the size check is what refuses "" and
        // "1,2".
        if (gid && (!TileDataDecoder::parseCsv(gid, &one) || one.size() != 1)) {
            *error = std::string("bad tile id \"") + gid + "\"";
            return false;
        }
        ids->push_back(gid ? one[0] : 0);
    }
    return countMatches(ids->size(), count, error);
}

} // namespace

// Each character adds six bits, and a byte leaves as soon as eight are held: "AQAA" gives 1, 0, 0.
// Old bits are never masked off, as the cast to a byte drops them.
bool TileDataDecoder::decodeBase64(const std::string& text, std::vector<uint8_t>* bytes) {
    bytes->clear();
    bytes->reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int held = 0, padding = 0;
    for (char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int v = base64Value(c);
        if (v < 0 || padding) return false; // nothing may follow the padding
        bits = (bits << 6) | static_cast<uint32_t>(v);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes->push_back(static_cast<uint8_t>(bits >> held));
        }
    }
    // Left-over bits are the zeros that fill the last group; a lone character cannot make a byte.
    return held < 6 && padding <= 2;
}

bool TileDataDecoder::inflate(const std::vector<uint8_t>& packed, size_t expected, std::vector<uint8_t>* bytes) {
    z_stream stream;
    // Null allocator fields make zlib use its own.
    std::memset(&stream, 0, sizeof stream);
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return false; // 32: a zlib or a gzip header
    // One byte more than expected tells a longer stream from an exact one.
    bytes->assign(expected + 1, 0);
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = bytes->data();
    stream.avail_out = static_cast<uInt>(bytes->size());
    // All input and output room is given at once, so a single call must reach the end of the
    // stream; a cut or overlong one fails the test below.
    const int result = ::inflate(&stream, Z_FINISH);
    const size_t produced = stream.total_out;
    inflateEnd(&stream);
    bytes->resize(produced);
    return result == Z_STREAM_END && produced == expected;
}

// Takes unsigned decimals only. Empty text gives true and no ids, so callers check the count.
// "1,2," gives two ids, while "1,,2" and "1 2" fail.
bool TileDataDecoder::parseCsv(const std::string& text, std::vector<uint32_t>* ids) {
    ids->clear();
    size_t i = 0;
    const size_t n = text.size();
    auto skipSpace = [&] {
        while (i < n && isSpace(text[i])) ++i;
    };
    skipSpace();
    while (i < n) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        uint64_t value = 0;
        for (; i < n && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            value = value * 10 + static_cast<uint64_t>(text[i] - '0');
            // Tested at every digit, so the 64-bit value cannot wrap: 4294967295 passes,
            // 4294967296 does not.
            if (value > UINT32_MAX) return false;
        }
        ids->push_back(static_cast<uint32_t>(value));
        skipSpace();
        if (i == n) break;
        if (text[i] != ',') return false;
        ++i;
        skipSpace(); // a comma may end the text, as editors end every row with one
    }
    return true;
}

bool TileDataDecoder::decode(const TiXmlElement& data, size_t count, std::vector<uint32_t>* ids, std::string* error) {
    if (data.FirstChildElement("chunk")) {
        *error = "infinite maps are not supported";
        return false;
    }
    const char* encoding = data.Attribute("encoding");
    const char* text = data.GetText();
    // GetText gives null for an element without text, which a string must not be built from.
    const std::string body = text ? text : "";
    if (!encoding) return fromTileElements(data, count, ids, error);
    if (std::strcmp(encoding, "base64") == 0) return fromBase64(body, data.Attribute("compression"), count, ids, error);
    if (std::strcmp(encoding, "csv") != 0) {
        *error = std::string("tile data encoded as ") + encoding + " is not supported";
        return false;
    }
    if (!parseCsv(body, ids)) {
        *error = "the tile data is not CSV";
        return false;
    }
    return countMatches(ids->size(), count, error);
}

} // namespace eng

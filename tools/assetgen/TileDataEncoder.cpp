/*
 * Turns a layer's tile ids into the text of its data element, either as comma-separated numbers or
 * as compressed binary. For the binary forms encode lays the ids out as bytes, deflate packs them
 * in one call and base64 makes the result printable. The encoding passed to attributes has to be
 * the one passed to encode, or the declared format will not match the text.
 */
#include "tools/assetgen/TileDataEncoder.h"

#include <algorithm>
#include <cstring>
#include <zlib.h>

const char* TileDataEncoder::attributes(Encoding encoding) {
    switch (encoding) {
    case Base64Zlib: return "encoding=\"base64\" compression=\"zlib\"";
    case Base64Gzip: return "encoding=\"base64\" compression=\"gzip\"";
    default: return "encoding=\"csv\"";
    }
}

std::string TileDataEncoder::encode(const std::vector<uint32_t>& ids, int width, Encoding encoding) {
    if (encoding == Csv) {
        std::string text = "\n";
        for (size_t i = 0; i < ids.size(); ++i) {
            text += std::to_string(ids[i]);
            if (i + 1 < ids.size()) text += ',';
            if ((i + 1) % static_cast<size_t>(width) == 0) text += '\n';
        }
        return text;
    }
    std::vector<uint8_t> bytes;
    // Four bytes per id, lowest first whatever the host's byte order: 258 becomes 2, 1, 0, 0.
    for (uint32_t id : ids)
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(id >> shift));
    std::vector<uint8_t> packed;
    if (!deflate(bytes, encoding == Base64Gzip, &packed)) return std::string();
    return "\n   " + base64(packed) + "\n  ";
}

std::string TileDataEncoder::base64(const std::vector<uint8_t>& bytes) {
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k) group = group << 8 | (k < n ? bytes[i + k] : 0u);
        // n input bytes give n + 1 digits and the rest is padding: the single byte 77 makes group
        // 0x4D0000, written as "TQ==".
        for (size_t k = 0; k < 4; ++k) text += k <= n ? kDigits[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return text;
}

bool TileDataEncoder::deflate(const std::vector<uint8_t>& bytes, bool gzip, std::vector<uint8_t>* packed) {
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    // 16 more bits of window ask for a gzip wrapper instead of zlib's.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    // There is just one Z_FINISH call below, so the buffer has to hold the whole stream from the
    // start.
    packed->assign(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32, 0);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = packed->data();
    stream.avail_out = static_cast<uInt>(packed->size());
    const int result = ::deflate(&stream, Z_FINISH);
    packed->resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END;
}

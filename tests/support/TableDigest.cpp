/*
 * Reduces a text to a 64-bit FNV-1a hash, and writes line breaks in a field as two characters.
 */
#include "tests/support/TableDigest.h"

std::uint64_t tableDigest(const std::string& dump) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    // Unsigned, as a negative char would be sign-extended and flip the hash's upper bits.
    for (unsigned char c : dump) {
        hash ^= c;
        hash *= 0x100000001b3u;
    }
    return hash;
}

std::string dumpField(const std::string& text) {
    std::string field;
    for (char c : text) field += c == '\n' ? std::string("\\n") : std::string(1, c);
    return field;
}

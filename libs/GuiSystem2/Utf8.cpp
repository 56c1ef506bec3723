/*
 * Turns bytes into code points in one forward pass: the lead byte tells how many continuation
 * bytes to expect, these are gathered six bits at a time, and the result is checked before it is
 * stored.
 */
#include "libs/GuiSystem2/Utf8.h"

namespace {

struct Lead {
    int continuations;
    char32_t bits;
    char32_t smallest; // anything below is an overlong form
};

bool leadOf(unsigned char c, Lead* lead) {
    if (c < 0x80) *lead = {0, c, 0};
    else if ((c & 0xE0) == 0xC0) *lead = {1, c & 0x1Fu, 0x80};
    else if ((c & 0xF0) == 0xE0) *lead = {2, c & 0x0Fu, 0x800};
    else if ((c & 0xF8) == 0xF0) *lead = {3, c & 0x07u, 0x10000};
    else return false;
    // A stray continuation byte (binary 10xxxxxx) matches no branch above and is refused as a
    // lead.
    return true;
}

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

bool isScalarValue(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

} // namespace

std::u32string Utf8::decode(const std::string& text) {
    std::u32string out;
    // Enough for any input, since a pass of the loop consumes at least one byte and appends one
    // code point.
    out.reserve(text.size());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        Lead lead;
        if (!leadOf(static_cast<unsigned char>(text[i]), &lead)) {
            out += Replacement;
            ++i;
            continue;
        }
        char32_t code = lead.bits;
        size_t next = i + 1;
        int read = 0;
        for (; read < lead.continuations && next < n && isContinuation(static_cast<unsigned char>(text[next]));
             ++read, ++next)
            code = (code << 6) | (static_cast<unsigned char>(text[next]) & 0x3Fu);
        const bool complete = read == lead.continuations;
        // The bytes C0 80 give code 0, below the 0x80 that two bytes must reach, so they become
        // Replacement.
        out += complete && code >= lead.smallest && isScalarValue(code) ? code : Replacement;
        i = next; // a byte that broke the sequence starts the next one
    }
    return out;
}

/*
 * Feeds byte strings to the UTF-8 decoder and compares the code points. A broken sequence yields a
 * replacement instead of an error, and decoding goes on after it.
 */
#include "libs/GuiSystem2/Utf8.h"

#include <gtest/gtest.h>

namespace {

const char32_t R = Utf8::Replacement;

TEST(Utf8Test, DecodesValidTextAndReplacesEveryBrokenSequence) {
    // A hex escape swallows every hex digit that follows, so a byte before a letter like A or B
    // ends its own literal. The embedded zero needs the explicit length, or the string would stop
    // there.
    const struct {
        const char* what;
        std::string bytes;
        std::u32string codes;
    } cases[] = {
        {"ascii", "Ab 1", U"Ab 1"},
        {"two, three and four bytes", "\xC3\xA4\xE2\x80\x99\xF0\x9F\x90\x9F", {0xE4, 0x2019, 0x1F41F}},
        {"truncated at the end", "A\xE2\x82", {'A', R}},
        {"lone lead at the end", "\xC3", {R}},
        {"broken by an ascii byte", "\xE2" "A", {R, 'A'}},
        {"stray continuation", "\x80\xBF" "B", {R, R, 'B'}},
        {"invalid lead bytes", "\xFF\xFE", {R, R}},
        {"overlong forms", "\xC0\x80\xE0\x80\xAF", {R, R}},
        {"surrogate", "\xED\xA0\x80", {R}},
        {"beyond the last code point", "\xF4\x90\x80\x80", {R}},
        {"embedded zero byte", std::string("a\0b", 3), {'a', 0, 'b'}},
        {"empty", "", U""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8::decode(c.bytes), c.codes) << c.what;
}

} // namespace

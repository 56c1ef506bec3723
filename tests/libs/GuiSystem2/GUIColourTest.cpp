/*
 * Pins down how GUIColour turns its inputs into four bytes: construction, blending and conversion
 * from hue, saturation and value are compared with exact byte results. All three drop fractions
 * instead of rounding. The tables feed plain loops, and a failure prints the bytes of both colours
 * through PrintTo.
 */
#include "libs/GuiSystem2/GUIColour.h"

#include <gtest/gtest.h>
#include <ostream>

// Found by the test framework next to the type, so failures show bytes.
static void PrintTo(const GUIColour& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

namespace {

using Bytes = unsigned char;

TEST(GUIColourTest, ConstructorsGiveTheseBytes) {
    const struct {
        const char* what;
        GUIColour colour;
        // The cast on the first argument picks the byte constructor, since plain ints would
        // convert equally well to bytes or floats. Floats are scaled by 255 and cut: 0.9 gives
        // 229.5 and so 229.
        GUIColour bytes;
    } cases[] = {
        {"default is opaque white", GUIColour(), GUIColour(Bytes(255), 255, 255, 255)},
        {"three bytes are opaque", GUIColour(Bytes(1), 2, 3), GUIColour(Bytes(1), 2, 3, 255)},
        {"fractions truncate", GUIColour(1.0f, 0.5f, 0.f, 1.f), GUIColour(Bytes(255), 127, 0, 255)},
        {"grey of the pressed button", GUIColour(0.6f, 0.6f, 0.6f, 0.9f), GUIColour(Bytes(153), 153, 153, 229)},
        {"out of range clamps", GUIColour(-0.5f, 1.5f, 0.25f, 2.f), GUIColour(Bytes(0), 255, 63, 255)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.colour, c.bytes) << c.what;
}

TEST(GUIColourTest, LerpBlendsEveryChannel) {
    const GUIColour black(0.f, 0.f, 0.f, 0.f), white;
    EXPECT_EQ(GUIColour::Lerp(black, white, 0.f), black);
    EXPECT_EQ(GUIColour::Lerp(black, white, 1.f), white);
    EXPECT_EQ(GUIColour::Lerp(black, white, 0.5f), GUIColour(Bytes(127), 127, 127, 127));
    EXPECT_EQ(GUIColour::Lerp(GUIColour(Bytes(255), 0, 0, 255), GUIColour(Bytes(0), 0, 255, 255), 0.25f),
              GUIColour(Bytes(191), 0, 63, 255));
}

// A hue outside one turn is brought back by whole turns: -120 reads as 240 and 780 as 60. The
// third argument acts as a value, not a lightness: saturation 0.5 at 1 keeps red at 255 and halves
// the rest to 127, where full lightness would give white.
TEST(GUIColourTest, HslToRgbWrapsTheHueAndWalksTheSixSectors) {
    const struct {
        double h, s, v;
        GUIColour rgb;
    } cases[] = {
        {0, 1, 1, GUIColour(Bytes(255), 0, 0)},      {60, 1, 1, GUIColour(Bytes(255), 255, 0)},
        {120, 1, 1, GUIColour(Bytes(0), 255, 0)},    {180, 1, 1, GUIColour(Bytes(0), 255, 255)},
        {240, 1, 1, GUIColour(Bytes(0), 0, 255)},    {300, 1, 1, GUIColour(Bytes(255), 0, 255)},
        {30, 1, 1, GUIColour(Bytes(255), 127, 0)},   {-120, 1, 1, GUIColour(Bytes(0), 0, 255)},
        {780, 1, 1, GUIColour(Bytes(255), 255, 0)},  {360, 1, 1, GUIColour(Bytes(255), 0, 0)},
        {200, 0, 0.5, GUIColour(Bytes(127), 127, 127)}, {0, 0.5, 1, GUIColour(Bytes(255), 127, 127)},
    };
    for (const auto& c : cases) EXPECT_EQ(GUIColour::HslToRgb(c.h, c.s, c.v, 1.0), c.rgb) << c.h << " " << c.s;
    EXPECT_EQ(GUIColour::HslToRgb(1.0 / 0.0, 1, 1, 1), GUIColour(Bytes(255), 0, 0)); // no endless wrap
}

} // namespace

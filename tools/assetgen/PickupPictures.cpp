/*
 * Paints a collectable picture about the pen's origin, chosen by the look's subject. Stars follow
 * the look's phase and level, badges take their colour and symbol from its variant, and the ring
 * and the boost have fixed shapes. Everything is layered from back to front, so the order of the
 * drawing calls decides what stays visible.
 */
#include "tools/assetgen/PickupPictures.h"

#include <cmath>

namespace {
using L = RiverLooks;

const float kPi = 3.14159265f;
const Rgba kWhite = {255, 255, 255, 255};
const Rgba kShadow = {0, 0, 0, 70};
const Rgba kWater = {40, 110, 200, 255};

// A five-pointed star that turns and pulses through its animation; above the water it grows over its
// shadow, under it it dims behind the water.
void star(Pen& pen, const L::Look& look, Rgba fill, Rgba edge) {
    // Share of the animation gone by; a look without phases counts as having one, which avoids
    // dividing by zero. Both sines below run one full cycle over it, so the last phase leads back
    // into the first.
    const float turn = static_cast<float>(look.phase) / static_cast<float>(look.phases > 0 ? look.phases : 1);
    const float pulse = 1.f + 0.08f * std::sin(2.f * kPi * turn);
    // Drawn with the pen as it was handed in, so the shadow keeps still while the star above it
    // turns and pulses.
    if (look.level == L::Above) pen.star(5, 8, 22, 9.5f, 5, kShadow);
    // The copy draws on the same canvas with the same clip, but moving it leaves the caller's
    // placement alone.
    Pen s = pen;
    // At a quarter of the cycle the star is turned by 12 degrees and scaled by 1.08, or by about
    // 1.21 above the water.
    s.move(0, 0, 12.f * std::sin(2.f * kPi * turn), pulse * (look.level == L::Above ? 1.12f : 1.f));
    const float dim = look.level == L::Under ? 0.4f : 0.f;
    s.star(0, 0, 24, 10.5f, 5, Pen::mix(edge, kWater, dim));
    s.star(0, 0, 20, 9, 5, Pen::mix(fill, kWater, dim));
    s.star(-6, -8, 5, 2.2f, 5, Pen::mix(kWhite, fill, 0.4f + dim));
    // Wide enough to cover the star at its largest, 24 * 1.08 = 25.9.
    if (look.level == L::Under) pen.circle(0, 0, 28, Pen::withAlpha(kWater, 70));
}

// The badges' colours by the power-up: rocket, shield, magnet, superstar, shrink, the smashing glove.
const Rgba kBadges[] = {
    {220, 50, 50, 255}, {50, 110, 220, 255}, {160, 60, 200, 255},
    {240, 190, 30, 255}, {40, 170, 90, 255}, {240, 120, 30, 255},
};

void symbol(Pen& pen, int kind) {
    switch (kind) {
    case 0: // rocket
        pen.polygon({{0, -30}, {11, -12}, {11, 16}, {-11, 16}, {-11, -12}}, kWhite);
        pen.polygon({{-11, 4}, {-20, 22}, {-11, 16}}, kWhite);
        pen.polygon({{11, 4}, {20, 22}, {11, 16}}, kWhite);
        pen.polygon({{-6, 18}, {6, 18}, {0, 32}}, {255, 210, 60, 255});
        break;
    case 1: // shield
        pen.polygon({{0, -28}, {24, -18}, {20, 10}, {0, 28}, {-20, 10}, {-24, -18}}, kWhite);
        pen.polygon({{0, -18}, {14, -12}, {12, 6}, {0, 18}}, kBadges[1]);
        break;
    case 2: // magnet
        // A whole ring first; the patch in the badge's own colour then hides its lower half, and
        // the arms drawn last continue the band, which spans 12.5 to 23.5 from the centre. Moving
        // the patch after the arms would erase them.
        pen.ring(0, -2, 18, 11, kWhite);
        pen.roundRect(-30, -2, 60, 36, 0, kBadges[2]); // the open side of the U
        pen.roundRect(-24, -2, 11, 14, 2, kWhite);
        pen.roundRect(13, -2, 11, 14, 2, kWhite);
        pen.roundRect(-24, 12, 11, 10, 2, {230, 60, 60, 255});
        pen.roundRect(13, 12, 11, 10, 2, {230, 60, 60, 255});
        break;
    case 3: pen.star(0, 2, 30, 13, 5, kWhite); break; // superstar
    case 4: // shrink: arrows pointing in
        // One arrow is described for the right and mirrored by the sign: its head's tip is at 6
        // and its shaft ends at 30.
        for (float side : {-1.f, 1.f}) {
            pen.line({side * 30.f, 0}, {side * 10.f, 0}, 6, kWhite);
            pen.polygon({{side * 6.f, 0}, {side * 16.f, -10}, {side * 16.f, 10}}, kWhite);
        }
        pen.circle(0, 0, 5, kWhite);
        break;
    default: // the boxing glove that smashes
        pen.circle(2, 0, 20, kWhite);
        pen.ellipse(-18, 8, 8, 11, kWhite);
        pen.roundRect(-10, 14, 24, 14, 3, {230, 230, 230, 255});
        break;
    }
}

void badge(Pen& pen, int kind) {
    // The remainder, used again for the symbol, keeps colour and symbol in step: 7 gives the
    // shield, like 1. The kind must not be negative.
    const Rgba colour = kBadges[kind % 6];
    pen.circle(4, 7, 50, kShadow);
    pen.circle(0, 0, 50, Pen::mix(colour, {0, 0, 0, 255}, 0.3f));
    pen.circle(0, 0, 45, colour);
    // Spans 43 to 47, over the seam between disc and dark rim at 45.
    pen.ring(0, 0, 45, 4, kWhite);
    pen.ellipse(-14, -22, 18, 9, {255, 255, 255, 70});
    symbol(pen, kind % 6);
}

// Dashes round the badge so that its turning shows.
void ring(Pen& pen) {
    for (int k = 0; k < 12; ++k) {
        // Dashes start every 30 degrees, about 0.52 radians, and run for 0.35, so a gap remains
        // even with their rounded ends. Twelve is even, which lets the two colours alternate all
        // the way round.
        const float a0 = 2.f * kPi * static_cast<float>(k) / 12.f, a1 = a0 + 0.35f;
        pen.line({68.f * std::cos(a0), 68.f * std::sin(a0)}, {68.f * std::cos(a1), 68.f * std::sin(a1)}, 7,
                 k % 2 ? Rgba{255, 230, 90, 230} : Rgba{255, 255, 255, 230});
    }
}

void boost(Pen& pen, bool taken) {
    // A taken boost keeps its shapes and only turns fainter, so both pictures line up when one
    // replaces the other.
    const int a = taken ? 90 : 255;
    pen.roundRect(-44, -52, 88, 104, 18, {60, 200, 120, static_cast<uint8_t>(taken ? 40 : 110)});
    for (int k = 0; k < 3; ++k) {
        const float y = -26.f + 26.f * static_cast<float>(k);
        pen.polygon({{0, y - 18}, {34, y + 10}, {20, y + 16}, {0, y}, {-20, y + 16}, {-34, y + 10}},
                    {230, 255, 120, static_cast<uint8_t>(a)});
    }
}
} // namespace

// For any other subject nothing is drawn, and false tells the caller so.
bool PickupPictures::paint(Pen& pen, const RiverLooks::Look& look) {
    switch (look.subject) {
    case L::Star: star(pen, look, {255, 220, 50, 255}, {200, 140, 0, 255}); return true;
    case L::OrangeStar: star(pen, look, {255, 140, 30, 255}, {190, 70, 0, 255}); return true;
    case L::PowerupIcon: badge(pen, look.variant); return true;
    case L::PowerupRing: ring(pen); return true;
    case L::Boost: boost(pen, false); return true;
    case L::BoostTaken: boost(pen, true); return true;
    default: return false;
    }
}

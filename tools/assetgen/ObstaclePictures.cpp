/*
 * Draws river obstacles, water effects and signs as flat shapes around the origin, with y growing
 * down the picture. The entry point first offers the look to the pickup painter and, if that
 * declines, picks one helper by subject. The helpers keep no state between calls: animation comes
 * from the look's phase and phases, while variant and season choose between appearances, so equal
 * inputs give equal shapes. Shapes stack in call order, which is why shadows and foam come early
 * and snow, highlights and marks come late. Parts with their own position, turn or size go through
 * a copy of the pen, leaving the caller's pen as it was.
 */
#include "tools/assetgen/ObstaclePictures.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/PickupPictures.h"

namespace {
using L = RiverLooks;

const float kPi = 3.14159265f;
const Rgba kWhite = {255, 255, 255, 255};
const Rgba kInk = {25, 20, 30, 255};
const Rgba kShadow = {0, 0, 0, 70};
const Rgba kFoam = {235, 245, 255, 150};
const Rgba kSnow = {245, 250, 255, 255};
const Rgba kStone = {135, 135, 142, 255};
const Rgba kBark = {125, 80, 40, 255};
const Rgba kPiranha = {205, 40, 45, 255};
// Indexed by season, so a season must be 0, 1 or 2. Elsewhere 1 adds a fallen leaf and 2 adds
// snow.
const Rgba kLeaves[3] = {{60, 150, 60, 255}, {215, 120, 40, 255}, {200, 215, 205, 255}};

// Spreads one full turn over the frames without repeating the first: with 4 phases the angles are
// 0, 90, 180 and 270 degrees, in radians. A phase count of zero or less divides by 1 instead.
float phaseAngle(const L::Look& look) {
    return 2.f * kPi * static_cast<float>(look.phase) / static_cast<float>(look.phases > 0 ? look.phases : 1);
}

// An irregular outline about the origin: the same stone every build.
std::vector<Pen::Pt> lumpy(float rx, float ry, int corners, unsigned seed) {
    std::vector<Pen::Pt> points;
    for (int k = 0; k < corners; ++k) {
        // Unsigned arithmetic wraps by definition, so a seed gives the same sequence on any
        // platform with 32-bit unsigned. Changing a seed or these constants reshapes the stones.
        seed = seed * 1103515245u + 12345u;
        // Each corner lies at 0.78 to just under 1 of the full radius, so the outline never leaves
        // the rx by ry ellipse. Seed 11 first yields 49, hence r = 0.8878, and with rx = 76 the
        // first corner is at x = 67.5.
        const float r = 0.78f + 0.22f * static_cast<float>((seed >> 16) % 100) / 100.f;
        const float a = 2.f * kPi * static_cast<float>(k) / static_cast<float>(corners);
        points.push_back({rx * r * std::cos(a), ry * r * std::sin(a)});
    }
    return points;
}

// Takes the points by value, so the caller's outline survives and can be reused for the next
// layer.
std::vector<Pen::Pt> scaled(std::vector<Pen::Pt> points, float f, float dx, float dy) {
    for (Pen::Pt& p : points) p = {p.x * f + dx, p.y * f + dy};
    return points;
}

// Foam where the water breaks on it, moving with the animation.
void foam(Pen& pen, float rx, float ry, const L::Look& look) {
    // Grows by 6 per frame and starts over with phase 0. The middle patch moves down while the
    // other two move up.
    const float shift = 6.f * static_cast<float>(look.phase);
    pen.ellipse(0, -ry * 0.3f - shift, rx * 0.9f, ry * 0.5f, kFoam);
    pen.ellipse(-rx * 0.5f, ry * 0.6f + shift, rx * 0.3f, ry * 0.15f, kFoam);
    pen.ellipse(rx * 0.4f, ry * 0.7f - shift, rx * 0.25f, ry * 0.12f, kFoam);
}

void stone(Pen& pen, float rx, float ry, unsigned seed, int season, const L::Look& look) {
    foam(pen, rx, ry, look);
    const std::vector<Pen::Pt> outline = lumpy(rx, ry, 11, seed);
    // The same outline serves three times: offset as shadow, full size as dark rim, then shrunk
    // and moved up and left, which leaves the rim widest at the lower right.
    pen.polygon(scaled(outline, 1.f, 6, 8), kShadow);
    pen.polygon(outline, Pen::mix(kStone, kInk, 0.3f));
    pen.polygon(scaled(outline, 0.86f, -4, -5), kStone);
    pen.polygon(scaled(lumpy(rx * 0.35f, ry * 0.22f, 7, seed + 7), 1.f, -rx * 0.3f, -ry * 0.5f),
                Pen::mix(kStone, kWhite, 0.3f));
    if (season == 2) pen.polygon(scaled(lumpy(rx * 0.55f, ry * 0.3f, 9, seed + 3), 1.f, -rx * 0.1f, -ry * 0.5f), kSnow);
    if (season == 1) pen.ellipse(rx * 0.3f, ry * 0.1f, 9, 5, kLeaves[1]);
}

void log(Pen& pen, float length, float thick, int season, const L::Look& look) {
    const float half = length / 2, r = thick / 2;
    pen.ellipse(0, -r - 4 - 3.f * static_cast<float>(look.phase), half * 0.9f, 8, kFoam);
    pen.roundRect(-half + 6, -r + 8, length, thick, r, kShadow);
    pen.roundRect(-half, -r, length, thick, r, kBark);
    // The grain runs between the rounded ends: for length 220 and thickness 54 strokes start at x
    // = -83, -45, -7, 31 and 69.
    for (float x = -half + r; x < half - r; x += 38.f) pen.line({x, -r * 0.5f}, {x + 24, -r * 0.35f}, 3, Pen::mix(kBark, kInk, 0.4f));
    // The sawn face touches the log's right end exactly, and is drawn after the grain to cover the
    // end of the last stroke.
    pen.ellipse(half - r * 0.45f, 0, r * 0.45f, r * 0.95f, {205, 165, 110, 255});
    pen.ring(half - r * 0.45f, 0, r * 0.45f, 3, Pen::mix(kBark, kInk, 0.3f));
    if (season == 2) pen.roundRect(-half + r, -r, length - 2 * r, r * 0.5f, r * 0.25f, kSnow);
}

void flame(Pen& pen, const L::Look& look) {
    const float a = phaseAngle(look);
    // The height swings once per cycle and the tip sideways twice, because the lean uses the
    // doubled angle. With 8 phases, phase 1 gives a height of about 55 and a lean of 10; phase 2
    // gives 58 and about 0.
    const float tall = 48.f + 10.f * std::sin(a), lean = 10.f * std::sin(a * 2.f);
    pen.polygon({{-30, 30}, {-24, 0}, {lean - 6, -tall}, {8, -tall * 0.6f}, {30, 30}}, {235, 70, 20, 255});
    pen.polygon({{-18, 30}, {-12, 6}, {lean * 0.6f, -tall * 0.6f}, {18, 30}}, {255, 170, 40, 255});
    pen.ellipse(0, 20, 10, 12, {255, 240, 150, 255});
}

// Jaw runs from 0 for nearly shut to 1 for wide open; sway turns only the tail, which has its own
// pen copy. Belly selects the pale underside and crossed-out eyes.
void piranha(Pen& pen, float jaw, float sway, bool belly) {
    // Head down the river, towards the fish.
    Pen tail = pen;
    tail.move(0, -34, sway);
    tail.polygon({{-6, 4}, {6, 4}, {22, -34}, {0, -24}, {-22, -34}}, Pen::mix(kPiranha, kInk, 0.3f));
    pen.ellipse(0, 6, 27, 42, belly ? Rgba{240, 200, 190, 255} : kPiranha);
    pen.ellipse(0, 0, 14, 26, Pen::mix(kPiranha, {255, 190, 120, 255}, belly ? 0.7f : 0.35f));
    // The jaws open at the front with their teeth.
    const float open = 4.f + 14.f * jaw;
    pen.polygon({{-20, 32}, {20, 32}, {14, 40 + open}, {-14, 40 + open}}, kInk);
    for (float x = -14.f; x <= 14.f; x += 7.f) {
        pen.polygon({{x - 3.f, 32}, {x + 3.f, 32}, {x, 40}}, kWhite);
        // The lower teeth follow the opening while the upper ones stay put. At jaw 0 the lower
        // tips reach y = 37, past the upper tips at 40, so the rows mesh; at jaw 1 they stand at
        // 51, leaving a gap of 11.
        pen.polygon({{x - 3.f, 40 + open}, {x + 3.f, 40 + open}, {x, 33 + open}}, kWhite);
    }
    for (float side : {-11.f, 11.f}) {
        pen.circle(side, 18, 6, {255, 230, 60, 255});
        if (belly) {
            pen.line({side - 4, 14}, {side + 4, 22}, 2.5f, kInk);
            pen.line({side - 4, 22}, {side + 4, 14}, 2.5f, kInk);
        } else {
            pen.circle(side, 20, 3, kInk);
        }
    }
}

// Planks across the river between two rails; the end pieces carry posts, the middle one fills its frame.
void bridge(Pen& pen, const L::Look& look, float w, float h) {
    // An outer end stops 24 inside the frame to leave room for its posts, while joining ends
    // overshoot by 1 so that neighbouring pieces meet without a seam.
    const float left = look.subject == L::BridgeLeft ? -w / 2 + 24 : -w / 2 - 1;
    const float right = look.subject == L::BridgeRight ? w / 2 - 24 : w / 2 + 1;
    const float deck = h * 0.36f;
    pen.roundRect(left, -deck + 14, right - left, 2 * deck, 0, kShadow);
    pen.roundRect(left, -deck, right - left, 2 * deck, 0, {165, 110, 55, 255});
    for (float x = left + 17.f; x < right; x += 17.f) pen.line({x, -deck}, {x, deck}, 2, {120, 75, 35, 255});
    pen.roundRect(left, -deck - 6, right - left, 12, 3, {95, 58, 28, 255});
    pen.roundRect(left, deck - 6, right - left, 12, 3, {95, 58, 28, 255});
    // Only an end strictly inside the frame gets posts. With w = 200 the left piece runs from -76
    // to 101, so only -76 qualifies; the middle piece, from -101 to 101, has none.
    for (float post : {left, right})
        if (post > -w / 2 && post < w / 2) {
            pen.roundRect(post - 12, -deck - 16, 24, 24, 4, {80, 50, 25, 255});
            pen.roundRect(post - 12, deck - 8, 24, 24, 4, {80, 50, 25, 255});
        }
}

void plant(Pen& pen, int kind, int season) {
    const Rgba leaf = kLeaves[season];
    const Rgba dark = Pen::mix(leaf, kInk, 0.35f);
    switch (kind % 4) {
    case 0: // reeds
        // The squared term lowers the outer tips, giving y = -40 in the centre, -34 beside it and
        // -16 at the edges.
        for (int k = -2; k <= 2; ++k)
            pen.line({6.f * static_cast<float>(k), 40}, {14.f * static_cast<float>(k), -40.f + 6.f * static_cast<float>(k * k)}, 5, k % 2 ? dark : leaf);
        pen.ellipse(-14, -28, 5, 12, {120, 75, 40, 255});
        break;
    case 1: // a water lily
        pen.circle(0, 0, 40, dark);
        pen.circle(0, 0, 36, leaf);
        // A blue wedge painted over the pad makes the lily's notch; nothing is cut out, so the
        // blue stays whatever lies behind.
        pen.polygon({{0, 0}, {12, -40}, {-12, -40}}, {40, 110, 200, 255});
        pen.star(8, 8, 14, 7, 6, season == 2 ? kSnow : Rgba{250, 180, 210, 255});
        break;
    case 2: // a bush
        for (int k = 0; k < 6; ++k) {
            const float a = 2.f * kPi * static_cast<float>(k) / 6.f;
            pen.circle(24.f * std::cos(a), 24.f * std::sin(a), 20, dark);
        }
        pen.circle(0, 0, 28, leaf);
        pen.circle(-8, -8, 12, Pen::mix(leaf, kWhite, 0.25f));
        break;
    default: // leaves on the water
        for (int k = 0; k < 3; ++k) {
            Pen l = pen;
            l.move(-20.f + 20.f * static_cast<float>(k), -10.f + 14.f * static_cast<float>(k % 2), 50.f * static_cast<float>(k));
            l.ellipse(0, 0, 12, 24, k % 2 ? dark : leaf);
        }
        break;
    }
}

// A board on a post; its symbol tells which sign.
void sign(Pen& pen, int kind) {
    pen.roundRect(-5, -6, 10, 56, 2, {95, 58, 28, 255});
    pen.roundRect(-40, -42, 80, 46, 6, {95, 58, 28, 255});
    pen.roundRect(-36, -38, 72, 38, 5, {200, 150, 80, 255});
    if (kind == 2) {
        pen.roundRect(-4, -34, 8, 20, 3, kInk);
        pen.circle(0, -8, 4, kInk);
        return;
    }
    // Mirrors the arrow through the sign of x: kind 0 puts its tip at -24, pointing left, and
    // kinds other than 0 and 2 point right.
    const float d = kind == 0 ? -1.f : 1.f;
    pen.line({-20.f * d, -19}, {14.f * d, -19}, 6, kInk);
    pen.polygon({{24.f * d, -19}, {10.f * d, -31}, {10.f * d, -7}}, kInk);
}

void wave(Pen& pen) {
    pen.ellipse(0, 0, 56, 30, {80, 150, 230, 120});
    for (int k = 0; k < 2; ++k) {
        const float y = -10.f + 20.f * static_cast<float>(k);
        for (int s = 0; s < 6; ++s) {
            const float x0 = -48.f + 16.f * static_cast<float>(s);
            // Even strokes rise and odd ones fall, each starting where the last ended, so six of
            // them form one zigzag from -48 to 48.
            pen.line({x0, y + (s % 2 ? -6.f : 6.f)}, {x0 + 16, y + (s % 2 ? 6.f : -6.f)}, 5, kFoam);
        }
    }
}

void splash(Pen& pen, const L::Look& look) {
    // Counts from phase + 1, so the first frame already shows a ring and the last reaches t = 1.
    // With 4 phases the radius grows from 24 to 54 while the opacity falls from 189 to about 69.
    const float t = static_cast<float>(look.phase + 1) / static_cast<float>(look.phases > 0 ? look.phases : 1);
    const int a = static_cast<int>(230 * (1.f - 0.7f * t));
    pen.ring(0, 0, 14.f + 40.f * t, 6.f * (1.f - t) + 2.f, Pen::withAlpha(kFoam, a));
    for (int k = 0; k < 8; ++k) {
        const float ang = 2.f * kPi * static_cast<float>(k) / 8.f + 0.3f;
        pen.circle((20.f + 44.f * t) * std::cos(ang), (16.f + 36.f * t) * std::sin(ang), 6.f - 3.f * t, Pen::withAlpha(kWhite, a));
    }
}

void bite(Pen& pen, const L::Look& look) {
    // A fish's tail in the piranha's jaws, shut on the second frame.
    const Rgba fish = look.variant ? Rgba{70, 140, 230, 255} : Rgba{240, 130, 40, 255};
    pen.polygon({{-10, -10}, {10, -10}, {30, -56}, {0, -44}, {-30, -56}}, fish);
    // Teeth reach 10 inwards from this distance: at 24 the tips stay 14 from the centre line, at 6
    // they cross it by 4 and the jaws look closed. The tail is already drawn, so they cover it.
    const float open = look.phase == 0 ? 24.f : 6.f;
    for (float side : {-1.f, 1.f}) {
        pen.ellipse(0, side * (open + 16.f), 56, 20, kPiranha);
        for (float x = -40.f; x <= 40.f; x += 13.f)
            pen.polygon({{x - 5, side * open}, {x + 5, side * open}, {x, side * (open - 10.f)}}, kWhite);
    }
}

void warning(Pen& pen, int kind) {
    if (kind == 0) {
        pen.polygon({{0, -34}, {32, 26}, {-32, 26}}, kWhite);
        pen.polygon({{0, -26}, {25, 21}, {-25, 21}}, {220, 40, 40, 255});
    } else {
        pen.circle(0, 0, 44, kWhite);
        pen.circle(0, 0, 38, {220, 40, 40, 255});
    }
    // Both badge shapes share this exclamation mark, so it must fit inside the smaller red
    // triangle as well as the disc.
    pen.roundRect(-4, -16, 8, 22, 3, kWhite);
    pen.circle(0, 14, 4.5f, kWhite);
}
} // namespace

// Only the bridge pieces use w and h here; the other helpers draw at fixed sizes, so the pen must
// already carry any scaling they need.
void ObstaclePictures::paint(Pen& pen, const RiverLooks::Look& look, int season, float w, float h) {
    if (PickupPictures::paint(pen, look)) return;
    switch (look.subject) {
    case L::Rock: stone(pen, 76, 60, 11u, season, look); break;
    case L::Cliff:
        stone(pen, 70, 56, 5u, season, look);
        stone(pen, 96, 70, 3u, season, look);
        break;
    case L::LogShort: log(pen, 220, 54, season, look); break;
    case L::LogLong: log(pen, 340, 66, season, look); break;
    case L::Flame: flame(pen, look); break;
    case L::Piranha: piranha(pen, 0.2f, 18.f * std::sin(phaseAngle(look)), false); break;
    case L::PiranhaAttack: {
        // Out of the water, jaws opening as it leaps.
        const float leap = std::sin(kPi * static_cast<float>(look.phase) / static_cast<float>(look.phases > 1 ? look.phases - 1 : 1));
        // Uses the unscaled pen, so the shadow keeps its size and slides away as the body grows by
        // up to a fifth, which suggests height.
        pen.ellipse(8 + 10 * leap, 14 + 16 * leap, 26, 40, kShadow);
        Pen up = pen;
        up.move(0, 0, 0, 1.f + 0.2f * leap);
        piranha(up, leap, 0.f, false);
        break;
    }
    case L::PiranhaKnockedOut: {
        Pen over = pen;
        over.move(0, 0, 100.f);
        piranha(over, 0.6f, 0.f, true);
        // Drawn with the original pen, so the stars stay in a level row while the fish beneath is
        // turned.
        for (int k = 0; k < 3; ++k) pen.star(-40.f + 40.f * static_cast<float>(k), -54, 10, 4, 5, {255, 230, 80, 255});
        break;
    }
    case L::BiteFish: bite(pen, look); break;
    case L::Splash: splash(pen, look); break;
    case L::BridgeLeft:
    case L::BridgeMiddle:
    case L::BridgeRight: bridge(pen, look, w, h); break;
    case L::Plant: plant(pen, look.variant, season); break;
    case L::Sign: sign(pen, look.variant); break;
    case L::Wave: wave(pen); break;
    case L::Warning: warning(pen, look.variant); break;
    default: break;
    }
}

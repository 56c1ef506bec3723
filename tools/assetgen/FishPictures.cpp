/*
 * Paints one animation frame of the fish, or of an overlay such as the shield or the boxing glove,
 * around the pen's origin with the head towards negative y. `paint` chooses the pose by subject
 * and hands every subject it has no case for to `overlay`. Most poses lay a body first and eyes
 * over it, both through the same moved pen so that they stay together. Looping motion comes from
 * `wave`, one-way transitions from `progress`, and the height of a jump or depth of a dive from
 * the look's lift.
 */
#include "tools/assetgen/FishPictures.h"

#include <algorithm>
#include <cmath>

namespace {
using L = RiverLooks;

const float kPi = 3.14159265f;
const Rgba kSkin[2] = {{240, 130, 40, 255}, {70, 140, 230, 255}};
const Rgba kBelly[2] = {{255, 205, 130, 255}, {175, 215, 255, 255}};
const Rgba kWhite = {255, 255, 255, 255};
const Rgba kInk = {25, 20, 30, 255};
const Rgba kShadow = {0, 0, 0, 70};
const Rgba kWater = {40, 110, 200, 255};
const Rgba kDeep = {20, 45, 90, 255};
const Rgba kCharred = {55, 48, 44, 255};
const Rgba kSmoke = {120, 120, 120, 150};
// The head's middle, where the eyes sit.
const float kHeadY = -30.f;

// Dividing by the full number of phases closes the loop: 4 phases give 0, 1, 0, -1, and the next
// frame would be the first again. No phases count as one.
float wave(const L::Look& look) {
    return std::sin(2.f * kPi * static_cast<float>(look.phase) / static_cast<float>(std::max(look.phases, 1)));
}
// How far into its animation the frame is, 0 for the first.
float progress(const L::Look& look) {
    // Dividing by one less than the phases makes the last frame reach 1: 4 phases give 0, 1/3,
    // 2/3, 1. A single frame stays at 0.
    return static_cast<float>(look.phase) / static_cast<float>(std::max(look.phases - 1, 1));
}

void crossedEyes(Pen& pen) {
    for (float side : {-11.f, 11.f}) {
        pen.line({side - 5, kHeadY - 5}, {side + 5, kHeadY + 5}, 3.f, kInk);
        pen.line({side - 5, kHeadY + 5}, {side + 5, kHeadY - 5}, 3.f, kInk);
    }
}

void flame(Pen& pen, float y, float length) {
    pen.polygon({{-14, y}, {14, y}, {0, y + length}}, {240, 90, 20, 255});
    pen.polygon({{-7, y}, {7, y}, {0, y + length * 0.6f}}, {255, 225, 70, 255});
}

// Above the water the fish grows with its height and casts a shadow below it.
void above(Pen& pen, int type, float height, float sway) {
    // The shadow is drawn with the unscaled pen, so it keeps its size and only slides away: at
    // height 1 it lies at (34, 54) while the fish is 1.3 times as large.
    pen.ellipse(10.f + 24.f * height, 18.f + 36.f * height, 24.f, 50.f, kShadow);
    Pen up = pen;
    up.move(0, 0, 0, 1.f + 0.3f * height);
    FishPictures::body(up, type, sway, kWater, 0.f);
    FishPictures::eyes(up, 0, -1, 1);
}

// Under it the fish shrinks a little and darkens behind a veil of water.
void under(Pen& pen, int type, float depth, float sway) {
    Pen down = pen;
    down.move(0, 0, 0, 1.f - 0.12f * depth);
    FishPictures::body(down, type, sway, kDeep, 0.25f + 0.35f * depth);
    // The veil must come after the body to lie over it, and uses the unscaled pen, so it does not
    // shrink with the fish. At depth 1 its alpha is 130 and the body's tint share 0.6.
    pen.ellipse(0, 4, 36, 78, Pen::withAlpha(kWater, static_cast<int>(70 + 60 * depth)));
}

void overlay(Pen& pen, const L::Look& look) {
    switch (look.subject) {
    case L::MagnetOverlay: // a field that pulses outwards
        for (int k = 0; k < 2; ++k)
            pen.ring(0, 0, 8.f + 4.f * static_cast<float>(look.phase) + 7.f * static_cast<float>(k), 2.5f,
                     {210, 70, 210, 190});
        break;
    case L::ShieldOverlay: // a bubble that covers the fish
        pen.circle(0, 0, 26, {150, 220, 250, 255});
        pen.ring(0, 0, 25, 3, {210, 245, 255, 255});
        pen.ellipse(-10, -13, 6, 3.5f, {255, 255, 255, 200});
        break;
    case L::SuperstarOverlay: // stars around the fish; the game turns it
        for (int k = 0; k < 5; ++k) {
            // The stars stand evenly on a circle of radius 24, the first straight ahead of the
            // middle at (0, -24).
            const float a = 2.f * kPi * static_cast<float>(k) / 5.f;
            pen.star(24.f * std::sin(a), -24.f * std::cos(a), 7, 3, 5, {255, 220, 60, 255});
        }
        break;
    case L::FishRing: pen.ring(0, 0, 27, 3, {255, 255, 255, 200}); break;
    case L::BoxingGlove:
        pen.circle(0, -2, 22, {210, 30, 40, 255});
        pen.ellipse(-18, 6, 8, 11, {190, 25, 35, 255});
        pen.ellipse(-6, -10, 9, 5, {255, 120, 120, 200});
        break;
    case L::BoxingArm:
        pen.roundRect(-9, -30, 18, 60, 8, {245, 245, 245, 255});
        pen.roundRect(-11, 18, 22, 12, 4, {210, 30, 40, 255});
        break;
    default: break;
    }
}
} // namespace

// The tail and fins are painted before the trunk, which hides their roots as the tail swings about
// (0, 36). The trunk turns a fifth as far the other way: a sway of 22 turns it by -4.4. The fin
// colour is mixed from the tinted skin, so it takes on the tint too.
void FishPictures::body(Pen& pen, int type, float sway, Rgba tint, float tintShare) {
    const Rgba skin = Pen::mix(kSkin[type & 1], tint, tintShare);
    const Rgba belly = Pen::mix(kBelly[type & 1], tint, tintShare);
    const Rgba fin = Pen::mix(skin, kInk, 0.25f);
    Pen tail = pen;
    tail.move(0, 36, sway);
    tail.polygon({{-5, -6}, {5, -6}, {24, 42}, {0, 30}, {-24, 42}}, fin);
    for (float side : {-1.f, 1.f}) {
        Pen fins = pen;
        fins.move(22.f * side, 6, 35.f * side);
        fins.ellipse(0, 0, 7, 15, fin);
    }
    Pen head = pen;
    head.move(0, 0, -sway * 0.2f);
    head.ellipse(0, 0, 24, 46, skin);
    head.ellipse(0, 6, 13, 30, belly);
}

// A look of 1 along one axis shifts the pupil by 3; with its radius of 3.8 it stays inside a
// wide-open white of 7.5. At an openness of 0.3 or less a line replaces the pupil, and the white
// never gets flatter than 0.2 of its height.
void FishPictures::eyes(Pen& pen, float lookX, float lookY, float open) {
    for (float side : {-11.f, 11.f}) {
        pen.ellipse(side, kHeadY, 7.5f, 7.5f * std::max(open, 0.2f), kWhite);
        if (open > 0.3f) pen.circle(side + lookX * 3.f, kHeadY + lookY * 3.f, 3.8f, kInk);
        else pen.line({side - 6, kHeadY}, {side + 6, kHeadY}, 2.5f, kInk);
    }
}

void FishPictures::paint(Pen& pen, const RiverLooks::Look& look, int type) {
    const float sway = 22.f * wave(look);
    switch (look.subject) {
    case L::FishSwim:
        body(pen, type, sway, kWater, 0.f);
        eyes(pen, 0, -1, 1);
        break;
    // A lift of 50 counts as height 1. The lower limit of 0.2 keeps the fish visibly out of the
    // water at the ends of the jump.
    case L::FishJump: above(pen, type, std::clamp(look.lift / 50.f, 0.2f, 1.6f), sway * 0.3f); break;
    case L::FishJumpEnd: above(pen, type, 0.6f * (1.f - progress(look)), sway * 0.3f); break;
    case L::FishDive: under(pen, type, std::clamp(-look.lift / 50.f, 0.2f, 1.2f), sway * 0.5f); break;
    case L::FishDiveEnd: under(pen, type, 0.8f * (1.f - progress(look)), sway * 0.5f); break;
    case L::FishRocket:
        flame(pen, 64.f, 40.f + 16.f * static_cast<float>(look.phase));
        above(pen, type, 1.2f, 0.f);
        break;
    case L::FishSidestepLeft:
    case L::FishSidestepRight: {
        const float side = look.subject == L::FishSidestepLeft ? -1.f : 1.f;
        Pen step = pen;
        // Counting from phase + 1 makes the first frame already show the step: 10 sideways and a
        // turn of 14, then 20 and 28.
        step.move(10.f * side * static_cast<float>(look.phase + 1), 0, 14.f * side * static_cast<float>(look.phase + 1));
        body(step, type, -12.f * side, kWater, 0.f);
        eyes(step, side, -0.5f, 1);
        break;
    }
    case L::FishLookForward:
    case L::FishLookBack: {
        // Surprised: big eyes that look ahead, or back over the shoulder at the chaser.
        const float back = look.subject == L::FishLookBack ? 1.f : -1.f;
        body(pen, type, sway * 0.5f, kWater, 0.f);
        Pen big = pen;
        // Moving to the eyes, scaling there and moving back enlarges them about their own middle;
        // scaling about the origin would push them from -30 to -37.5.
        big.move(0, kHeadY, 0, 1.25f);
        big.move(0, -kHeadY);
        eyes(big, 0.6f * wave(look), back, 1);
        break;
    }
    case L::FishTumble: { // knocked over: belly up, turning, eyes crossed
        Pen turned = pen;
        turned.move(0, 0, 35.f + 90.f * static_cast<float>(look.phase), 0.9f);
        body(turned, type, 15.f, kWhite, 0.15f);
        crossedEyes(turned);
        break;
    }
    case L::FishCharred:
        body(pen, type, 0.f, kCharred, 0.85f);
        crossedEyes(pen);
        pen.circle(-8, -64, 9, kSmoke);
        pen.circle(6, -80, 12, kSmoke);
        break;
    case L::FishEyes:
        // The boost's and the chaser's wide eyes blink, the combo's smile, the bank's squint.
        if (look.variant == 1) {
            for (float side : {-11.f, 11.f}) {
                pen.line({side - 7, kHeadY + 3}, {side, kHeadY - 4}, 3.f, kInk);
                pen.line({side, kHeadY - 4}, {side + 7, kHeadY + 3}, 3.f, kInk);
            }
        } else {
            // Variant 2 is tested before the phase, so the squint holds still while the other wide
            // eyes half close in phase 1.
            eyes(pen, 0, -1, look.variant == 2 ? 0.25f : look.phase == 1 ? 0.45f : 1.f);
        }
        break;
    default: overlay(pen, look); break;
    }
}

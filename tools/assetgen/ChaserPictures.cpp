/*
 * Paints one animation frame of the chaser around the pen's origin, with negative y pointing up
 * the river. `paint` turns the look's phase into a point in a swing, chooses the pose by subject
 * and builds it from the helpers for boat, paddle, net, feet and figure. Shapes go down from back
 * to front, so the order of calls decides what covers what. Nothing is remembered between frames.
 */
#include "tools/assetgen/ChaserPictures.h"

#include <cmath>

namespace {
using L = RiverLooks;

const float kPi = 3.14159265f;
const Rgba kShirt[2] = {{200, 60, 70, 255}, {130, 80, 190, 255}};
const Rgba kSeasonCloth[3] = {{200, 60, 70, 255}, {150, 90, 40, 255}, {225, 235, 250, 255}};
const Rgba kSkin = {240, 200, 160, 255};
const Rgba kHair = {90, 50, 25, 255};
const Rgba kWood = {150, 95, 45, 255};
const Rgba kWoodDark = {105, 62, 28, 255};
const Rgba kNet = {235, 235, 220, 230};
const Rgba kBoot = {60, 40, 30, 255};
const Rgba kShadow = {0, 0, 0, 60};

struct Dress {
    Rgba shirt;
    Rgba hat; // alpha 0 for none
};

// Season must be 0 to 2, because it indexes the cloth table directly; of `type` only the lowest
// bit counts. A hat with alpha 0 tells `person` to draw none.
Dress dressFor(int type, int season) {
    const Rgba shirt = Pen::mix(kShirt[type & 1], kSeasonCloth[season], season == 0 ? 0.f : 0.45f);
    return {shirt, season == 2 ? Rgba{230, 60, 60, 255} : Rgba{0, 0, 0, 0}};
}

// The person from above: shoulders, arms towards the given points, head.
void person(Pen& pen, const Dress& dress, Pen::Pt leftHand, Pen::Pt rightHand) {
    // The arms start inside the shoulders' ellipse, which is painted after them, so their upper
    // ends stay hidden wherever the hands reach.
    pen.line({-26, 0}, leftHand, 11, dress.shirt);
    pen.line({26, 0}, rightHand, 11, dress.shirt);
    pen.circle(leftHand.x, leftHand.y, 7, kSkin);
    pen.circle(rightHand.x, rightHand.y, 7, kSkin);
    pen.ellipse(0, 0, 34, 22, dress.shirt);
    pen.circle(0, -2, 17, kHair);
    pen.circle(0, -8, 13, kSkin);
    if (dress.hat.a) {
        pen.ellipse(0, 4, 16, 11, dress.hat); // a bobble hat on the back of the head
        pen.circle(0, 12, 5, {255, 255, 255, 255});
    }
}

void canoe(Pen& pen) {
    pen.ellipse(8, 12, 44, 150, kShadow);
    pen.polygon({{0, -160}, {30, -90}, {38, 0}, {30, 90}, {0, 160}, {-30, 90}, {-38, 0}, {-30, -90}}, kWood);
    pen.polygon({{0, -132}, {22, -80}, {28, 0}, {22, 80}, {0, 132}, {-22, 80}, {-28, 0}, {-22, -80}}, kWoodDark);
    pen.line({-26, -40}, {26, -40}, 6, kWood);
    pen.line({-26, 60}, {26, 60}, 6, kWood);
}

// The paddle dipped on one side, swept back through the stroke.
void paddle(Pen& pen, float side, float sweep) {
    // As the sweep goes from 0 to 1 the blade moves from y = -30 to 30 and the grip from 10 to
    // -10, so the shaft swings about its middle part.
    const Pen::Pt blade = {side * 70.f, -30.f + 60.f * sweep};
    pen.line({-side * 40.f, 10.f - 20.f * sweep}, blade, 6, kWoodDark);
    pen.ellipse(blade.x, blade.y, 9, 20, kWood);
    pen.ring(blade.x, blade.y + 6, 16, 3, {255, 255, 255, 150});
}

void net(Pen& pen, float cx, float cy, float r) {
    pen.ring(cx, cy, r, 4, kNet);
    // Five strings each way, cut to the ring's chord: at 0.6 of the radius half a string is 0.8 r.
    // The limit of 0.61 keeps the last string if the summed steps land just above 0.6.
    for (float k = -0.6f; k <= 0.61f; k += 0.3f) {
        const float half = r * std::sqrt(1.f - k * k);
        pen.line({cx + k * r, cy - half}, {cx + k * r, cy + half}, 2, kNet);
        pen.line({cx - half, cy + k * r}, {cx + half, cy + k * r}, 2, kNet);
    }
}

// Feet from above as the legs stride: one forward, one back.
void feet(Pen& pen, float stride) {
    pen.ellipse(-14, -30.f * stride, 9, 16, kBoot);
    pen.ellipse(14, 30.f * stride, 9, 16, kBoot);
}
} // namespace

void ChaserPictures::paint(Pen& pen, const RiverLooks::Look& look, int type, int season) {
    const Dress dress = dressFor(type, season);
    const float turn = static_cast<float>(look.phase) / static_cast<float>(look.phases > 0 ? look.phases : 1);
    const float stroke = std::sin(2.f * kPi * turn);
    switch (look.subject) {
    case L::ChaserCanoe: { // paddling: left, then right, each stroke swept back
        canoe(pen);
        // With 8 phases, 0 to 3 paddle on the left and 4 to 7 on the right; the absolute sine
        // gives both halves the sweep 0, 0.71, 1, 0.71.
        const float side = look.phase < look.phases / 2 ? -1.f : 1.f;
        paddle(pen, side, std::fabs(stroke));
        Pen seat = pen;
        seat.move(0, 10);
        person(seat, dress, {side * 44.f, -10.f + 30.f * std::fabs(stroke)}, {-side * 10.f, -30.f});
        break;
    }
    case L::ChaserAim:
    case L::ChaserThrow: { // the net raised over her head, then flung up the river
        canoe(pen);
        Pen seat = pen;
        seat.move(0, 10);
        const bool thrown = look.subject == L::ChaserThrow && look.phase > 0;
        // Aiming puts the hands at -40, then 14 farther each phase. The throw's phase 0 repeats
        // the first aiming pose; from phase 1 on they are at -130 and the net is wide open.
        const float reach = thrown ? -130.f : -40.f - 14.f * static_cast<float>(look.phase);
        net(seat, 0, reach - (thrown ? 30.f : 20.f), thrown ? 70.f : 30.f);
        person(seat, dress, {-14, reach}, {14, reach});
        break;
    }
    case L::ChaserRun: { // on the bank, striding
        pen.ellipse(6, 10, 40, 50, kShadow);
        feet(pen, stroke);
        person(pen, dress, {-34, 30.f * stroke}, {34, -30.f * stroke});
        break;
    }
    case L::ChaserFall: { // tripped: falling over on her face
        Pen down = pen;
        down.move(0, 0, 50.f + 30.f * static_cast<float>(look.phase));
        feet(down, 0.3f);
        person(down, dress, {-40, -40}, {40, -40});
        break;
    }
    case L::ChaserHold:
    case L::ChaserKick:
    case L::ChaserAfter: { // at the head start: one foot drawn back, swung forward, set down
        // The kicking foot's y follows from these two: 40 while held back, -36 in the kick's first
        // phase, -90 in its later ones and 0 afterwards.
        const float kick = look.subject == L::ChaserKick ? (look.phase == 0 ? 0.4f : 1.f) : 0.f;
        const float back = look.subject == L::ChaserHold ? 1.f : 0.f;
        pen.ellipse(6, 10, 44, 56, kShadow);
        pen.ellipse(-16, 8, 10, 17, kBoot);
        pen.line({16, 0}, {20, 40.f * back - 90.f * kick}, 14, Pen::mix(dress.shirt, kBoot, 0.6f));
        pen.ellipse(20, 40.f * back - 90.f * kick, 10, 17, kBoot);
        person(pen, dress, {-40, 10}, {40, 10});
        break;
    }
    default: break;
    }
}

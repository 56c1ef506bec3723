/*
 * Tests a tap against a band whose start and end points are both checked when the finger lifts, so
 * sliding in or out of it is no click.
 */
#include "game/menus/TopMenuArrow_touch.h"

#include "game/core/Globals.h"
#include "runtime/system/LaunchValue.h"

namespace {
const float kRadiusShare = 0.1f; // of the screen's mean size
} // namespace

bool TopMenuArrow_touch::didClick(const eng::Point& begin, const eng::Point& end, ARROW_TYPE type) const {
    static sys::LaunchValue<float> rKept;
    const float r = rKept.get([&] { return kRadiusShare * Globals::I()->getScreenWH(); });
    const float towardsEdge = Globals::I()->getScreenWidth() / 2.f;
    float left = centre.x - r;
    float right = centre.x + r;
    // On a screen 1000 wide with r = 80, a left arrow centred at 240 takes x from -340 up to 320.
    if (type == ARROW_LEFT) left -= towardsEdge;
    else right += towardsEdge;
    const eng::Rect band(left, centre.y - r, right - left, 2.f * r);
    return band.contains(begin) && band.contains(end);
}

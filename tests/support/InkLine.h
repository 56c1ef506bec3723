#pragma once
#include <algorithm>

#include "libs/GuiSystem2/GUIControl.h"
#include "runtime/engine/Image.h"

// How high the first line of text stands on a control in a screenshot: the run of rows, from the first that holds
// an inked pixel, that all hold one, within the control's picture from the fraction `from` to `to` (GUI space,
// from its lower-left corner). 0 when no row does.
template <class Ink>
int firstInkLine(const eng::Image& frame, GUIControl* c, const Vector2& from, const Vector2& to, Ink ink) {
    const Vector2 topLeft = c->LocalToWorld(c->Size() * Vector2(from.x, to.y));
    const Vector2 bottomRight = c->LocalToWorld(c->Size() * Vector2(to.x, from.y));
    const int h = frame.height();
    const int x0 = std::max(0, static_cast<int>(topLeft.x)), x1 = std::min(frame.width(), static_cast<int>(bottomRight.x));
    int rows = 0;
    for (int y = std::max(0, h - 1 - static_cast<int>(topLeft.y)); y < std::min(h, h - 1 - static_cast<int>(bottomRight.y)); ++y) {
        bool inked = false;
        for (int x = x0; x < x1 && !inked; ++x) inked = ink(frame.pixel(x, y));
        if (inked) ++rows;
        else if (rows > 0) break;
    }
    return rows;
}

// The captions' white on the generated buttons.
inline bool captionWhite(const uint8_t* p) { return p[0] > 220 && p[1] > 220 && p[2] > 220; }

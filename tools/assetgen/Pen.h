#pragma once
#include <vector>

#include "tools/assetgen/Canvas.h"

// Draws smooth-edged shapes into a rectangle of a canvas, in units of its own: the caller places the unit
// square's origin, its size in pixels and its turn, and nothing is drawn outside the rectangle.
class Pen {
public:
    struct Pt {
        float x, y;
    };

    Pen(Canvas& canvas, int clipX, int clipY, int clipW, int clipH);

    // Local (0, 0) at the pixel (x, y), `scale` pixels a unit, turned clockwise by `degrees`.
    void place(float x, float y, float scale, float degrees = 0.f);
    // Further by an offset in local units, then turned and grown about the new origin.
    void move(float dx, float dy, float degrees = 0.f, float zoom = 1.f);

    void ellipse(float cx, float cy, float rx, float ry, Rgba colour);
    void circle(float cx, float cy, float r, Rgba colour) { ellipse(cx, cy, r, r, colour); }
    void ring(float cx, float cy, float r, float width, Rgba colour);
    void polygon(const std::vector<Pt>& points, Rgba colour);
    void line(Pt a, Pt b, float width, Rgba colour);
    void roundRect(float x, float y, float w, float h, float radius, Rgba colour);
    // A star of `points` tips around (cx, cy), the first tip straight up.
    void star(float cx, float cy, float outer, float inner, int points, Rgba colour);

    static Rgba mix(Rgba a, Rgba b, float share);
    static Rgba withAlpha(Rgba c, int alpha) { return {c.r, c.g, c.b, static_cast<uint8_t>(alpha)}; }

private:
    // Fills where the signed distance (local units, negative inside) says, over a local bounding box.
    template <class Distance>
    void fill(float minX, float minY, float maxX, float maxY, Rgba colour, Distance distance);

    Canvas& canvas;
    int clipX0, clipY0, clipX1, clipY1;
    float originX = 0.f, originY = 0.f, unit = 1.f, cosA = 1.f, sinA = 0.f;
};

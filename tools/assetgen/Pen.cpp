/*
 * Turns shapes given in local units into smooth-edged pixels. The pen holds a clip rectangle and a
 * placement (origin, pixels per unit, turn), which place sets afresh and move changes step by
 * step. Each shape supplies a bounding box and a signed distance function; fill maps the box to
 * pixels, takes each pixel back to local units and turns the distance into coverage. A star is
 * built as a polygon, and so takes the same path.
 */
#include "tools/assetgen/Pen.h"

#include <algorithm>
#include <cmath>

namespace {
const float kPi = 3.14159265f;

// Squared, so that the nearest of many edges takes one root.
float segmentDistance2(float px, float py, Pen::Pt a, Pen::Pt b) {
    // t is the nearest point's place along the segment, held between the ends. From (0, 0) to (10,
    // 0), the point (13, 4) gives t = 1.3, held to 1, and a squared distance of 9 + 16 = 25. A
    // segment of no length counts as the point a.
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    const float t = len2 > 0.f ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.f, 1.f) : 0.f;
    const float ex = px - a.x - t * dx, ey = py - a.y - t * dy;
    return ex * ex + ey * ey;
}
} // namespace

// The upper bounds are exclusive. An x of -5 with a width of 20 clips to 0..15, and a rectangle
// wholly off the canvas leaves an empty range. The canvas is held by reference, so it must outlive
// the pen and its copies.
Pen::Pen(Canvas& c, int x, int y, int w, int h)
    : canvas(c), clipX0(std::max(0, x)), clipY0(std::max(0, y)), clipX1(std::min(c.image().width(), x + w)),
      clipY1(std::min(c.image().height(), y + h)) {}

// The scale must be above zero, since fill divides by it and relies on its sign.
void Pen::place(float x, float y, float s, float degrees) {
    originX = x, originY = y, unit = s;
    cosA = std::cos(degrees * kPi / 180.f), sinA = std::sin(degrees * kPi / 180.f);
}

void Pen::move(float dx, float dy, float degrees, float zoom) {
    // The offset uses the old turn and scale, so both are updated after it. Following place(100,
    // 100, 2, 90), move(10, 0) puts the origin at (100, 120).
    originX += (dx * cosA - dy * sinA) * unit;
    originY += (dx * sinA + dy * cosA) * unit;
    const float a = std::atan2(sinA, cosA) + degrees * kPi / 180.f;
    cosA = std::cos(a), sinA = std::sin(a);
    unit *= zoom;
}

Rgba Pen::mix(Rgba a, Rgba b, float share) {
    const auto towards = [share](uint8_t from, uint8_t to) {
        return static_cast<uint8_t>(std::lround(from + (to - from) * std::clamp(share, 0.f, 1.f)));
    };
    return {towards(a.r, b.r), towards(a.g, b.g), towards(a.b, b.b), towards(a.a, b.a)};
}

template <class Distance>
void Pen::fill(float minX, float minY, float maxX, float maxY, Rgba colour, Distance distance) {
    // The pixels under the turned box, then each pixel's centre taken back into local units.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    // All four corners are needed, as any of them may be the outermost once the box is turned.
    for (float lx : {minX, maxX})
        for (float ly : {minY, maxY}) {
            const float px = originX + (lx * cosA - ly * sinA) * unit, py = originY + (lx * sinA + ly * cosA) * unit;
            left = std::min(left, px), right = std::max(right, px), top = std::min(top, py), bottom = std::max(bottom, py);
        }
    // The margin of a pixel leaves room for the soft edge, which reaches half a pixel past the
    // shape.
    const int x0 = std::max(clipX0, static_cast<int>(std::floor(left)) - 1);
    const int x1 = std::min(clipX1, static_cast<int>(std::ceil(right)) + 1);
    const int y0 = std::max(clipY0, static_cast<int>(std::floor(top)) - 1);
    const int y1 = std::min(clipY1, static_cast<int>(std::ceil(bottom)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float dx = (x + 0.5f - originX) / unit, dy = (y + 0.5f - originY) / unit;
            const float lx = dx * cosA + dy * sinA, ly = -dx * sinA + dy * cosA;
            // Distance in pixels becomes coverage: 0.5 on the edge, 1 from half a pixel inside, 0
            // from half a pixel outside.
            const float cover = std::clamp(0.5f - distance(lx, ly) * unit, 0.f, 1.f);
            if (cover > 0.f) canvas.blend(x, y, colour, static_cast<int>(colour.a * cover + 0.5f));
        }
}

void Pen::ellipse(float cx, float cy, float rx, float ry, Rgba colour) {
    fill(cx - rx, cy - ry, cx + rx, cy + ry, colour, [=](float x, float y) {
        const float ux = (x - cx) / rx, uy = (y - cy) / ry;
        // An estimate that is zero on the outline and exact for circles: with radius 10 and a
        // point 12 away, 1.2 * 0.2 / 0.12 = 2. At the centre k1 is 0 and the smaller radius stands
        // in. Neither radius may be zero.
        const float k0 = std::hypot(ux, uy), k1 = std::hypot(ux / rx, uy / ry);
        return k1 > 0.f ? k0 * (k0 - 1.f) / k1 : -std::min(rx, ry);
    });
}

void Pen::ring(float cx, float cy, float r, float width, Rgba colour) {
    const float outer = r + width / 2;
    fill(cx - outer, cy - outer, cx + outer, cy + outer, colour,
         [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - width / 2; });
}

void Pen::polygon(const std::vector<Pt>& points, Rgba colour) {
    if (points.size() < 3) return;
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Pt& p : points)
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    fill(minX, minY, maxX, maxY, colour, [&points](float x, float y) {
        bool inside = false;
        float nearest = 1e9f;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Pt& a = points[i];
            const Pt& b = points[j];
            // Even-odd test: each edge crossed to the right of the point flips the answer, so the
            // winding direction does not matter. A horizontal edge fails the first condition,
            // which keeps the division from meeting zero.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            nearest = std::min(nearest, segmentDistance2(x, y, a, b));
        }
        return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
    });
}

void Pen::line(Pt a, Pt b, float width, Rgba colour) {
    const float h = width / 2;
    fill(std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h, colour,
         [=](float x, float y) { return std::sqrt(segmentDistance2(x, y, a, b)) - h; });
}

void Pen::roundRect(float x, float y, float w, float h, float radius, Rgba colour) {
    const float r = std::min(radius, std::min(w, h) / 2);
    const float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - r, hy = h / 2 - r;
    fill(x, y, x + w, y + h, colour, [=](float px, float py) {
        // Measured from an inner box shrunk by the radius, whose rounded growth gives the corners.
        // For 88 x 104 with radius 18 its half-sizes are 26 and 34.
        const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
        return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
    });
}

void Pen::star(float cx, float cy, float outer, float inner, int points, Rgba colour) {
    std::vector<Pt> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Half a step between tips, starting a quarter turn back, which is up because y grows
        // downwards. Five points give ten corners, 36 degrees apart.
        const float a = kPi * i / points - kPi / 2;
        const float r = i % 2 ? inner : outer;
        corners.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    polygon(corners, colour);
}

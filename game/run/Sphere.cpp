/*
 * Geometry and layer tests for a collision circle, used to decide whether two circles may touch
 * and whether a point lies in one.
 */
#include "game/run/Sphere.h"

#include <cmath>

Sphere::Sphere(TYPE type, eng::Point anchor, eng::Point offset, float radius)
    : type(type), anchor(anchor), offset(offset), radius(radius) {}

namespace {
// A layer spanning two bands touches each band it spans.
bool spans(Sphere::WATER_TYPE wide, Sphere::WATER_TYPE other) {
    switch (wide) {
    case Sphere::WT_SURFACE_ABOVE:
        return other == Sphere::WT_SURFACE || other == Sphere::WT_ABOVE;
    case Sphere::WT_SURFACE_UNDER:
        return other == Sphere::WT_SURFACE || other == Sphere::WT_UNDER;
    default:
        return false;
    }
}
} // namespace

bool Sphere::layersTouch(WATER_TYPE a, WATER_TYPE b) {
    // spans() treats only its first argument as the wide layer, so it is asked both ways to keep
    // the answer symmetric.
    return a == b || a == WT_ALL || b == WT_ALL || spans(a, b) || spans(b, a);
}

bool Sphere::isInside(eng::Point p) const {
    const eng::Point d = p - getPos();
    // Strict comparison: a point exactly on the rim is outside.
    return getRadius() > std::sqrt(d.x * d.x + d.y * d.y);
}

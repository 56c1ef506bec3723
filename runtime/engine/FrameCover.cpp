#include "runtime/engine/FrameCover.h"

#include <GLES/gl.h>
#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Our transform and GL's round differently, and the rasteriser snaps vertices to a fraction of a pixel: a pixel
// centre this near an edge is not counted on either side.
const float kSlack = 1.f / 32;
} // namespace

FrameCover* FrameCover::get() {
    static FrameCover cover;
    return &cover;
}

void FrameCover::addSource(Source* source) {
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

void FrameCover::removeSource(Source* source) {
    sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
}

void FrameCover::gather() {
    boxes.clear();
    suspended = false;
    for (Source* source : sources) source->coverFrame(this);
}

bool FrameCover::innerPixels(float minX, float minY, float maxX, float maxY, Box* out) {
    // Pixel i's centre is at i + 0.5.
    out->minX = std::ceil(minX - 0.5f + kSlack);
    out->minY = std::ceil(minY - 0.5f + kSlack);
    out->maxX = std::floor(maxX + 0.5f - kSlack);
    out->maxY = std::floor(maxY + 0.5f - kSlack);
    return out->minX < out->maxX && out->minY < out->maxY;
}

void FrameCover::add(float minX, float minY, float maxX, float maxY) {
    Box box;
    if (innerPixels(minX, minY, maxX, maxY, &box)) boxes.push_back(box);
}

bool FrameCover::hides(const std::vector<Box>& boxes, float minX, float minY, float maxX, float maxY) {
    // The centres the area may reach lie within half a pixel of it; those of a box's pixels reach half a pixel
    // short of its edges.
    for (const Box& b : boxes)
        if (minX > b.minX - 0.5f + kSlack && maxX < b.maxX + 0.5f - kSlack && minY > b.minY - 0.5f + kSlack &&
            maxY < b.maxY + 0.5f - kSlack)
            return true;
    return false;
}

bool FrameCover::hidesShape(const Transform& t, const float* points, int count) const {
    float minX = 3.4e38f, minY = 3.4e38f, maxX = -3.4e38f, maxY = -3.4e38f;
    for (int i = 0; i < count; ++i) {
        const Point p = t.apply(Point(points[2 * i], points[2 * i + 1]));
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return hides(minX, minY, maxX, maxY);
}

bool FrameCover::toPixels(Transform* out) {
    float mv[16], p[16];
    GLint viewport[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, mv);
    glGetFloatv(GL_PROJECTION_MATRIX, p);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // A 2D drawing's matrices: affine, with an orthographic projection that keeps w at 1.
    if (mv[3] != 0.f || mv[7] != 0.f || mv[15] != 1.f || p[3] != 0.f || p[7] != 0.f || p[11] != 0.f ||
        p[15] != 1.f)
        return false;
    const Transform modelView{mv[0], mv[1], mv[4], mv[5], mv[12], mv[13]};
    const Transform projection{p[0], p[1], p[4], p[5], p[12], p[13]};
    const float halfW = viewport[2] * 0.5f, halfH = viewport[3] * 0.5f;
    const Transform toViewport{halfW, 0.f, 0.f, halfH, viewport[0] + halfW, viewport[1] + halfH};
    *out = toViewport * projection * modelView;
    return out->b == 0.f && out->c == 0.f && out->a != 0.f && out->d != 0.f;
}

void FrameCover::reset() {
    sources.clear();
    boxes.clear();
    suspended = false;
}

} // namespace eng

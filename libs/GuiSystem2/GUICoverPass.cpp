#include "libs/GuiSystem2/GUICoverPass.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/Texture.h"

namespace {
// The quad's two triangles as the controls lay them out: corners 0-1-2-3 round the rectangle.
const short kQuadOrder[6] = {0, 2, 1, 0, 3, 2};
// Rounding between our transform and GL's, in pixels.
const float kSquare = 1e-3f;
// More pieces than this and the overlay is drawn whole: the triangles would cost more than the pixels saved.
const size_t kMaxPieces = 24;
// Insets of up to three sixteenths of a panel's shorter side are looked for.
const int kMaxInsetSteps = 6;

bool Near(float a, float b) { return std::fabs(a - b) <= kSquare; }
} // namespace

void GUICoverPass::Apply(std::vector<GUISystem::RenderCall*>& calls, int used, const eng::Transform& t,
                         std::vector<eng::FrameCover::Box>* boxes) {
    toPixels = t;
    fromPixels = t.inverse();
    boxes->clear();
    // The scissor each batch is drawn under, as the batches set it going forward.
    scissors.assign(static_cast<size_t>(used), Scissor{});
    Scissor current;
    for (int c = 0; c < used; ++c) {
        const GUISystem::RenderCall& call = *calls[static_cast<size_t>(c)];
        if (call.clipStart) {
            int box[4];
            current.on = true;
            current.known = call.ScissorBox(box) && box[2] >= 0 && box[3] >= 0;
            current.box = {static_cast<float>(box[0]), static_cast<float>(box[1]), static_cast<float>(box[0] + box[2]),
                           static_cast<float>(box[1] + box[3])};
        }
        scissors[static_cast<size_t>(c)] = current;
        if (call.clipEnd) current = Scissor{};
    }
    for (int c = used - 1; c >= 0; --c) {
        GUISystem::RenderCall& call = *calls[static_cast<size_t>(c)];
        const Scissor& scissor = scissors[static_cast<size_t>(c)];
        kept.clear();
        spanEnds.clear();
        changed = false;
        for (size_t s = call.spans.size(); s-- > 0;) {
            const GUISystem::RenderCall::Span span = call.spans[s];
            Keep(call, span, *boxes);
            spanEnds.push_back(kept.size());
            eng::FrameCover::Box box;
            if ((!scissor.on || scissor.known) && OpaqueBox(call, span, scissor.on ? &scissor.box : nullptr, &box))
                boxes->push_back(box);
        }
        if (!changed) continue;
        // The spans were kept last first: put them back in their order.
        if (call.indices.size() < kept.size()) call.indices.resize(kept.size());
        size_t at = 0;
        for (size_t k = spanEnds.size(); k-- > 0;) {
            const size_t begin = k ? spanEnds[k - 1] : 0;
            std::copy(kept.begin() + static_cast<long>(begin), kept.begin() + static_cast<long>(spanEnds[k]),
                      call.indices.begin() + static_cast<long>(at));
            at += spanEnds[k] - begin;
        }
        call.indexCount = static_cast<int>(at);
    }
}

bool GUICoverPass::UprightQuad(const GUISystem::RenderCall& call, const GUISystem::RenderCall::Span& span,
                               Rect* out) const {
    if (span.vertexCount != 4 || span.indexCount != 6) return false;
    for (int k = 0; k < 6; ++k)
        if (call.indices[static_cast<size_t>(span.firstIndex + k)] != span.firstVertex + kQuadOrder[k]) return false;
    eng::Point p[4];
    for (int k = 0; k < 4; ++k) {
        const Vector2& v = call.vertices[static_cast<size_t>(span.firstVertex + k)];
        p[k] = toPixels.apply(eng::Point(v.x, v.y));
    }
    // Corners 0 and 2 opposite, 1 and 3 on the other diagonal, the sides upright.
    const bool across = Near(p[1].x, p[2].x) && Near(p[1].y, p[0].y) && Near(p[3].x, p[0].x) && Near(p[3].y, p[2].y);
    const bool down = Near(p[1].x, p[0].x) && Near(p[1].y, p[2].y) && Near(p[3].x, p[2].x) && Near(p[3].y, p[0].y);
    if (!across && !down) return false;
    *out = {std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y), std::max(p[0].x, p[2].x), std::max(p[0].y, p[2].y)};
    return out->minX < out->maxX && out->minY < out->maxY;
}

bool GUICoverPass::OpaqueBox(const GUISystem::RenderCall& call, const GUISystem::RenderCall::Span& span,
                             const eng::FrameCover::Box* scissor, eng::FrameCover::Box* out) const {
    Rect r;
    if (!UprightQuad(call, span, &r)) return false;
    for (int k = 0; k < 4; ++k)
        if (call.colours[static_cast<size_t>(span.firstVertex + k)].a != 255) return false;
    // Unbound, the colour alone is drawn.
    const eng::Texture* texture = call.texture;
    if (texture && texture->glName()) {
        float minU = 1e30f, minV = 1e30f, maxU = -1e30f, maxV = -1e30f;
        for (int k = 0; k < 4; ++k) {
            const Vector2& uv = call.texCoords[static_cast<size_t>(span.firstVertex + k)];
            minU = std::min(minU, uv.x), maxU = std::max(maxU, uv.x);
            minV = std::min(minV, uv.y), maxV = std::max(maxV, uv.y);
        }
        const float w = static_cast<float>(texture->pixelWidth()), h = static_cast<float>(texture->pixelHeight());
        const float texelsX = (maxU - minU) * w, texelsY = (maxV - minV) * h;
        const float pixelsX = r.maxX - r.minX, pixelsY = r.maxY - r.minY;
        const float perPixel = std::max(texelsX / pixelsX, texelsY / pixelsY);
        // A panel's picture is often opaque but for its rounded corners or a soft rim: the box inset by as many
        // texels on every side as needed, by steps of a thirty-second of its shorter side.
        int step = 0;
        const float unit = std::min(texelsX, texelsY) / 32;
        while (step <= kMaxInsetSteps &&
               !texture->samplesOpaque(minU * w + step * unit, minV * h + step * unit, maxU * w - step * unit,
                                       maxV * h - step * unit, perPixel))
            ++step;
        if (step > kMaxInsetSteps) return false;
        const float insetX = step * unit * pixelsX / texelsX, insetY = step * unit * pixelsY / texelsY;
        r = {r.minX + insetX, r.minY + insetY, r.maxX - insetX, r.maxY - insetY};
    }
    if (!eng::FrameCover::innerPixels(r.minX, r.minY, r.maxX, r.maxY, out)) return false;
    if (scissor) {
        out->minX = std::max(out->minX, scissor->minX), out->minY = std::max(out->minY, scissor->minY);
        out->maxX = std::min(out->maxX, scissor->maxX), out->maxY = std::min(out->maxY, scissor->maxY);
    }
    return out->minX < out->maxX && out->minY < out->maxY;
}

void GUICoverPass::Keep(GUISystem::RenderCall& call, const GUISystem::RenderCall::Span& span,
                        const std::vector<eng::FrameCover::Box>& boxes) {
    const auto first = call.indices.begin() + span.firstIndex;
    if (boxes.empty()) {
        kept.insert(kept.end(), first, first + span.indexCount);
        return;
    }
    if (!call.texture && CutAround(call, span, boxes)) return;
    for (int k = 0; k + 2 < span.indexCount; k += 3) {
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (int j = 0; j < 3; ++j) {
            const Vector2& v = call.vertices[static_cast<size_t>(first[k + j])];
            const eng::Point p = toPixels.apply(eng::Point(v.x, v.y));
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        if (eng::FrameCover::hides(boxes, minX, minY, maxX, maxY)) {
            changed = true;
            continue;
        }
        kept.insert(kept.end(), first + k, first + k + 3);
    }
}

bool GUICoverPass::CutAround(GUISystem::RenderCall& call, const GUISystem::RenderCall::Span& span,
                             const std::vector<eng::FrameCover::Box>& boxes) {
    Rect r;
    if (!UprightQuad(call, span, &r)) return false;
    const size_t base = static_cast<size_t>(span.firstVertex);
    const GUIColour colour = call.colours[base];
    for (size_t k = 1; k < 4; ++k)
        if (call.colours[base + k] != colour) return false;
    // Cut in the controls' own space: the overlay's outer edges keep the very numbers GL was given.
    const Vector2& a = call.vertices[base];
    const Vector2& c = call.vertices[base + 2];
    pieces.assign(1, Rect{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)});
    bool cut = false;
    for (const eng::FrameCover::Box& box : boxes) {
        if (box.minX >= r.maxX || box.maxX <= r.minX || box.minY >= r.maxY || box.maxY <= r.minY) continue;
        const eng::Point p = fromPixels.apply(eng::Point(box.minX, box.minY));
        const eng::Point q = fromPixels.apply(eng::Point(box.maxX, box.maxY));
        const Rect hole{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
        next.clear();
        for (const Rect& piece : pieces) {
            if (hole.minX >= piece.maxX || hole.maxX <= piece.minX || hole.minY >= piece.maxY ||
                hole.maxY <= piece.minY) {
                next.push_back(piece);
                continue;
            }
            const float low = std::max(piece.minY, hole.minY), high = std::min(piece.maxY, hole.maxY);
            if (piece.minY < hole.minY) next.push_back({piece.minX, piece.minY, piece.maxX, hole.minY});
            if (hole.maxY < piece.maxY) next.push_back({piece.minX, hole.maxY, piece.maxX, piece.maxY});
            if (piece.minX < hole.minX) next.push_back({piece.minX, low, hole.minX, high});
            if (hole.maxX < piece.maxX) next.push_back({hole.maxX, low, piece.maxX, high});
        }
        pieces.swap(next);
        cut = true;
        if (pieces.size() > kMaxPieces) return false;
    }
    const size_t vertexNeed = static_cast<size_t>(call.vertexCount) + 4 * pieces.size();
    if (!cut || vertexNeed > static_cast<size_t>(GUISystem::kMaxVertices)) return false;
    if (call.vertices.size() < vertexNeed) {
        call.vertices.resize(vertexNeed);
        call.texCoords.resize(vertexNeed);
        call.colours.resize(vertexNeed);
    }
    const Vector2 uv = call.texCoords[base];
    for (const Rect& piece : pieces) {
        const short at = static_cast<short>(call.vertexCount);
        const Vector2 corners[4] = {{piece.minX, piece.minY}, {piece.maxX, piece.minY}, {piece.maxX, piece.maxY},
                                    {piece.minX, piece.maxY}};
        for (const Vector2& corner : corners) {
            const size_t v = static_cast<size_t>(call.vertexCount++);
            call.vertices[v] = corner;
            call.texCoords[v] = uv;
            call.colours[v] = colour;
        }
        for (short k : kQuadOrder) kept.push_back(static_cast<short>(at + k));
    }
    changed = true;
    return true;
}

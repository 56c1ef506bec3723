#pragma once
#include <vector>

#include "libs/GuiSystem2/GUISystem.h"
#include "runtime/engine/FrameCover.h"
#include "runtime/engine/Transform.h"

// Leaves out of a frame's batches what opaque controls drawn later overwrite: triangles wholly beneath them, and
// the parts of a one-colour untextured rectangle (a menu's tinted overlay) around them. The pixels stay the
// same; the software renderer fills fewer of them.
class GUICoverPass {
public:
    // `toPixels` takes the batches' vertices to window pixels. The boxes every opaque control fills go into
    // `boxes`, for what the frame draws before the controls.
    void Apply(std::vector<GUISystem::RenderCall*>& calls, int used, const eng::Transform& toPixels,
               std::vector<eng::FrameCover::Box>* boxes);

private:
    struct Rect {
        float minX, minY, maxX, maxY;
    };
    struct Scissor {
        bool on = false;
        // A scissor GL refused (a negative size) leaves the one before: what it clips is not known.
        bool known = true;
        eng::FrameCover::Box box{};
    };
    // The window pixels a control's quad fills with opaque ones; false when it is not such a quad.
    bool OpaqueBox(const GUISystem::RenderCall& call, const GUISystem::RenderCall::Span& span,
                   const eng::FrameCover::Box* scissor, eng::FrameCover::Box* out) const;
    // The quad's pixel rectangle, when its four corners make an upright rectangle its two triangles fill.
    bool UprightQuad(const GUISystem::RenderCall& call, const GUISystem::RenderCall::Span& span, Rect* out) const;
    // Its triangles, less those beneath the boxes, into `kept`; a one-colour untextured rectangle is cut around
    // them.
    void Keep(GUISystem::RenderCall& call, const GUISystem::RenderCall::Span& span,
              const std::vector<eng::FrameCover::Box>& boxes);
    bool CutAround(GUISystem::RenderCall& call, const GUISystem::RenderCall::Span& span,
                   const std::vector<eng::FrameCover::Box>& boxes);

    eng::Transform toPixels;
    eng::Transform fromPixels;
    std::vector<Scissor> scissors;
    bool changed = false;
    std::vector<short> kept;
    std::vector<size_t> spanEnds;
    std::vector<Rect> pieces;
    std::vector<Rect> next;
};

/*
 * Eases the world's scale by closing a fixed fraction of the remaining gap on each update, so the
 * zoom slows as it nears its goal. The setters and reset() only change stored values; World sees
 * them at the next update().
 */
#include "game/run/CameraZoomController.h"

#include <algorithm>

#include "game/run/World.h"

namespace {
struct Preset {
    float target;
    float rate;
};
// Presets 1 to 7, in order.
const Preset kPresets[] = {{1.0f, 0.025f}, {1.2f, 0.025f}, {1.3f, 0.025f}, {1.6f, 0.025f},
                           {0.85f, 0.02f}, {0.8f, 0.025f}, {0.7f, 0.025f}};
const float kMinTarget = 0.25f;
const float kMaxTarget = 2.0f;
} // namespace

CameraZoomController::CameraZoomController() { reset(); }

void CameraZoomController::reset() {
    zoomTarget = 1.f;
    zoomRate = 0.025f;
    zoomCurrent = 1.f;
    zoomExtra = 1.f;
}

void CameraZoomController::setTargetZoom(CAMERA_ZOOM_SETTINGS preset) {
    // Keeps the table index within 0 to 6.
    if (preset < FIRST_PRESET || preset > LAST_PRESET) return;
    const Preset& p = kPresets[preset - FIRST_PRESET];
    setTargetZoomHelp(p.target, p.rate);
}

void CameraZoomController::setTargetZoomHelp(float target, float rate) {
    zoomTarget = std::clamp(target, kMinTarget, kMaxTarget);
    zoomRate = rate;
}

// The extra factor may take the product outside the preset range.
void CameraZoomController::update() {
    // From 1.0 towards 1.2 at rate 0.025, the first steps give 1.005 and then 1.009875.
    zoomCurrent += zoomRate * (zoomExtra * zoomTarget - zoomCurrent);
    World::I()->setScale(zoomCurrent);
}

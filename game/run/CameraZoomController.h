#pragma once
#include "game/core/Singleton.h"

// Eases the world's zoom towards a preset chosen by the river's zoom triggers, times an extra factor
// that the fish's jumps, dives and head starts set.
class CameraZoomController : public Singleton<CameraZoomController> {
public:
    // The river maps' zoom presets; any value outside them changes nothing.
    enum CAMERA_ZOOM_SETTINGS : int { FIRST_PRESET = 1, LAST_PRESET = 7 };

    CameraZoomController();

    void reset();
    void setTargetZoom(CAMERA_ZOOM_SETTINGS preset);
    // The target is kept inside [0.25, 2.0].
    void setTargetZoomHelp(float target, float rate);
    void setTargetZoomExtra(float extra) { zoomExtra = extra; }
    float getTargetZoomExtra() const { return zoomExtra; }
    void update();

private:
    float zoomExtra = 1.f;
    float zoomTarget = 1.f;
    float zoomRate = 0.025f;
    float zoomCurrent = 1.f;
};

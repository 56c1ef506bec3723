#pragma once
#include "game/core/Singleton.h"

// Eases the world's zoom towards a preset chosen by the river's zoom triggers. Until the zoom is
// here it only keeps the preset it was last given.
class CameraZoomController : public Singleton<CameraZoomController> {
public:
    // The river maps' zoom presets.
    enum CAMERA_ZOOM_SETTINGS : int { FIRST_PRESET = 1, LAST_PRESET = 7 };

    void setTargetZoom(CAMERA_ZOOM_SETTINGS preset) { targetPreset = preset; }
    int getTargetPreset() const { return targetPreset; }

private:
    int targetPreset = 0;
};

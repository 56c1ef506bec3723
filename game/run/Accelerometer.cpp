/*
 * Turns accelerometer samples into a steering value and into tilt notices for TovikController. The
 * axis is chosen once, at construction, so a later rotation does not change it.
 */
#include "game/run/Accelerometer.h"

#include <cmath>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "game/run/TovikController.h"

namespace {
const float kTiltThreshold = 0.2f;
}

// Held sideways, the device's y axis runs across the river.
Accelerometer::Accelerometer() {
    const std::string& orientation = AndroidUtility::I()->getDeviceOrientation();
    if (orientation == "rot90" || orientation == "rot270") {
        useYAxis = true;
        UtilityController::I()->writeInfo("ACCELEROMETER USE Y AXE", "");
    }
}

Accelerometer::~Accelerometer() = default;

void Accelerometer::didAccelerate(const eng::Acceleration& sample) {
    float value = static_cast<float>(useYAxis ? sample.y : sample.x);
    // Halved before it is stored, so steering is damped too and a tilt needs a raw value above
    // 0.4.
    if (Globals::I()->hack_is_ipad_retina()) value *= 0.5f;
    curAccelerationX = value;
    int tilt = TILT_NONE;
    if (std::fabs(value) > kTiltThreshold) tilt = value < 0.f ? TILT_LEFT : TILT_RIGHT;

    if (tiltState == TILT_NONE) {
        tiltState = tilt; // the first tilted sample only arms the notices
        return;
    }
    TovikController* tovik = TovikController::I();
    if (tiltState == TILT_LEFT) tovik->ntf_device_tilt_left();
    else tovik->ntf_device_tilt_right();
    // Samples 0.3, 0.3, 0.1 arm the state, send a right notice, then send one more right notice
    // followed by the end.
    if (tilt != tiltState) {
        tiltState = TILT_NONE;
        tovik->ntf_device_tilt_end();
    }
}

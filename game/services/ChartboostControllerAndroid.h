#pragma once
#include "game/core/GlobalEventController.h"
#include "game/core/Singleton.h"

// The ad network's adapter on this platform.
class ChartboostControllerAndroid : public Singleton<ChartboostControllerAndroid> {
public:
    // Java's report arrives between frames; the ad controller hears of it on the next frame.
    void ntf_showSuccess_gameOverAd() { GlobalEventController::I()->ntf_adService_begin_show_gameover_ad(); }
};

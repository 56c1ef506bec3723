#pragma once
#include "game/core/Singleton.h"

// The ad network's adapter on this platform: the campaign number goes to Java unchanged.
class ChartboostControllerAndroid : public Singleton<ChartboostControllerAndroid> {
public:
    bool is_ad_cashed(int campaign);
    void request_show(int campaign);
    // Java's report arrives between frames; the ad controller hears of it on the next frame.
    void ntf_showSuccess_gameOverAd();
};

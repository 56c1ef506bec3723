#pragma once
#include "game/core/Singleton.h"

// The run's distance in metres, from the fish's climb up the river, sampled every eleventh update.
class Miles : public Singleton<Miles> {
public:
    Miles() = default;

    // Once per frame during the run.
    void update();
    void reset();
    int getMiles() const { return miles; }
    // One evaluation: the metres from the climb since the last, reported when they change.
    void evalTravelDist();

protected:
    int miles = 0;

private:
    int frameCount = 0;
    int lastReported = 0;
    int sinceBanner = 0;
    int bannerCount = 0;
    float travelled = 0.f;
};

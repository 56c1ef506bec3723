#pragma once
#include "game/core/Singleton.h"

// The run's star count, shown by the star panel.
class Stars : public Singleton<Stars> {
public:
    Stars() = default;

    // A star (or an orange star) of the value was collected: the count rises by twice the value.
    void ntf_gotNewStar(int value);
    void reset();
    int getStars() const { return stars; }
    // Once per frame during the run.
    void update();

private:
    int stars = 0;
};

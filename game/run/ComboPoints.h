#pragma once
#include "game/core/Singleton.h"

// The run's total of combo points.
class ComboPoints : public Singleton<ComboPoints> {
public:
    void ntf_gotComboPoints(int points) { totalPoints += points; }
    int getTotalPoints() const { return totalPoints; }
    void reset() { totalPoints = 0; }

private:
    int totalPoints = 0;
};

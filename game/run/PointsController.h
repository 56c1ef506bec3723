#pragma once
#include "game/core/Singleton.h"

// The points of the last evaluated run, and the best single-run points from before that evaluation.
class PointsController : public Singleton<PointsController> {
public:
    void set(int p) { points = p; }
    int get() const { return points; }
    void set_pointsBeforeNewEvaluation(int p) { pointsBeforeNewEvaluation = p; }
    int get_pointsBeforeNewEvaluation() const { return pointsBeforeNewEvaluation; }
    void reset() { points = pointsBeforeNewEvaluation = 0; }

private:
    int points = 0;
    int pointsBeforeNewEvaluation = 0;
};

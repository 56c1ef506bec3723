#pragma once
#include "game/core/Singleton.h"

// The run speed: a base speed rising with the distance, times the running boosts, plus an extra speed.
class SpeedController : public Singleton<SpeedController> {
  public:
    SpeedController();

    // Back to the start speed, which becomes the reference of the speed force.
    void reset();
    void ntf_movedOneMoreMile();
    void evalSpeed();
    float getSpeed() const;
    void addExtraSpeed(float value) { extraSpeed += value; }
    float getExtraSpeed() const { return extraSpeed; }
    // 1.0 at the speed of the last reset.
    float getCurrentSpeedForce() const { return referenceInverse * getSpeed(); }

  private:
    int steps = 0;
    int level = 0;
    float baseSpeed = 0.f;
    float extraSpeed = 0.f;
    float referenceInverse = 0.f;
};

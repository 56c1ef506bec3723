#pragma once

// A damped one-dimensional spring, stepped once per frame by its owner.
class SpringAnimator {
public:
    SpringAnimator(float restPosition, float value, float stiffness, float damping);

    void setSpringVel(float v) { velocity = v; }
    void setRestPos(float p) { restPosition = p; }
    void setCurPos(float p) { value = p; }
    float getVal() const { return value; }
    // One semi-implicit Euler step with the frame as time unit; answers the new value.
    float update();

private:
    float velocity = 0.f;
    float value;
    float restPosition;
    float stiffness;
    float damping;
};

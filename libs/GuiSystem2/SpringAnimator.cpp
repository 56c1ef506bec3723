/*
 * Steps a damped spring: an update changes the velocity first and then moves the value by that new
 * velocity.
 */
#include "libs/GuiSystem2/SpringAnimator.h"

SpringAnimator::SpringAnimator(float restPosition, float value, float stiffness, float damping)
    : value(value), restPosition(restPosition), stiffness(stiffness), damping(damping) {}

float SpringAnimator::update() {
    velocity = velocity - stiffness * (value - restPosition) - damping * velocity;
    value = value + velocity;
    return value;
}

/*
 * Evaluates the stored preset at t by passing its fields to the shared Hermite helper.
 */
#include "libs/GuiSystem2/Interpolator.h"

#include "libs/GuiSystem2/TransitionHelper.h"

float Interpolator::Interpolate(float t) const {
    return TransitionHelper::HermiteInterpolate(t, from, to, before, after, tension, bias);
}

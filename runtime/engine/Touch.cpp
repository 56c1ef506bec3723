/*
 * Converts the stored view positions to GL coordinates through the Director on each call.
 */
#include "runtime/engine/Touch.h"

#include "runtime/engine/Director.h"

namespace eng {

Point Touch::getLocation() const { return Director::get()->convertToGL(current); }

Point Touch::getPreviousLocation() const { return Director::get()->convertToGL(previous); }

} // namespace eng

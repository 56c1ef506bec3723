/*
 * Holds the launch number against which each LaunchValue checks its kept value.
 */
#include "runtime/system/LaunchValue.h"

namespace sys {

namespace {
unsigned current = 1;
}

unsigned Launch::number() { return current; }

void Launch::startNew() { ++current; }

} // namespace sys

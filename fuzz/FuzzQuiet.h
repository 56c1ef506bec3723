#pragma once
#include <string>

#include "runtime/android/Log.h"

// Warnings are expected by the thousand while fuzzing; writing them out would only slow the search.
inline void silenceLog() {
    static const bool silenced = [] {
        droid::Log::setSink([](int, const std::string&, const std::string&) {});
        return true;
    }();
    (void)silenced;
}

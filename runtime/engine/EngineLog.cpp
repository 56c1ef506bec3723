/*
 * Passes engine warnings to the platform log under one fixed tag.
 */
#include "runtime/engine/EngineLog.h"

#include "runtime/android/Log.h"

namespace eng {

void EngineLog::warn(const std::string& text) { droid::Log::write(droid::Log::Warn, "engine", text); }

} // namespace eng

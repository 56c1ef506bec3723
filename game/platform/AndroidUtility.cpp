#include "game/platform/AndroidUtility.h"

#include "game/core/UtilityController.h"
#include "runtime/android/Log.h"

const char* const AndroidUtility::LogTag = "BRINDLEMOOR";

void AndroidUtility::debugLog(const std::string& text, int flag) {
    const std::string line = flag == 1 ? UtilityController::I()->concatStrings("ADS CPP : ", text) : text;
    droid::Log::write(droid::Log::Debug, LogTag, line);
}

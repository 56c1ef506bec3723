#pragma once
#include <string>

#include "game/core/Singleton.h"

// What the game knows about its host, and the logging core every game line passes.
class AndroidUtility : public Singleton<AndroidUtility> {
public:
    // flag 1 marks ad lines; the text reaches the log as data.
    void debugLog(const std::string& text, int flag);

    // As the Java side last reported it; "Unknown" until then.
    const std::string& getDeviceOrientation() const { return deviceOrientation; }
    void setDeviceOrientation(const std::string& orientation) { deviceOrientation = orientation; }

    static const char* const LogTag;

private:
    std::string deviceOrientation = "Unknown";
};

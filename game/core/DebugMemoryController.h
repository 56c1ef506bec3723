#pragma once
#include <string>

#include "libs/GuiSystem2/Event.h"
#include "game/core/Singleton.h"

// A fixed place for memory reports during development; it measures nothing.
class DebugMemoryController : public Singleton<DebugMemoryController> {
public:
    Event<bool> memoryWarningEvent;

    void update() {}
    void printFreeMemory(const std::string& label);
    void setAppRecievedMemoryWarning();
    bool getAppRecievedMemoryWarning() const { return appReceivedMemoryWarning; }
    void printMemoryInfo() {}
    void printProcessorInfo() {}

private:
    bool appReceivedMemoryWarning = false;
};

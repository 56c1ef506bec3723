/*
 * Prints a fixed zero as the memory figure and turns a memory warning into a lasting flag plus an
 * event.
 */
#include "game/core/DebugMemoryController.h"

#include <iostream>

void DebugMemoryController::printFreeMemory(const std::string& label) {
    std::cout << "free memory: " << 0 << " (" << label << ")" << std::endl; // no measurement: a placeholder
}

void DebugMemoryController::setAppRecievedMemoryWarning() {
    // Set before the event, so a subscriber asking the getter already sees true.
    appReceivedMemoryWarning = true;
    memoryWarningEvent(true);
}

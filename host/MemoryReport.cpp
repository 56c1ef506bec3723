/*
 * Looks up single fields of the process's status file, opening it afresh on each call.
 */
#include "host/MemoryReport.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace {
long statusField(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The name includes its colon, so no longer field name matches; atol skips the blanks and
    // stops at the unit.
    while (std::getline(status, line))
        if (line.compare(0, name.size(), name) == 0) return std::atol(line.c_str() + name.size());
    return 0;
}
} // namespace

long MemoryReport::residentKb() { return statusField("VmRSS:"); }

long MemoryReport::peakResidentKb() { return statusField("VmHWM:"); }

#include "host/DriverCode.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/mman.h>

namespace {
const char* const kCompilerLibrary = "/libLLVM";
} // namespace

size_t DriverCode::letGo() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    size_t advised = 0;
    while (std::getline(maps, line)) {
        unsigned long start = 0, end = 0;
        char permissions[5] = {};
        // Only the code: the library's other mappings hold what its loader relocated, which the file lacks.
        if (std::sscanf(line.c_str(), "%lx-%lx %4s", &start, &end, permissions) != 3 ||
            std::strcmp(permissions, "r-xp") != 0 || line.find(kCompilerLibrary) == std::string::npos)
            continue;
        if (madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0) advised += end - start;
    }
    return advised;
}

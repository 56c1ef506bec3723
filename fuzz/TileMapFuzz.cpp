#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzQuiet.h"
#include "runtime/engine/TmxParser.h"

// Any bytes as a river map file: no crash, no sanitizer report. Parsed from memory, so nothing is left behind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    silenceLog();
    eng::TmxMapData map;
    std::string error;
    eng::TmxParser::parse(std::vector<uint8_t>(data, data + size), "fuzz.tmx", &map, &error);
    return 0;
}

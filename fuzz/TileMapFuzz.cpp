#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "fuzz/FuzzQuiet.h"
#include "runtime/engine/TmxParser.h"

// Any bytes as a river map file: no crash, no sanitizer report. The parser reads files, so the
// input goes through one scratch file of this process.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    silenceLog();
    static const std::string path = "/tmp/tovik-fuzz-" + std::to_string(getpid()) + ".tmx";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    eng::TmxMapData map;
    std::string error;
    eng::TmxParser::parse(path, &map, &error);
    return 0;
}

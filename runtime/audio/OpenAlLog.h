#pragma once
#include <string>

namespace snd {

// OpenAL Soft tells why a device failed (say, a wave file it cannot write) only in its own log. Its errors
// go to a file of ours instead of the terminal, and are read back when a device does not open. A log level
// or log file set by hand is left as it is.
class OpenAlLog {
public:
    // Before the library's first use: it reads the settings once.
    static void capture();
    // Once the library has opened the file, its name can go; the file lives on until the process ends.
    static void forgetName();
    // The errors logged since the last call, joined by "; "; empty when none or not captured.
    static std::string newErrors();
};

} // namespace snd

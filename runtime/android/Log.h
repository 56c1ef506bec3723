#pragma once
#include <functional>
#include <string>

namespace droid {

// The phone log: one line per call on standard error, "D/TAG: text".
class Log {
public:
    enum Priority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };
    using Sink = std::function<void(int priority, const std::string& tag, const std::string& text)>;

    // The text is data, never a format.
    static void write(int priority, const std::string& tag, const std::string& text);
    // Tests capture the lines; an empty sink restores standard error.
    static void setSink(Sink sink);
    static char priorityLetter(int priority);
};

} // namespace droid

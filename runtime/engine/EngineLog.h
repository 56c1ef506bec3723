#pragma once
#include <string>

namespace eng {

// The engine's own warnings, on the phone log under the tag "engine".
class EngineLog {
public:
    static void warn(const std::string& text);
};

} // namespace eng

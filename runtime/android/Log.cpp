/*
 * Passes a log line either to the installed sink or to standard error, not to both.
 */
#include "runtime/android/Log.h"

#include <cstdio>

namespace droid {

namespace {
// A local static is built on first use, so logging works even while other globals are still being
// initialised.
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
} // namespace

char Log::priorityLetter(int priority) {
    switch (priority) {
    case Verbose: return 'V';
    case Debug: return 'D';
    case Info: return 'I';
    case Warn: return 'W';
    case Error: return 'E';
    default: return '?';
    }
}

void Log::write(int priority, const std::string& tag, const std::string& text) {
    if (sink()) {
        sink()(priority, tag, text);
        return;
    }
    std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(priority), tag.c_str(), text.c_str());
}

void Log::setSink(Sink s) { sink() = std::move(s); }

} // namespace droid

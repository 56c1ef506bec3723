/*
 * Takes over the log's sink while the object lives and stores each line that reaches it.
 */
#include "tests/support/LogCapture.h"

#include "runtime/android/Log.h"

LogCapture::LogCapture() {
    // The sink holds this object's address, so the object must stay in place until its destructor
    // runs.
    droid::Log::setSink([this](int priority, const std::string& tag, const std::string& text) {
        captured.push_back({priority, tag, text});
    });
}

// Clears the sink and does not put an earlier one back, so captures can't be nested.
LogCapture::~LogCapture() { droid::Log::setSink(nullptr); }

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    for (const Line& l : captured) out.push_back(l.text);
    return out;
}

bool LogCapture::contains(const std::string& fragment) const {
    for (const Line& l : captured)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

/*
 * Steers the library's log into a temporary file by environment variables and reads it back
 * through a descriptor of its own. capture comes first, forgetName only once the library has the
 * file open, and newErrors picks up from where its last call stopped. When nothing was captured,
 * the other two do nothing.
 */
#include "runtime/audio/OpenAlLog.h"

#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace snd {

namespace {

int logFile = -1;
std::string logName;
off_t readUpTo = 0;

const char* const kErrorMark = "(EE) ";

} // namespace

void OpenAlLog::capture() {
    if (logFile >= 0 || std::getenv("ALSOFT_LOGLEVEL") || std::getenv("ALSOFT_LOGFILE")) return;
    std::string name = (std::filesystem::temp_directory_path() / "tovik-openal-XXXXXX").string();
    // mkstemp writes the name it chose over the X's, in place.
    logFile = mkstemp(name.data());
    if (logFile < 0) {
        setenv("ALSOFT_LOGLEVEL", "0", 0); // no file: nothing of the library's on the terminal either
        return;
    }
    logName = name;
    setenv("ALSOFT_LOGFILE", logName.c_str(), 1);
    setenv("ALSOFT_LOGLEVEL", "1", 1);
}

void OpenAlLog::forgetName() {
    if (logName.empty()) return;
    unlink(logName.c_str());
    logName.clear();
}

std::string OpenAlLog::newErrors() {
    if (logFile < 0) return std::string();
    std::fflush(nullptr); // the library's log is a stream of the C library, buffered
    std::string text;
    char chunk[4096];
    for (ssize_t n; (n = pread(logFile, chunk, sizeof chunk, readUpTo)) > 0; readUpTo += n) text.append(chunk, n);
    std::istringstream lines(text);
    std::string errors;
    for (std::string line; std::getline(lines, line);) {
        const size_t mark = line.find(kErrorMark);
        if (mark == std::string::npos) continue;
        // "AL lib: (EE) function: what happened"
        const size_t what = line.find(": ", mark);
        // The search starts at the mark, past the colon of "AL lib: ", so "AL lib: (EE) open: no
        // device" gives "no device".
        errors += (errors.empty() ? "" : "; ") + line.substr(what == std::string::npos ? mark : what + 2);
    }
    return errors;
}

} // namespace snd

#include "host/HostOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool parseNumber(const char* text, long min, long* out) {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < min) return false;
    *out = static_cast<long>(value);
    return true;
}

bool parseSize(const char* text, int* w, int* h) {
    const char* x = std::strchr(text, 'x');
    if (!x) return false;
    const std::string first(text, x);
    long lw = 0, lh = 0;
    if (!parseNumber(first.c_str(), 1, &lw) || !parseNumber(x + 1, 1, &lh) || lw > 8192 || lh > 8192) return false;
    *w = static_cast<int>(lw);
    *h = static_cast<int>(lh);
    return true;
}

} // namespace

const char* HostOptions::usage() {
    return "usage: tovik-desktop [--assets DIR] [--data DIR] [--size WxH] [--frames N] [--seed N]\n"
           "                     [--shots DIR] [--shot-every N] [--input FILE] [--jvm [--java-calls FILE]]\n"
           "  --assets DIR     the resource folder (default: the generated assets of the build)\n"
           "  --data DIR       the writable folder for the stored progress (default: ./data)\n"
           "  --size WxH       the surface in pixels (default: 640x960)\n"
           "  --frames N       frames to run, 1/60 s each (default: 600)\n"
           "  --seed N         seed of the random sources (default: 1)\n"
           "  --shots DIR      write a PNG of the frame into DIR every --shot-every frames\n"
           "  --shot-every N   frames between screenshots (default: 60)\n"
           "  --input FILE     replay timed input, one event a line: FRAME down|move|up|cancel ID X Y,\n"
           "                   FRAME tilt X Y, FRAME back, FRAME background, FRAME foreground\n"
           "                   (positions in view pixels from the top-left corner)\n"
           "  --jvm            run the game inside a Java VM, loaded by the stand-in activity as on the phone;\n"
           "                   the activity answers as the input says: FRAME store bought|failed|cancelled\n"
           "                   PRODUCT, FRAME dialog yes|no, FRAME post done|failed, FRAME tweet done,\n"
           "                   FRAME offerwall STARS (answers in a script need --jvm)\n"
           "  --java-calls FILE  with --jvm: the activity writes each call it receives and each answer it\n"
           "                   gives to FILE, one a line\n";
}

bool HostOptions::parse(int argc, char** argv, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            help = true;
            return true;
        }
        if (flag == "--jvm") {
            jvm = true;
            continue;
        }
        if (i + 1 >= argc) {
            *error = "missing value for " + flag;
            return false;
        }
        const char* value = argv[++i];
        long number = 0;
        bool ok = true;
        if (flag == "--assets")
            assets = value;
        else if (flag == "--data")
            data = value;
        else if (flag == "--shots")
            shots = value;
        else if (flag == "--input")
            input = value;
        else if (flag == "--java-calls")
            javaCalls = value;
        else if (flag == "--size")
            ok = parseSize(value, &width, &height);
        else if (flag == "--frames")
            ok = parseNumber(value, 0, &frames);
        else if (flag == "--shot-every")
            ok = parseNumber(value, 1, &shotEvery);
        else if (flag == "--seed") {
            ok = parseNumber(value, 0, &number);
            seed = static_cast<uint64_t>(number);
        } else {
            *error = "unknown option " + flag;
            return false;
        }
        if (!ok) {
            *error = "bad value for " + flag + ": " + value;
            return false;
        }
    }
    if (!javaCalls.empty() && !jvm) {
        *error = "--java-calls needs --jvm";
        return false;
    }
    return true;
}

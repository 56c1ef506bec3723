/*
 * Reads the command line into the options' fields. Two tables drive it: one of flags that set a
 * bool, one of flags whose next word goes to a small reader function. parse() walks the words
 * once, looks each flag up in both tables, and stops at the first bad one with a reason. Checks
 * between options wait until the walk is over, so the order of the flags doesn't matter to them.
 */
#include "host/HostOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Reads a whole decimal number of at least min. *out is written only on success, so a refused
// value leaves the field at its default.
bool parseNumber(const char* text, long min, long* out) {
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise refuse a good number.
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    // end == text means no digits, as in an empty word; a character left at end refuses "60s"
    // instead of reading it as 60.
    if (errno != 0 || end == text || *end != '\0' || value < min) return false;
    *out = static_cast<long>(value);
    return true;
}

// Splits at the first x: "640x960" gives 640 and 960, while "640x960x2" fails because "960x2" is
// no number. Both sides must be 1 to 8192, and neither output is written unless both are good.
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

// "N,N,...", each a frame number.
bool parseFrames(const char* text, std::vector<long>* out) {
    // For "5,10" the first round reads "5" and moves to 2; the second finds no comma, reads "10"
    // to the end and stops.
    std::string list = text;
    size_t at = 0;
    do {
        const size_t comma = list.find(',', at);
        long frame = 0;
        // An empty piece is no number, so "5,", ",5" and an empty list are all refused.
        if (!parseNumber(list.substr(at, comma - at).c_str(), 0, &frame)) return false;
        // Frames are appended in the order given, neither sorted nor freed of duplicates; a second
        // --rss-at adds to the first list.
        out->push_back(frame);
        // After a trailing comma this equals the list's length, which substr still accepts as a
        // start, giving an empty piece.
        at = comma == std::string::npos ? comma : comma + 1;
    } while (at != std::string::npos);
    return true;
}

// Options that take no value.
struct Switch {
    const char* flag;
    bool HostOptions::*field;
    // What the flag stores, not whether it was given: --no-vsync puts false into vsync, which
    // starts true.
    bool value;
};
const Switch kSwitches[] = {
    {"--autoplay", &HostOptions::autoplay, true},
    {"--no-draw", &HostOptions::draw, false},
    {"--timing", &HostOptions::timing, true},
    {"--jvm", &HostOptions::jvm, true},
    {"--no-jvm", &HostOptions::noJvm, true},
    {"--window", &HostOptions::window, true},
    {"--no-vsync", &HostOptions::vsync, false},
    {"--draw-shots-only", &HostOptions::drawShotsOnly, true},
};

// Options that take the next word as their value; false for a bad value.
struct Valued {
    const char* flag;
    // Writes straight into the options and reports whether the value was acceptable. A lambda
    // converts to this plain pointer only while it captures nothing, so readers reach the options
    // through o.
    bool (*read)(HostOptions& o, const char* value);
};
// The path readers use the comma operator to assign and then return true, so a path is not checked
// here. --audio stores its word before comparing it, and --random-input its number before testing
// the upper bound of 1000; a refused value can therefore remain in the field, but parse() then
// returns false. --frames also sets framesGiven, which is how a window told to stop after 600
// frames differs from one left at the default 600.
const Valued kValued[] = {
    {"--assets", [](HostOptions& o, const char* v) { return o.assets = v, true; }},
    {"--data", [](HostOptions& o, const char* v) { return o.data = v, true; }},
    {"--shots", [](HostOptions& o, const char* v) { return o.shots = v, true; }},
    {"--input", [](HostOptions& o, const char* v) { return o.input = v, true; }},
    {"--java-calls", [](HostOptions& o, const char* v) { return o.javaCalls = v, true; }},
    {"--sounds", [](HostOptions& o, const char* v) { return o.sounds = v, true; }},
    {"--audio", [](HostOptions& o, const char* v) { return (o.audio = v) == "openal" || o.audio == "silent"; }},
    {"--size", [](HostOptions& o, const char* v) { return parseSize(v, &o.width, &o.height); }},
    {"--frames", [](HostOptions& o, const char* v) { return o.framesGiven = parseNumber(v, 0, &o.frames); }},
    {"--random-input",
     [](HostOptions& o, const char* v) { return parseNumber(v, 0, &o.randomInput) && o.randomInput <= 1000; }},
    {"--rss-at", [](HostOptions& o, const char* v) { return parseFrames(v, &o.rssAt); }},
    {"--shot-every", [](HostOptions& o, const char* v) { return parseNumber(v, 1, &o.shotEvery); }},
    {"--seed",
     [](HostOptions& o, const char* v) {
         // parseNumber writes a long, so the seed passes through one; negatives are refused first,
         // so the cast keeps the number as typed.
         long number = 0;
         if (!parseNumber(v, 0, &number)) return false;
         o.seed = static_cast<uint64_t>(number);
         return true;
     }},
};

} // namespace

// One string joined from adjacent literals. The defaults it quotes repeat the initial values in
// HostOptions, and the key and answer names repeat the tables in DesktopKeys and InputScript; a
// change there has to be made here too.
const char* HostOptions::usage() {
    return "usage: tovik-desktop [--window] [--audio openal|silent] [--assets DIR] [--data DIR] [--size WxH]\n"
           "                     [--frames N] [--seed N] [--shots DIR] [--shot-every N]\n"
           "                     [--draw-shots-only]\n"
           "                     [--input FILE | --autoplay [--random-input N]] [--no-draw] [--rss-at N,N...]\n"
           "                     [--timing] [--jvm | --no-jvm] [--java-calls FILE] [--sounds FILE] [--no-vsync]\n"
           "  --window         play in a desktop window (scaled down to fit a smaller display) until it is\n"
           "                   closed; frames take the time they took, except in a replay of --input.\n"
           "                   Keys in the window: left mouse button = a finger (press, drag, release);\n"
           "                   Left/Right or A/D = tilt while held; Escape or Backspace = the back key;\n"
           "                   leaving the window (focus lost, minimised) = background, coming back =\n"
           "                   foreground; closing the window quits as the quit dialog's yes does. With no\n"
           "                   display it says so and stops (SDL_VIDEODRIVER=offscreen asks for an unseen one).\n"
           "                   The game runs in the Java VM (as --jvm), and what the phone would show\n"
           "                   the player comes up as a desktop box: the game's yes/no message, a test\n"
           "                   store's purchase (no money is involved), a post, the browser; Enter\n"
           "                   chooses the first button (yes, buy, done), Escape the other\n"
           "  --no-vsync       in a window, no waiting out the 1/60 s: frames as fast as they are drawn\n"
           "  --audio openal|silent  audible sound through OpenAL (the window's default), or a silent\n"
           "                   recorder (headless default); without a sound device the host plays on silent\n"
           "  --assets DIR     the resource folder (default: the generated assets of the build)\n"
           "  --data DIR       the writable folder for the stored progress (default: ./data)\n"
           "  --size WxH       the surface in pixels (default: 640x960)\n"
           "  --frames N       frames to run, 1/60 s each (default: 600; in a window, until it is closed)\n"
           "  --seed N         seed of the random sources (default: 1)\n"
           "  --shots DIR      write a PNG of the frame into DIR every --shot-every frames\n"
           "  --shot-every N   frames between screenshots (default: 60)\n"
           "  --draw-shots-only  with --shots: draw only the frames that are shot; the others run as they\n"
           "                   would, unseen\n"
           "  --input FILE     replay timed input, one event a line: FRAME down|move|up|cancel ID X Y,\n"
           "                   FRAME tilt X Y, FRAME back, FRAME background, FRAME foreground,\n"
           "                   FRAME press|release left|right|a|d|escape|backspace, FRAME close\n"
           "                   (positions in view pixels from the top-left corner; in a window each event\n"
           "                   goes through the window as the mouse, a finger, a key or a window event would)\n"
           "  --autoplay       play by itself: start a run, steer clear of the river's objects, decline the\n"
           "                   continue offer and start again, by touches and tilt only; a run whose fish\n"
           "                   stays off the screen for 600 frames is a fault (exit status 3)\n"
           "  --random-input N with --autoplay, N extra random events per 1000 frames\n"
           "  --no-draw        run the frames without a GL context (no screenshots)\n"
           "  --rss-at N,N...  write the resident memory to stderr after these frames\n"
           "  --timing         write the frame loop's time, the peak memory, the longest frame and the 99th\n"
           "                   percentile of the frames' times to stderr at the end, the longest frame\n"
           "                   after the first frame of the start screen, the loop's time over its first\n"
           "                   minute of frames and the frames that began each start screen and each game\n"
           "  --jvm            run the game inside a Java VM, loaded by the stand-in activity as on the phone;\n"
           "                   the activity answers as the input says: FRAME store bought|failed|cancelled\n"
           "                   PRODUCT, FRAME dialog yes|no, FRAME post done|failed, FRAME tweet done,\n"
           "                   FRAME offerwall STARS (answers in a script need the VM)\n"
           "  --no-jvm         in a window, no Java VM: calls to the Java side are skipped\n"
           "  --java-calls FILE  with the VM: the activity writes each call it receives and each answer it\n"
           "                   gives to FILE, one a line\n"
           "  --sounds FILE    write each sound the game starts to FILE, one a line: FRAME effect|music NAME;\n"
           "                   a log that cannot be written to its end fails the run (exit status 1)\n";
}

// Fields change as the words are read, so after a false return the options may be partly filled
// in. A flag given twice keeps its last value, except --rss-at, which collects.
bool HostOptions::parse(int argc, char** argv, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            // Returns before the remaining words and the checks between options, so "--help
            // --bogus" still succeeds; a bad option ahead of --help is reported first.
            help = true;
            return true;
        }
        const Switch* on = nullptr;
        for (const Switch& sw : kSwitches)
            if (flag == sw.flag) on = &sw;
        if (on) {
            // The table holds a pointer to a member, which is applied here to this object.
            this->*(on->field) = on->value;
            continue;
        }
        const Valued* option = nullptr;
        for (const Valued& v : kValued)
            if (flag == v.flag) option = &v;
        if (!option) {
            *error = "unknown option " + flag;
            return false;
        }
        if (i + 1 >= argc) {
            *error = "missing value for " + flag;
            return false;
        }
        // The next word is the value whatever it looks like: "--data --timing" names a folder
        // "--timing" and turns no timing on. Advancing i keeps the loop from reading the value as
        // a flag.
        const char* value = argv[++i];
        if (!option->read(*this, value)) {
            *error = "bad value for " + flag + ": " + value;
            return false;
        }
    }
    // Also covers --random-input indirectly: its number may be given alone, but the autoplay it
    // adds events to cannot be combined with a script.
    if (autoplay && !input.empty()) {
        *error = "--input and --autoplay exclude each other";
        return false;
    }
    if (!draw && !shots.empty()) {
        *error = "--no-draw takes no screenshots";
        return false;
    }
    if (window && !draw) {
        *error = "--window draws: it takes no --no-draw";
        return false;
    }
    // Refused rather than ranked, since java() would let jvm win and ignore noJvm.
    if (jvm && noJvm) {
        *error = "--jvm and --no-jvm exclude each other";
        return false;
    }
    // java() depends on window as well as jvm and noJvm, so this has to follow the loop: in
    // "--java-calls FILE --window" the window comes later. With --window --no-jvm there is no VM,
    // and the log is refused.
    if (!javaCalls.empty() && !java()) {
        *error = "--java-calls needs the Java VM (--jvm, or a window)";
        return false;
    }
    return true;
}

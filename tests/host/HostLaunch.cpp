/*
 * Runs the host program through the shell for the tests and helps them judge what it left behind.
 * A launch collects the exit code, output and log, and several can run at once on threads. The
 * summary functions search the captured output, while the image functions load screenshots and
 * compare their pixels with colours looked up in the asset atlases. Functions that touch the saved
 * settings open the process's one store and close it again before they return.
 */
#include "tests/host/HostLaunch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <vector>

#include "game/core/GameSettings.h"
#include "runtime/engine/Store.h"
#include "tests/support/SoundStack.h"

namespace {

// A window runs the Java VM unless told otherwise.
bool runsJavaVm(const std::string& arguments) {
    // Whole words are compared, so --no-jvm is not taken for --jvm.
    std::istringstream words(arguments);
    bool jvm = false, window = false, noJvm = false;
    for (std::string w; words >> w;) {
        jvm |= w == "--jvm";
        window |= w == "--window";
        noJvm |= w == "--no-jvm";
    }
    return jvm || (window && !noJvm);
}

// The Java VM handles its own segmentation faults; a sanitizer build must let it. The leak check's tracer
// cannot stop the VM's threads, so runs with the VM are checked for leaks by their twins without it.
std::string sanitizerOptions(const std::string& arguments) {
    if (!runsJavaVm(arguments)) return "";
    const char* inherited = std::getenv("ASAN_OPTIONS");
    // Inherited options stay in front and the two added here come last, where they win over an
    // earlier setting of the same name. With halt_on_error=1 inherited, the value becomes
    // halt_on_error=1:handle_segv=0:detect_leaks=0. The space after the closing quote separates it
    // from the program's name in the command.
    const std::string kept = inherited && *inherited ? std::string(inherited) + ":" : "";
    return "ASAN_OPTIONS='" + kept + "handle_segv=0:detect_leaks=0' ";
}

} // namespace

Launch launch(const std::string& arguments, const std::string& assets) {
    // Launches on several threads share this counter, so each gets a log file of its own; the
    // process id keeps test programs running side by side apart.
    static std::atomic<int> launches{0};
    const std::string errFile = std::filesystem::temp_directory_path() /
                                ("tovik-launch-" + std::to_string(::getpid()) + "-" + std::to_string(launches++));
    // The log goes to a file so that only one pipe has to be read. The sanitizer setting stands
    // right before the program and holds for it alone, and a failed cd keeps the program from
    // starting.
    const std::string command = std::string("cd " TOVIK_SOURCE_DIR " && ") + sanitizerOptions(arguments) +
                                TOVIK_HOST_PROGRAM + " --assets " + assets + " " + arguments + " 2>" +
                                errFile;
    Launch result;
    FILE* pipe = popen(command.c_str(), "r");
    // The code is still -1 here, which tells a launch that never began from a program that exited.
    if (!pipe) return result;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
    // The output has been read to its end by now; waiting earlier could hang on a program blocked
    // by a full pipe. The wait also comes before the log is read, so the log is complete.
    const int status = pclose(pipe);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = readFile(errFile);
    std::filesystem::remove(errFile);
    return result;
}

std::vector<Launch> launchTogether(const std::vector<std::string>& arguments, const std::string& assets) {
    std::vector<std::future<Launch>> running;
    // The async policy starts a thread for each launch at once. Results are fetched in a second
    // loop, because a get in this one would run them one after another.
    for (const std::string& a : arguments) running.push_back(std::async(std::launch::async, launch, a, assets));
    std::vector<Launch> done;
    for (auto& r : running) done.push_back(r.get());
    return done;
}

long summaryValue(const std::string& out, const std::string& key) {
    const size_t at = out.find("tovik-desktop: frames=");
    if (at == std::string::npos) return -1;
    const size_t k = out.find(" " + key + "=", at);
    if (k == std::string::npos) return -1;
    // Skips the space, the key and the equals sign: for frames that is 1 + 6 + 1 = 8 characters.
    // The space in the search keeps a key from matching the end of a longer one.
    return std::atol(out.c_str() + k + key.size() + 2);
}

std::string summaryLine(const std::string& out) {
    const size_t at = out.find("tovik-desktop: frames=");
    // Without a line break the length comes out huge, and substr cuts it to the rest of the text.
    return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

std::string summaryScene(const std::string& out) {
    const size_t k = out.find("scene=");
    // The 6 is the length of "scene="; the value runs to the next space.
    return k == std::string::npos ? "" : out.substr(k + 6, out.find(' ', k) - k - 6);
}

bool loadShot(eng::Image& image, const std::string& file) {
    const std::string text = readFile(file);
    return image.loadPng(std::vector<uint8_t>(text.begin(), text.end()));
}

const uint8_t* pixelAt(eng::Image& image, int x, int y) {
    // The bounds are checked here so that callers can pass any point and hand the null on to near,
    // which counts it as no match.
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return nullptr;
    return image.pixel(x, y);
}

const uint8_t* pixelOf(eng::Image& image, const std::string& file, int x, int y) {
    return loadShot(image, file) ? pixelAt(image, x, y) : nullptr;
}

namespace {
// Blended edges of other sprites pass for a colour at one pixel, not over a patch.
bool patchNear(eng::Image& image, int x, int y, const Rgb& colour) {
    // Nine samples at offsets 0, 2 and 4 stand for the 5 x 5 patch. A patch that reaches past the
    // image fails, as its outer samples are null.
    for (int dy = 0; dy <= 4; dy += 2)
        for (int dx = 0; dx <= 4; dx += 2)
            if (!near(pixelAt(image, x + dx, y + dy), colour)) return false;
    return true;
}
} // namespace

bool showsColour(eng::Image& image, const Box& box, const Rgb& colour) {
    // Only the patch's top-left corner is kept inside the box. For 240 to 400 the last corner is
    // 396, whose patch reads up to pixel 400. A solid area 8 pixels wide and high inside the box
    // is found wherever it lies.
    for (int y = box.top; y < box.bottom; y += 4)
        for (int x = box.left; x < box.right; x += 4)
            if (patchNear(image, x, y, colour)) return true;
    return false;
}

void storeTutorialDone(const std::string& dataDir) {
    std::filesystem::create_directories(dataDir);
    // A store that does not open ends the call quietly, with nothing stored.
    if (!eng::Store::get()->open(dataDir)) return;
    GameSettings::Instance()->Tutorial = false;
    // The settings are deleted while the store is still open, so their whole use here falls
    // between open and close.
    delete GameSettings::Instance();
    deleteSoundStack();
    eng::Store::get()->close();
}

std::string inputScript(const std::string& name) { return TOVIK_SOURCE_DIR "/tests/host/input/" + name; }

std::vector<std::string> fileNames(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code given, a missing folder yields an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified. Screenshot numbers are padded with zeros, so sorting by name
    // puts them in frame order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string readFile(const std::string& path) {
    // Binary mode keeps the bytes unchanged, which the PNG files read through here depend on.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// The number of the attribute `name="..."` in the element text.
int attribute(const std::string& element, const char* name) {
    const size_t at = element.find(std::string(" ") + name + "=\"");
    // The 3 covers the space, the equals sign and the opening quote; atoi then stops at the
    // closing one. The leading space keeps a short name like h from matching the end of a longer
    // one.
    return at == std::string::npos ? -1 : std::atoi(element.c_str() + at + std::strlen(name) + 3);
}

const std::string kSpriteTag = "<sprite n=\"";

} // namespace

Rgb spriteColour(const std::string& atlas, const std::string& sprite, float fx, float fy) {
    const std::string table = readFile(std::string(TOVIK_ASSETS_DIR "/") + atlas + ".xml");
    // The .png and quote close the name, so a sprite whose name merely begins the same is not
    // taken.
    const size_t at = table.find(kSpriteTag + sprite + ".png\"");
    if (at == std::string::npos) return Rgb{};
    // Cut at the tag's end, so a missing attribute is not picked up from the next sprite.
    const std::string element = table.substr(at, table.find('>', at) - at);
    // The fraction is rounded down to a whole pixel: a cell at x 100 with width 50 and fx 0.2
    // gives 110.
    const int x = attribute(element, "x") + static_cast<int>(fx * attribute(element, "w"));
    const int y = attribute(element, "y") + static_cast<int>(fy * attribute(element, "h"));
    const size_t path = table.find("imagePath=\"");
    if (path == std::string::npos) return Rgb{};
    const size_t begin = path + 11;
    return imageColour(table.substr(begin, table.find('"', begin) - begin), x, y);
}

std::vector<std::string> spriteNames(const std::string& atlas, const std::string& prefix) {
    const std::string table = readFile(std::string(TOVIK_ASSETS_DIR "/") + atlas + ".xml");
    std::vector<std::string> names;
    for (size_t at = table.find(kSpriteTag + prefix); at != std::string::npos;
         at = table.find(kSpriteTag + prefix, at + 1)) {
        const size_t begin = at + kSpriteTag.size();
        const std::string file = table.substr(begin, table.find('"', begin) - begin);
        // Without the extension the names can be passed straight to spriteColour.
        names.push_back(file.substr(0, file.rfind(".png")));
    }
    return names;
}

Rgb imageColour(const std::string& file, int x, int y) {
    eng::Image image;
    const uint8_t* p = pixelOf(image, std::string(TOVIK_ASSETS_DIR "/") + file, x, y);
    // The channels are copied out because the image ends with this function.
    return p ? Rgb{p[0], p[1], p[2]} : Rgb{};
}

Rgb halved(Rgb colour) {
    // Whole-number division rounds down, so 255 becomes 127.
    for (uint8_t& v : colour) v = static_cast<uint8_t>(v / 2);
    return colour;
}

bool near(const uint8_t* pixel, const Rgb& colour, int tolerance) {
    if (!pixel) return false;
    for (int i = 0; i < 3; ++i)
        if (std::abs(pixel[i] - colour[i]) > tolerance) return false;
    return true;
}

std::map<std::string, int> storedInts(const std::string& data, const std::vector<std::string>& keys) {
    // The store is one for the process: launches watched side by side read it in turn.
    static std::mutex one;
    const std::lock_guard<std::mutex> turn(one);
    std::map<std::string, int> values;
    eng::Store* store = eng::Store::get();
    // An unopened store gives an empty map, without even the -1 entries.
    if (!store->open(data)) return values;
    for (const std::string& key : keys) values[key] = store->getInt(key, -1);
    store->close();
    return values;
}

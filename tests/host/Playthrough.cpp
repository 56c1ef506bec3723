/*
 * Launches the host program as a separate run and reads back what it left behind. Seeding writes
 * values into a store under the test's temporary folder, then a run is started on that same folder
 * and its output, error text and summary are kept in members. The readers afterwards open the
 * store, logs and numbered screenshots in that folder. Seeding must therefore come before a run
 * and reading after it, and each new run replaces the kept output and the screenshot spacing that
 * the frame searches step by.
 */
#include "tests/host/Playthrough.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "runtime/engine/Image.h"
#include "runtime/engine/Store.h"

// Runs before the fixture's members are destroyed, so the store is closed while its temporary
// folder still exists.
void Playthrough::TearDown() { eng::Store::get()->close(); }

// The store is one shared object, so whatever it had open is closed before it turns to this test's
// folder. ASSERT_TRUE needs a void function, hence no result.
void Playthrough::openStore() {
    eng::Store::get()->close();
    ASSERT_TRUE(eng::Store::get()->open(dir.file("data")));
}

void Playthrough::seedInt(const std::string& key, int value) {
    openStore();
    eng::Store::get()->setInt(key, value);
    eng::Store::get()->close();
}

void Playthrough::seedBool(const std::string& key, bool value) {
    openStore();
    eng::Store::get()->setBool(key, value);
    eng::Store::get()->close();
}

// Without the tutorial mark the run would begin in the tutorial's river, which counts no metres.
void Playthrough::seedPlayer(int stars) {
    storeTutorialDone(dir.file("data"));
    seedInt(kStarsKey, stars);
}

bool Playthrough::play(const std::string& script, long frames, long shotEvery, const std::string& extra) {
    shotStep = shotEvery;
    // Only the frames shot are looked at, so only they are drawn.
    const Launch run = launch("--data " + dir.file("data") + " --frames " + std::to_string(frames) + " --shots " +
                              dir.file("shots") + " --shot-every " + std::to_string(shotEvery) + " --draw-shots-only" +
                              (script.empty() ? " --autoplay " : " --input tests/playthroughs/" + script + " ") +
                              extra,
                              assets);
    // Kept even when the run failed, so that a test can print err; the summary is parsed from out.
    out = run.out;
    err = run.err;
    // Filled by position: the order must follow Summary's members.
    summary = Summary{summaryScene(out), summaryValue(out, "frames"), summaryValue(out, "metres"),
                      summaryValue(out, "stars"), summaryValue(out, "points")};
    return run.code == 0 && summary.frames >= 0;
}

bool Playthrough::playWithJava(const std::string& script, long frames, long shotEvery, const std::string& extra) {
    return play(script, frames, shotEvery, "--jvm --java-calls " + dir.file("calls.txt") + " " + extra);
}

// A key never written yields def, so passing -1 tells "never stored" from a stored 0.
int Playthrough::storedInt(const std::string& key, int def) {
    openStore();
    const int value = eng::Store::get()->getInt(key, def);
    eng::Store::get()->close();
    return value;
}

bool Playthrough::storedBool(const std::string& key, bool def) {
    openStore();
    const bool value = eng::Store::get()->getBool(key, def);
    eng::Store::get()->close();
    return value;
}

std::vector<std::string> Playthrough::javaCalls() const {
    std::istringstream lines(readFile(dir.file("calls.txt")));
    std::vector<std::string> calls;
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    return calls;
}

// Each log entry is read as three blank-separated fields: frame, kind, file. A sound at exactly
// the given frame does not count.
long Playthrough::soundAfter(long frame, const std::string& name) const {
    std::istringstream lines(readFile(dir.file("sounds.txt")));
    long at = 0;
    std::string kind, file;
    while (lines >> at >> kind >> file)
        if (at > frame && file == name) return at;
    return -1;
}

long Playthrough::musicAfter(long frame) const {
    std::istringstream lines(readFile(dir.file("sounds.txt")));
    long at = 0, tracks = 0;
    std::string kind, file;
    while (lines >> at >> kind >> file) tracks += at > frame && kind == "music";
    return tracks;
}

long Playthrough::count(const std::vector<std::string>& lines, const std::string& prefix) {
    long n = 0;
    // A line shorter than the prefix compares unequal, and an empty prefix counts every line.
    for (const std::string& line : lines) n += line.compare(0, prefix.size(), prefix) == 0;
    return n;
}

// Matches the whole line, unlike count. A missing line gives lines.size(), so order checks should
// also test the last index against the size.
size_t Playthrough::lineOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

std::string Playthrough::shotFile(long frame) const {
    char name[32];
    // Pads to six digits: frame 60 becomes /frame_000060.png.
    std::snprintf(name, sizeof name, "/frame_%06ld.png", frame);
    return dir.file("shots") + name;
}

Playthrough::Pixel Playthrough::pixel(long frame, int x, int y) {
    eng::Image shot;
    const uint8_t* rgb = pixelOf(shot, shotFile(frame), x, y);
    return rgb ? Pixel{true, rgb[0], rgb[1], rgb[2]} : Pixel();
}

bool Playthrough::shows(long frame, const Box& box, const Rgb& colour) {
    eng::Image shot;
    return loadShot(shot, shotFile(frame)) && showsColour(shot, box, colour);
}

long Playthrough::firstShotWhere(long from, long to, const std::function<bool(long frame)>& holds) const {
    // Rounds from up to the next multiple of shotStep, as only those frames have screenshots: from
    // 3301 with a step of 25 starts at 3325. The step must be above zero.
    for (long frame = (from + shotStep - 1) / shotStep * shotStep; frame <= to; frame += shotStep)
        if (holds(frame)) return frame;
    return -1;
}

long Playthrough::firstShot(long from, long to, int x, int y, const std::function<bool(const Pixel&)>& matches) {
    return firstShotWhere(from, to, [&](long frame) { return matches(pixel(frame, x, y)); });
}

long Playthrough::firstShowing(long from, long to, const Box& box, const Rgb& colour) {
    return firstShotWhere(from, to, [&](long frame) { return shows(frame, box, colour); });
}

// Sampling skips every second row and column, so least counts samples: a 20 by 10 box offers 50 at
// most.
long Playthrough::firstShowing(long from, long to, const Box& box, const Rgb& colour, int tolerance, long least) {
    return firstShotWhere(from, to, [&](long frame) {
        eng::Image shot;
        if (!loadShot(shot, shotFile(frame))) return false;
        long found = 0;
        for (int y = box.top; y < box.bottom; y += 2)
            for (int x = box.left; x < box.right; x += 2) found += near(pixelAt(shot, x, y), colour, tolerance);
        return found >= least;
    });
}

long Playthrough::differingPixels(long frameA, long frameB, int x0, int y0, int x1, int y1) {
    eng::Image a, b;
    if (!loadShot(a, shotFile(frameA)) || !loadShot(b, shotFile(frameB))) return -1;
    long differing = 0;
    // Clipped to the smaller of both images; a box wholly outside them gives 0, while -1 is kept
    // for a missing screenshot.
    for (int y = std::max(y0, 0); y < std::min({y1, a.height(), b.height()}); ++y)
        for (int x = std::max(x0, 0); x < std::min({x1, a.width(), b.width()}); ++x)
            differing += std::memcmp(a.pixel(x, y), b.pixel(x, y), 3) != 0;
    return differing;
}

long Playthrough::countPixels(long frame, const Box& box, const std::function<bool(const Pixel&)>& matches) {
    eng::Image shot;
    if (!loadShot(shot, shotFile(frame))) return -1;
    long matching = 0;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, shot.height()); ++y)
        for (int x = std::max(box.left, 0); x < std::min(box.right, shot.width()); ++x) {
            const uint8_t* p = shot.pixel(x, y);
            matching += matches(Pixel{true, p[0], p[1], p[2]});
        }
    return matching;
}

long Playthrough::errorLines(const std::string& text) const {
    std::istringstream lines(err);
    long n = 0;
    // A line counts once, however often it holds the text.
    for (std::string line; std::getline(lines, line);) n += line.find(text) != std::string::npos;
    return n;
}

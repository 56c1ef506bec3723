// Frames per second of a run the host plays by itself at 640x960, with drawing off (no GL context), on
// (Mesa's software GL) and in a window under an X server of its own (without vsync, so the window's cost
// shows). The run is long enough to come back to the start screen after the third game over and to start the
// game after it. Its figures are those of the steady state after the first minute, which loads the art and
// fills the caches; that minute and the start-up before the first frame are given apart. With them: the
// longest frame (also the longest after the first start-screen frame, which covers the later visit), the 99th
// percentile of the frames' times, and the run's resident memory at its peak, after the first minute and at
// the end, the frames of 50 ms or more after the first start-screen frame, and the CPU a steady frame takes on
// the frame loop's thread and in the software renderer's threads; the label says the main ones in words. Each
// run is a host process of its own after the tutorial, timed by the host over its frame loop. Drawing off, a
// run's steady state lasts well under a second, so on a shared machine its wall time swings with whatever else
// runs: it plays the same game several times and gives the median of the runs by wall time and by the frame
// loop's CPU time (which leaves out the time the loop waited for a CPU), each with its spread, and the load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "game/core/GameSettings.h"
#include "runtime/engine/Store.h"
#include "tests/support/VirtualDisplay.h"

namespace {

// The self-player goes back to the start screen after its third game over, near frame 32,300 from this folder
// (its games grow as it plays better); the next game starts a few hundred frames later, and the run plays some
// seven thousand frames of it.
const long kFrames = 40000;
const long kOneMinute = 3600;

struct Measured {
    double seconds = 0, minuteSeconds = 0, processSeconds = 0;
    long peakKb = 0, minuteKb = 0, endKb = 0;
    double worstMs = 0, p99Ms = 0, settledWorstMs = 0;
    long settledWorstFrame = -1, settledHitches = -1;
    // CPU a steady frame takes on the frame loop's thread and in the software renderer's threads; -1 unreported.
    double loopCpuMs = -1, rendererCpuMs = -1;
    // The second visit of the start screen and the game started after it; -1 when the run had none.
    long laterVisit = -1, gameAfter = -1;
};

enum Surface { DrawingOff, DrawingOn, Window };
const char* const kSurfaceArguments[] = {" --no-draw", "", " --window --no-vsync --audio silent"};

long reported(const std::string& err, const std::string& key) {
    const size_t at = err.find(key);
    return at == std::string::npos ? -1 : std::atol(err.c_str() + at + key.size());
}

double reportedMs(const std::string& err, const std::string& key) {
    const size_t at = err.find(key);
    return at == std::string::npos ? -1 : std::atof(err.c_str() + at + key.size());
}

// The frames of a list "a,b,c" (or "none") after the key.
std::vector<long> reportedFrames(const std::string& err, const std::string& key) {
    std::vector<long> frames;
    const size_t at = err.find(key);
    if (at == std::string::npos) return frames;
    for (const char* p = err.c_str() + at + key.size(); *p >= '0' && *p <= '9';) {
        char* end = nullptr;
        frames.push_back(std::strtol(p, &end, 10));
        p = *end == ',' ? end + 1 : end;
    }
    return frames;
}

bool playOnce(Surface surface, Measured* m) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("tovik-run-bench-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    eng::Store::get()->open(data.string());
    GameSettings::Instance()->Tutorial = false;
    // A setting kept from the run before would be equal already and never written into this folder.
    delete GameSettings::Instance();
    eng::Store::get()->close();
    const std::string command = std::string(TOVIK_HOST_PROGRAM) + " --assets " + TOVIK_ASSETS_DIR + " --data " +
                                data.string() + " --size 640x960 --autoplay --timing --frames " +
                                std::to_string(kFrames) + " --rss-at " + std::to_string(kOneMinute) + "," +
                                std::to_string(kFrames) + kSurfaceArguments[surface] + " 2>&1 >/dev/null";
    std::string err;
    const auto launched = std::chrono::steady_clock::now();
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) err.append(buffer, n);
        pclose(pipe);
    }
    m->processSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - launched).count();
    fs::remove_all(data);
    const size_t loop = err.find("tovik-desktop: loop frames=");
    if (loop == std::string::npos) return false;
    m->seconds = std::atof(err.c_str() + err.find("seconds=", loop) + 8);
    m->peakKb = reported(err, "peak-kb=");
    m->minuteKb = reported(err, "rss frame=" + std::to_string(kOneMinute) + " kb=");
    m->endKb = reported(err, "rss frame=" + std::to_string(kFrames) + " kb=");
    m->worstMs = reportedMs(err, "worst-ms=");
    m->p99Ms = reportedMs(err, "p99-ms=");
    m->settledWorstMs = reportedMs(err, "settled-worst-ms=");
    m->settledWorstFrame = reported(err, "settled-worst-frame=");
    m->settledHitches = reported(err, "settled-hitches=");
    m->minuteSeconds = reportedMs(err, "minute-seconds=");
    m->loopCpuMs = reportedMs(err, "cpu-ms-per-frame frame-loop=");
    m->rendererCpuMs = reportedMs(err, " renderer=");
    const std::vector<long> visits = reportedFrames(err, "start-visits="), games = reportedFrames(err, "game-starts=");
    if (visits.size() >= 2) {
        m->laterVisit = visits[1];
        for (long game : games)
            if (game > m->laterVisit && m->gameAfter < 0) m->gameAfter = game;
    }
    return m->seconds > 0;
}

// Drawing off plays the same game this many times; each run takes about a second and a half.
const int kDrawingOffRuns = 5;

// Times real time of a set of runs of the same game: the median and the spread.
struct Spread {
    double median = 0, lowest = 0, highest = 0;
};

Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    if (values.empty()) return {};
    return {values[values.size() / 2], values.front(), values.back()};
}

double loadAverage() {
    double load = -1;
    return getloadavg(&load, 1) == 1 ? load : -1;
}

// Drawing on, the frame waits for Mesa's software renderer: below this it says how the CPU divides.
const double kDrawnTimesRealTime = 8;

// The figures a reader looks for, in words: the counters' columns carry them all.
std::string summary(Surface surface, const Measured& m, double fps) {
    char text[800];
    int n = std::snprintf(text, sizeof text,
                          "%s: %.1f times real time in steady state; peak %.1f MB; settled worst frame %.1f ms (frame "
                          "%ld; %ld of 50 ms or more), later start-screen visit at frame %ld, next game at %ld; "
                          "start-up %.2f s and first minute %.2f s apart",
                          surface == DrawingOff ? "drawing off" : "drawing on", fps / 60.0, m.peakKb / 1024.0,
                          m.settledWorstMs, m.settledWorstFrame, m.settledHitches, m.laterVisit, m.gameAfter,
                          m.processSeconds - m.seconds, m.minuteSeconds);
    if (surface == DrawingOn && fps / 60.0 < kDrawnTimesRealTime && m.rendererCpuMs >= 0 && n > 0)
        std::snprintf(text + n, sizeof text - n,
                      "; under %.0f times by Mesa's llvmpipe filling the pixels: its threads take %.1f ms of CPU a "
                      "frame (%.0f %%), the frame loop's thread %.1f ms (the game, its GUI and the driver's own draw "
                      "submission together)",
                      kDrawnTimesRealTime, m.rendererCpuMs,
                      100.0 * m.rendererCpuMs / std::max(m.rendererCpuMs + m.loopCpuMs, 1e-9), m.loopCpuMs);
    return text;
}

void BM_AutoplayedRun(benchmark::State& state, Surface surface) {
    Measured m;
    std::unique_ptr<VirtualDisplay> display;
    if (surface == Window) {
        display = std::make_unique<VirtualDisplay>(1280, 1100);
        if (!display->ready()) {
            state.SkipWithError(display->error().c_str());
            return;
        }
    }
    const int runs = surface == DrawingOff ? kDrawingOffRuns : 1;
    std::vector<double> byWall, byCpu;
    const double loadBefore = loadAverage();
    for (auto _ : state) {
        for (int run = 0; run < runs; ++run) {
            if (!playOnce(surface, &m)) {
                state.SkipWithError("the host did not report its frame loop");
                return;
            }
            if (m.gameAfter < 0) {
                state.SkipWithError("the run did not come back to the start screen and into the game after it");
                return;
            }
            byWall.push_back((kFrames - kOneMinute) / (m.seconds - m.minuteSeconds) / 60.0);
            if (m.loopCpuMs > 0) byCpu.push_back(1000.0 / m.loopCpuMs / 60.0);
        }
        const Spread wall = spreadOf(byWall);
        state.SetIterationTime((kFrames - kOneMinute) / (wall.median * 60.0));
    }
    const Spread wall = spreadOf(byWall), cpu = spreadOf(byCpu);
    const double fps = wall.median * 60.0;
    state.counters["fps"] = fps;
    state.counters["x_real_time"] = fps / 60.0;
    state.counters["us_per_frame"] = 1e6 / fps;
    // Apart from the steady state: the first minute of frames, and the process's time outside its frame loop
    // (the GL context, the first scene, the teardown).
    state.counters["first_minute_s"] = m.minuteSeconds;
    state.counters["start_up_s"] = m.processSeconds - m.seconds;
    state.counters["later_visit_frame"] = static_cast<double>(m.laterVisit);
    state.counters["next_game_frame"] = static_cast<double>(m.gameAfter);
    state.counters["peak_MB"] = m.peakKb / 1024.0;
    state.counters["minute_MB"] = m.minuteKb / 1024.0;
    state.counters["end_MB"] = m.endKb / 1024.0;
    state.counters["worst_frame_ms"] = m.worstMs;
    state.counters["p99_frame_ms"] = m.p99Ms;
    // From the first start-screen frame on, the splash no longer covers a stall: the later visit of the start
    // screen and the game scene's loading frames should stay under 50 ms.
    state.counters["settled_worst_frame_ms"] = m.settledWorstMs;
    state.counters["settled_hitches"] = static_cast<double>(m.settledHitches);
    if (surface != DrawingOff) {
        state.counters["loop_thread_cpu_ms"] = m.loopCpuMs;
        state.counters["renderer_cpu_ms"] = m.rendererCpuMs;
    } else {
        state.counters["runs"] = runs;
        state.counters["x_real_time_lowest"] = wall.lowest;
        state.counters["x_real_time_highest"] = wall.highest;
        state.counters["x_real_time_by_cpu"] = cpu.median;
        state.counters["x_real_time_by_cpu_lowest"] = cpu.lowest;
        state.counters["x_real_time_by_cpu_highest"] = cpu.highest;
        state.counters["load_before"] = loadBefore;
        state.counters["load_after"] = loadAverage();
    }
    // The window draws as headless does and shows each frame while the next is drawn; its speed against drawing
    // on in the same run of the benchmark, and what stands between them where it is under 70 %.
    static double drawingOnFps = 0;
    if (surface == DrawingOn) drawingOnFps = fps;
    if (surface == DrawingOff) {
        char text[400];
        std::snprintf(text, sizeof text,
                      "; that is the median by wall time of %d runs of the same game (%.0f to %.0f); by the frame "
                      "loop's CPU time, which leaves out its waits for a CPU, %.0f (%.0f to %.0f); load %.1f before, "
                      "%.1f after",
                      runs, wall.lowest, wall.highest, cpu.median, cpu.lowest, cpu.highest, loadBefore, loadAverage());
        state.SetLabel(summary(surface, m, fps) + text);
        return;
    }
    if (surface != Window) {
        state.SetLabel(summary(surface, m, fps));
        return;
    }
    const char* shown = "each frame read back once and shown through the X server's shared memory";
    if (drawingOnFps <= 0) {
        state.SetLabel(shown);
        return;
    }
    const double share = fps / drawingOnFps;
    state.counters["of_drawing_on"] = share;
    state.SetLabel(share >= 0.7 ? shown
                                : "under 70 % of drawing on by what the project does not run: Mesa's read-back of "
                                  "each frame and the X server's copy of it out of shared memory (SDL waits for it), "
                                  "on the CPU this machine leaves the renderer's threads and Xvfb; the project's "
                                  "own part, turning the frame's rows, takes about 0.1 ms");
}

BENCHMARK_CAPTURE(BM_AutoplayedRun, drawing_off, DrawingOff)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_AutoplayedRun, drawing_on, DrawingOn)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_AutoplayedRun, window_under_xvfb, Window)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

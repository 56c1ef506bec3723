// Frames per second of a run the host plays by itself at 640x960, with drawing off (no GL context), on
// (Mesa's software GL) and in a window under an X server of its own (without vsync, so the window's cost
// shows), with the longest frame (also the longest after the first start-screen frame) and the 99th
// percentile of the frames' times, and the run's resident memory: at its peak, after the first minute of
// play and at the end. Each run is a host process of its
// own after the tutorial, timed by the host over its frame loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "game/core/GameSettings.h"
#include "runtime/engine/Store.h"
#include "tests/support/VirtualDisplay.h"

namespace {

const long kFrames = 6000;
const long kOneMinute = 3600;

struct Measured {
    double seconds = 0;
    long peakKb = 0, minuteKb = 0, endKb = 0;
    double worstMs = 0, p99Ms = 0, settledWorstMs = 0;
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

bool playOnce(Surface surface, Measured* m) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("tovik-run-bench-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    eng::Store::get()->open(data.string());
    GameSettings::Instance()->Tutorial = false;
    eng::Store::get()->close();
    const std::string command = std::string(TOVIK_HOST_PROGRAM) + " --assets " + TOVIK_ASSETS_DIR + " --data " +
                                data.string() + " --size 640x960 --autoplay --timing --frames " +
                                std::to_string(kFrames) + " --rss-at " + std::to_string(kOneMinute) + "," +
                                std::to_string(kFrames) + kSurfaceArguments[surface] + " 2>&1 >/dev/null";
    std::string err;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) err.append(buffer, n);
        pclose(pipe);
    }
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
    return m->seconds > 0;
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
    for (auto _ : state) {
        if (!playOnce(surface, &m)) {
            state.SkipWithError("the host did not report its frame loop");
            return;
        }
        state.SetIterationTime(m.seconds);
    }
    const double fps = kFrames / m.seconds;
    state.counters["fps"] = fps;
    state.counters["x_real_time"] = fps / 60.0;
    state.counters["us_per_frame"] = 1e6 / fps;
    state.counters["peak_MB"] = m.peakKb / 1024.0;
    state.counters["minute_MB"] = m.minuteKb / 1024.0;
    state.counters["end_MB"] = m.endKb / 1024.0;
    state.counters["worst_frame_ms"] = m.worstMs;
    state.counters["p99_frame_ms"] = m.p99Ms;
    // From the first start-screen frame on, the splash no longer covers a stall: the game scene's loading
    // frames should stay under 50 ms.
    state.counters["settled_worst_frame_ms"] = m.settledWorstMs;
}

BENCHMARK_CAPTURE(BM_AutoplayedRun, drawing_off, DrawingOff)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_AutoplayedRun, drawing_on, DrawingOn)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_AutoplayedRun, window_under_xvfb, Window)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

// Frames per second of a run the host plays by itself at 640x960, with drawing off (no GL context) and on
// (Mesa's software GL), and the run's resident memory: at its peak, after the first minute of play and at
// the end. Each run is a host process of its own after the tutorial, timed by the host over its frame loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "game/core/GameSettings.h"
#include "runtime/engine/Store.h"

namespace {

const long kFrames = 6000;
const long kOneMinute = 3600;

struct Measured {
    double seconds = 0;
    long peakKb = 0, minuteKb = 0, endKb = 0;
};

long reported(const std::string& err, const std::string& key) {
    const size_t at = err.find(key);
    return at == std::string::npos ? -1 : std::atol(err.c_str() + at + key.size());
}

bool playOnce(bool draw, Measured* m) {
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
                                std::to_string(kFrames) + (draw ? "" : " --no-draw") + " 2>&1 >/dev/null";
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
    return m->seconds > 0;
}

void BM_AutoplayedRun(benchmark::State& state, bool draw) {
    Measured m;
    for (auto _ : state) {
        if (!playOnce(draw, &m)) {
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
}

BENCHMARK_CAPTURE(BM_AutoplayedRun, drawing_off, false)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_AutoplayedRun, drawing_on, true)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

// Time of one store set (written at once) and one read, in a fresh store of a temporary folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/engine/Store.h"

namespace {

// A store opened in its own temporary folder, removed afterwards.
class TempStore {
public:
    TempStore() {
        // mkdtemp fills in the X's in place, so it needs a writable string. If it fails, dir stays
        // empty and the store is not opened.
        std::string pattern = (std::filesystem::temp_directory_path() / "tovik-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
        opened = !dir.empty() && eng::Store::get()->open(dir);
    }
    ~TempStore() {
        // The store goes before its folder is removed.
        delete eng::Store::get();
        // With an error code, remove_all reports a failed removal there and does not throw it out
        // of the destructor.
        std::error_code ignored;
        if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
    }
    bool ready() const { return opened; }

private:
    std::string dir;
    bool opened = false;
};

void BM_StoreSetInt(benchmark::State& state) {
    TempStore temp;
    if (!temp.ready()) return state.SkipWithError("the store did not open");
    eng::Store* store = eng::Store::get();
    int value = 0;
    // Counts up, so no set repeats the value already stored.
    for (auto _ : state) store->setInt("IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER", ++value);
}

void BM_StoreGetInt(benchmark::State& state) {
    TempStore temp;
    if (!temp.ready()) return state.SkipWithError("the store did not open");
    eng::Store* store = eng::Store::get();
    for (int i = 0; i < 200; ++i) store->setInt("key" + std::to_string(i), i);
    // Built outside the loop to keep string construction out of the timing; the key exists and
    // holds 100, so the -1 default is not what gets measured.
    const std::string key = "key100";
    for (auto _ : state) benchmark::DoNotOptimize(store->getInt(key, -1));
}

BENCHMARK(BM_StoreSetInt)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_StoreGetInt)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

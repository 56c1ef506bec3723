#include "tests/host/HostLaunch.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "game/core/GameSettings.h"
#include "runtime/engine/Store.h"
#include "tests/support/SoundStack.h"

HostLaunch HostLaunch::run(const std::string& arguments) {
    static std::atomic<int> launches{0};
    const std::string errFile = std::filesystem::temp_directory_path() /
                                ("tovik-launch-" + std::to_string(::getpid()) + "-" + std::to_string(launches++));
    const std::string command = std::string(TOVIK_HOST_PROGRAM) + " --assets " + TOVIK_ASSETS_DIR + " " + arguments +
                                " 2>" + errFile;
    HostLaunch result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
    const int status = pclose(pipe);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream err;
    err << std::ifstream(errFile).rdbuf();
    result.err = err.str();
    std::filesystem::remove(errFile);
    return result;
}

std::vector<HostLaunch> HostLaunch::runTogether(const std::vector<std::string>& arguments) {
    std::vector<std::future<HostLaunch>> running;
    for (const std::string& a : arguments) running.push_back(std::async(std::launch::async, run, a));
    std::vector<HostLaunch> done;
    for (auto& r : running) done.push_back(r.get());
    return done;
}

long HostLaunch::summary(const std::string& key) const {
    const size_t at = out.find("tovik-desktop: frames=");
    if (at == std::string::npos) return -1;
    const size_t k = out.find(key + "=", at);
    if (k == std::string::npos) return -1;
    return std::atol(out.c_str() + k + key.size() + 1);
}

std::string HostLaunch::summaryLine() const {
    const size_t at = out.find("tovik-desktop: frames=");
    return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

std::string HostLaunch::scene() const {
    const size_t k = out.find("scene=");
    return k == std::string::npos ? "" : out.substr(k + 6, out.find(' ', k) - k - 6);
}

void storeTutorialDone(const std::string& data) {
    std::filesystem::create_directories(data);
    eng::Store::get()->open(data);
    GameSettings::Instance()->Tutorial = false;
    delete GameSettings::Instance();
    deleteSoundStack();
    eng::Store::get()->close();
}

std::map<std::string, int> storedInts(const std::string& data, const std::vector<std::string>& keys) {
    // The store is one for the process: launches watched side by side read it in turn.
    static std::mutex one;
    const std::lock_guard<std::mutex> turn(one);
    std::map<std::string, int> values;
    eng::Store* store = eng::Store::get();
    if (!store->open(data)) return values;
    for (const std::string& key : keys) values[key] = store->getInt(key, -1);
    store->close();
    return values;
}

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/host/HostLaunch.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Records, the star balance and the inventory: what a kill must never take back.
const std::vector<std::string> kKept = {
    "StatsDIVODUVIV_SINGLESESSION_HIGESTSCORE", "StatsDIVODUVIV_SINGLESESSION_LONGESTCHASE",
    "StatsDIVODUVIV_LIFETIME_NUMGAMES",         "StatsDIVODUVIV_LIFETIME_TOTALDIST",
    "StatsDIVODUVIV_LIFETIME_TOTALSTARS",       "IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER",
    "InventoryDIVODUVIV_INVENTORYSIT_7",        "InventoryDIVODUVIV_INVENTORYSIT_10",
};
const char kStars[] = "IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER";
const int kLanes = 6;
const int kRounds = 9;

// Starts the host playing by itself in the folder; its process id, or -1.
pid_t startKillable(const std::string& data) {
    const std::string program = TOVIK_HOST_PROGRAM;
    const pid_t pid = fork();
    if (pid != 0) return pid;
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    // More frames than the slowest kill leaves it: menus run fast without drawing.
    execl(program.c_str(), program.c_str(), "--assets", kTestRiver, "--data", data.c_str(), "--frames",
          "10000000", "--no-draw", "--autoplay", static_cast<char*>(nullptr));
    _exit(127);
}

bool killedBySignal(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Killed at random moments (the splash, a run, a game over, the pages), the progress a player has made
// stays; the launch after the last kill starts and plays as any other. The folders are killed side by
// side, one launch each a round.
TEST(KillTest, ProgressSurvivesKillsAndTheNextLaunchStartsCleanly) {
    TempDir dir;
    std::vector<std::string> folders, firstPlays;
    for (int lane = 0; lane < kLanes; ++lane) {
        folders.push_back(dir.file("lane" + std::to_string(lane)));
        storeTutorialDone(folders.back());
        firstPlays.push_back("--data " + folders.back() + " --frames 30000 --no-draw --autoplay");
    }
    // Some progress first, played to the end, for the kills to threaten: long enough for a run to end, as the
    // self-player may live through most of the test river.
    for (const Launch& played : launchTogether(firstPlays)) ASSERT_EQ(played.code, 0) << played.err;
    std::vector<std::map<std::string, int>> before;
    for (const std::string& folder : folders) {
        before.push_back(storedInts(folder, kKept));
        ASSERT_GT(before.back().at("StatsDIVODUVIV_LIFETIME_NUMGAMES"), 0) << "no run ended in " << folder;
    }
    std::mt19937 random(35);
    // From before the splash ends to well into the second run.
    std::uniform_int_distribution<int> delayMs(20, 2200);
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::pair<int, int>> killAt; // ms, lane
        std::vector<pid_t> pids;
        for (int lane = 0; lane < kLanes; ++lane) {
            pids.push_back(startKillable(folders[lane]));
            ASSERT_GT(pids.back(), 0);
            killAt.push_back({delayMs(random), lane});
        }
        std::sort(killAt.begin(), killAt.end());
        const auto start = std::chrono::steady_clock::now();
        for (const auto& [ms, lane] : killAt) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(ms));
            EXPECT_TRUE(killedBySignal(pids[lane])) << "the host in lane " << lane << " ended before its kill";
        }
        for (const auto& [ms, lane] : killAt) {
            const std::map<std::string, int> after = storedInts(folders[lane], kKept);
            // The self-player spends stars on the shop's upgrades: the balance may fall only as the inventory grows.
            bool bought = false;
            for (const std::string& key : kKept)
                bought = bought || (key.rfind("Inventory", 0) == 0 && after.at(key) > before[lane].at(key));
            for (const std::string& key : kKept) {
                if (bought && key == kStars) continue;
                EXPECT_GE(after.at(key), before[lane].at(key)) << key << " after a kill at " << ms << " ms";
            }
            before[lane] = after;
        }
    }
    for (const std::string& folder : folders)
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();
    const Launch next = launch("--data " + folders[0] + " --frames 900 --no-draw --autoplay");
    EXPECT_EQ(next.code, 0);
    EXPECT_EQ(summaryScene(next.out), "game") << next.out;
    EXPECT_EQ(next.err.find("Store:"), std::string::npos) << next.err;
}

} // namespace

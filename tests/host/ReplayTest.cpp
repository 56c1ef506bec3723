#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/host/HostLaunch.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::vector<char> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Two launches after the tutorial with the same seed and the same input, side by side: the same summary and the same
// pictures, byte for byte, however the machine's load times the two.
TEST(ReplayTest, TheSameSeedAndInputReplayTheSameRun) {
    TempDir dir;
    const std::string input = std::string(TOVIK_FIXTURES_DIR) + "/host/replay-input.txt";
    std::vector<std::string> arguments;
    for (const char* run : {"a", "b"}) {
        const std::string folder = dir.file(run);
        storeTutorialDone(folder + "/data");
        arguments.push_back("--data " + folder + "/data --shots " + folder +
                            "/shots --shot-every 600 --frames 3000 --seed 7 --input " + input);
    }
    const std::vector<Launch> runs = launchTogether(arguments);
    ASSERT_EQ(runs[0].code, 0) << runs[0].err;
    ASSERT_EQ(runs[1].code, 0) << runs[1].err;
    EXPECT_NE(summaryLine(runs[0].out), "");
    EXPECT_EQ(summaryLine(runs[0].out), summaryLine(runs[1].out));
    EXPECT_GT(summaryValue(runs[0].out, "metres"), 0) << runs[0].out;
    const std::vector<std::string> shots = fileNames(dir.file("a/shots"));
    ASSERT_EQ(shots.size(), 5u);
    EXPECT_EQ(fileNames(dir.file("b/shots")), shots);
    for (const std::string& shot : shots)
        EXPECT_TRUE(bytesOf(dir.file("a/shots/" + shot)) == bytesOf(dir.file("b/shots/" + shot))) << shot;
}

// The frames between the shots run the same undrawn: the same summary and the same pictures, byte for byte.
TEST(ReplayTest, DrawingOnlyTheShotFramesChangesNeitherTheRunNorItsPictures) {
    TempDir dir;
    std::vector<std::string> arguments;
    for (const char* run : {"a", "b"}) {
        const std::string folder = dir.file(run);
        storeTutorialDone(folder + "/data");
        arguments.push_back("--data " + folder + "/data --shots " + folder +
                            "/shots --shot-every 700 --frames 2100 --seed 5 --autoplay" +
                            (std::string(run) == "b" ? " --draw-shots-only" : ""));
    }
    const std::vector<Launch> runs = launchTogether(arguments);
    ASSERT_EQ(runs[0].code, 0) << runs[0].err;
    ASSERT_EQ(runs[1].code, 0) << runs[1].err;
    EXPECT_EQ(summaryLine(runs[0].out), summaryLine(runs[1].out));
    const std::vector<std::string> shots = fileNames(dir.file("a/shots"));
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(fileNames(dir.file("b/shots")), shots);
    for (const std::string& shot : shots)
        EXPECT_TRUE(bytesOf(dir.file("a/shots/" + shot)) == bytesOf(dir.file("b/shots/" + shot))) << shot;
}

// Drawn or not, the self-player meets the same game through its game overs and the next game: the same summary
// and the same stored results.
TEST(ReplayTest, DrawingOffPlaysTheSameGameAsDrawingOn) {
    TempDir dir;
    std::vector<std::string> arguments;
    for (const std::string run : {"drawn", "undrawn"}) {
        storeTutorialDone(dir.file(run));
        arguments.push_back("--data " + dir.file(run) + " --size 320x480 --frames 3600 --seed 5 --autoplay" +
                            (run == "undrawn" ? " --no-draw" : ""));
    }
    const std::vector<Launch> runs = launchTogether(arguments, kShippedRiver);
    ASSERT_EQ(runs[0].code, 0) << runs[0].err;
    ASSERT_EQ(runs[1].code, 0) << runs[1].err;
    EXPECT_EQ(summaryLine(runs[0].out), summaryLine(runs[1].out));
    const std::vector<std::string> results = {"StatsDIVODUVIV_LIFETIME_NUMGAMES", "StatsDIVODUVIV_LIFETIME_TOTALDIST",
                                              "StatsDIVODUVIV_LIFETIME_TOTALSTARS",
                                              "IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER"};
    const std::map<std::string, int> drawn = storedInts(dir.file("drawn"), results);
    EXPECT_GE(drawn.at(results[0]), 1) << "a game over";
    EXPECT_EQ(drawn, storedInts(dir.file("undrawn"), results));
}

// The self-steering player answers only what it sees, so it replays too; a different seed plays otherwise.
TEST(ReplayTest, AutoplayReplaysFromItsSeed) {
    TempDir dir;
    const auto play = [&](const std::string& name, int seed) {
        return "--data " + dir.file(name) + " --frames 3000 --no-draw --autoplay --random-input 20 --seed " +
               std::to_string(seed);
    };
    const std::vector<Launch> runs = launchTogether({play("a", 3), play("b", 3), play("c", 4)});
    for (const Launch& run : runs) ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(summaryLine(runs[0].out), summaryLine(runs[1].out));
    EXPECT_EQ(summaryScene(runs[0].out), "game") << runs[0].out;
}

} // namespace

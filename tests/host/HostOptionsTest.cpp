/*
 * Checks how HostOptions turns a command line into settings, and which lines it refuses and with
 * what message. The tests feed word lists through one helper that puts the program's name in
 * front, then look at the plain fields or at the answers worked out from several options together,
 * such as audible, frameLimit, java and drawsFrame. Each line is parsed into a fresh HostOptions,
 * so no setting carries over from one case to the next.
 */
#include "host/HostOptions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Takes the words by value because argv needs pointers to characters that can be changed; they
// point into this copy for the length of the call.
bool parse(std::vector<std::string> args, HostOptions* options, std::string* error) {
    std::vector<char*> argv{const_cast<char*>("tovik-desktop")};
    for (std::string& a : args) argv.push_back(a.data());
    return options->parse(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(HostOptionsTest, ReadsEveryOption) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--assets", "a", "--data", "d", "--size", "480x320", "--frames", "120", "--seed", "9",
                       "--shots", "s", "--shot-every", "30", "--sounds", "sounds.txt"},
                      &o, &error));
    EXPECT_EQ(o.assets, "a");
    EXPECT_EQ(o.data, "d");
    EXPECT_EQ(o.width, 480);
    EXPECT_EQ(o.height, 320);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.shots, "s");
    EXPECT_EQ(o.shotEvery, 30);
    EXPECT_EQ(o.sounds, "sounds.txt");
    EXPECT_FALSE(o.jvm);
    // A second line is needed, since the first must leave the VM off and --java-calls is accepted
    // only with it.
    HostOptions java;
    ASSERT_TRUE(parse({"--jvm", "--frames", "5", "--java-calls", "calls.txt"}, &java, &error)) << error;
    EXPECT_TRUE(java.jvm);
    EXPECT_EQ(java.javaCalls, "calls.txt");
    EXPECT_EQ(java.frames, 5);
}

TEST(HostOptionsTest, DefaultsAndRefusals) {
    HostOptions defaults;
    EXPECT_EQ(defaults.width, 640);
    EXPECT_EQ(defaults.height, 960);
    // The lines fail for different reasons: numbers that are malformed or out of range, an unknown
    // name, a missing value, and options that do not go together. --java-calls is well formed but
    // has no VM to record, and --no-draw contradicts a window.
    const std::vector<std::vector<std::string>> bad = {
        {"--size", "640"},      {"--size", "0x10"},       {"--size", "axb"},   {"--frames", "-1"},
        {"--frames", "12x"},    {"--shot-every", "0"},    {"--bogus", "1"},    {"--frames"},
        {"--seed", "-3"},       {"--size", "99999x10"},   {"--java-calls", "c.txt"}, {"--jvm", "--java-calls"},
        {"--audio", "loud"},    {"--window", "--no-draw"},
    };
    for (const auto& args : bad) {
        HostOptions o;
        std::string error;
        // Only the first word is printed, as some of these lines have no second one.
        EXPECT_FALSE(parse(args, &o, &error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

// The last word of the line has no value after it: an unknown option there is still reported as unknown.
TEST(HostOptionsTest, AnUnknownOptionIsReportedAsUnknownWhereverItStands) {
    // In the first case the unknown option ends the line, so a check for a missing value made
    // before the name is looked up would give the wrong message. The third case shows that a known
    // option there does get that message.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--frames", "5", "--bogus"}, "unknown option --bogus"},
        {{"--bogus", "1"}, "unknown option --bogus"},
        {{"--frames"}, "missing value for --frames"},
        {{"--seed", "x"}, "bad value for --seed: x"},
    };
    for (const auto& c : cases) {
        HostOptions o;
        std::string error;
        EXPECT_FALSE(parse(c.args, &o, &error)) << c.error;
        // The message carries no program name; HostCommandTest expects that in front of it when
        // the command prints it.
        EXPECT_EQ(error, c.error);
    }
}

// A window plays until it is closed, with sound and the Java VM, unless told otherwise; headless stays
// silent and without the VM.
TEST(HostOptionsTest, AWindowDefaultsToSoundTheJavaVmAndNoFrameLimit) {
    struct Case {
        std::vector<std::string> args;
        bool audible;
        // The frame limit, with -1 for a run that has none.
        long limit;
        bool java;
    };
    // The cases come in layers: headless defaults first, then a window's defaults, then each
    // default overridden. Headless stops after 600 frames and a window has no limit, but --frames
    // 90 holds for a window too. The last case is accepted without --jvm because the window brings
    // the VM along.
    const Case cases[] = {
        {{}, false, 600, false},
        {{"--audio", "openal"}, true, 600, false},
        {{"--jvm"}, false, 600, true},
        {{"--window"}, true, -1, true},
        {{"--window", "--frames", "90"}, true, 90, true},
        {{"--window", "--audio", "silent", "--no-vsync"}, false, -1, true},
        {{"--window", "--no-jvm"}, true, -1, false},
        {{"--window", "--java-calls", "calls.txt"}, true, -1, true},
    };
    for (const Case& c : cases) {
        HostOptions o;
        std::string error;
        ASSERT_TRUE(parse(c.args, &o, &error)) << error;
        // The whole list is printed, since the first case is empty and has no word to name it by.
        EXPECT_EQ(o.audible(), c.audible) << testing::PrintToString(c.args);
        EXPECT_EQ(o.frameLimit(), c.limit) << testing::PrintToString(c.args);
        EXPECT_EQ(o.java(), c.java) << testing::PrintToString(c.args);
    }
    // Both lines ask for the VM and refuse it at once, the second by wanting a record of Java
    // calls from a window without one.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--jvm", "--no-jvm"}, {"--window", "--no-jvm", "--java-calls", "c.txt"}}) {
        HostOptions o;
        std::string error;
        EXPECT_FALSE(parse(args, &o, &error)) << testing::PrintToString(args);
    }
}

TEST(HostOptionsTest, ReadsThePlayAndMeasureSwitches) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--autoplay", "--random-input", "25", "--no-draw", "--rss-at", "5000,30000", "--timing",
                       "--frames", "9"},
                      &o, &error))
        << error;
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.randomInput, 25);
    EXPECT_FALSE(o.draw);
    // The list keeps its order and is split at the commas.
    EXPECT_EQ(o.rssAt, (std::vector<long>{5000, 30000}));
    EXPECT_TRUE(o.timing);
    EXPECT_EQ(o.frames, 9);
    // Autoplay and an input script would both steer the game, and screenshots need drawing. A
    // random input of 1001 is too large, and the memory frames allow neither an empty part nor a
    // negative number.
    const std::vector<std::vector<std::string>> bad = {
        {"--autoplay", "--input", "x.txt"}, {"--no-draw", "--shots", "s"}, {"--random-input", "1001"},
        {"--rss-at", "1,,2"},               {"--rss-at", "-5"},            {"--rss-at", ""},
    };
    for (const auto& args : bad) {
        HostOptions refused;
        // The message prints two words, so a line added to this list needs at least two.
        EXPECT_FALSE(parse(args, &refused, &error)) << args[0] << " " << args[1];
    }
}

// The frame counted from 0 that ends at a shot is the one drawn: the shot after frame 30 is of frame 29.
TEST(HostOptionsTest, DrawingOnlyTheShotFramesDrawsTheFramesThatEndAtAShot) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--shots", "s", "--shot-every", "30", "--draw-shots-only"}, &o, &error)) << error;
    EXPECT_TRUE(o.drawShotsOnly);
    // A frame is drawn when its number plus one is a multiple of 30: 29 + 1 = 30 and 59 + 1 = 60
    // are, while 0 + 1 = 1 and 30 + 1 = 31 are not.
    EXPECT_TRUE(o.drawsFrame(29));
    EXPECT_TRUE(o.drawsFrame(59));
    EXPECT_FALSE(o.drawsFrame(0));
    EXPECT_FALSE(o.drawsFrame(30));
    HostOptions unshot, everyFrame;
    ASSERT_TRUE(parse({"--draw-shots-only"}, &unshot, &error)) << error;
    ASSERT_TRUE(parse({"--shots", "s", "--shot-every", "30"}, &everyFrame, &error)) << error;
    // These are the two frames skipped above, so drawing them here shows that it takes both the
    // switch and the shots to leave a frame out.
    for (long frame : {0L, 30L}) {
        EXPECT_TRUE(unshot.drawsFrame(frame)) << "without shots every frame is seen";
        EXPECT_TRUE(everyFrame.drawsFrame(frame));
    }
}

TEST(HostOptionsTest, HelpAsksForTheUsageOnly) {
    // The last line has help after another option, which must not hide it.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"-h"}, {"--frames", "9", "-h"}}) {
        HostOptions o;
        std::string error;
        EXPECT_TRUE(parse(args, &o, &error)) << args.back();
        EXPECT_TRUE(o.help) << args.back();
    }
    // The counterpart: a line accepted without the flag must leave help unset, or every run would
    // end at the usage.
    HostOptions plain;
    std::string error;
    EXPECT_TRUE(parse({"--frames", "9"}, &plain, &error));
    EXPECT_FALSE(plain.help);
}

} // namespace

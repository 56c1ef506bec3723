#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/host/HostLaunch.h"
#include "tests/support/TempDir.h"


// A playthrough: the real host program, headless, on a data folder of its own, replaying a script of
// tests/playthroughs/. What it leaves is read back: its summary line, the store, the Java activity's
// calls and its screenshots.
class Playthrough : public ::testing::Test {
public:
    struct Pixel {
        bool shot = false; // false without a screenshot there
        int r = 0, g = 0, b = 0;
    };

protected:
    struct Summary {
        std::string scene;
        long frames = -1, metres = -1, stars = -1, points = -1;
    };

    void TearDown() override;

    // Writes a value into the data folder's store before the run, as the game stores it.
    void seedInt(const std::string& key, int value);
    void seedBool(const std::string& key, bool value);
    // A first launch that has seen the tutorial and holds the stars.
    void seedPlayer(int stars);

    // Runs the script for the frames, screenshots every shotEvery frames; the extra arguments go last. With
    // no script the host plays by itself.
    // False when the program did not end with code 0 and a summary line.
    bool play(const std::string& script, long frames, long shotEvery, const std::string& extra = "");
    // With the stand-in activity in a Java VM, its calls logged.
    bool playWithJava(const std::string& script, long frames, long shotEvery, const std::string& extra = "");

    int storedInt(const std::string& key, int def);
    bool storedBool(const std::string& key, bool def);
    // The activity's log: each call it received and each answer it gave, in order.
    std::vector<std::string> javaCalls() const;
    static long count(const std::vector<std::string>& lines, const std::string& prefix);
    // Where in the lines the line is; their number when it is missing.
    static size_t lineOf(const std::vector<std::string>& lines, const std::string& line);
    // The first frame after `frame` at which the sound started, in a run with "--sounds" to the folder's
    // sounds.txt; -1 when it never did.
    long soundAfter(long frame, const std::string& name) const;
    // How many music tracks started after `frame`, in such a run.
    long musicAfter(long frame) const;
    // The pixel of the screenshot taken after that frame.
    Pixel pixel(long frame, int x, int y);
    // Whether the screenshot taken after that frame shows a patch of the colour in the box.
    bool shows(long frame, const Box& box, const Rgb& colour);
    // The first frame in [from, to] whose screenshot's pixel matches; -1 when none does. Lets a check key off
    // where a page shows up in the run instead of a fixed frame.
    long firstShot(long from, long to, int x, int y, const std::function<bool(const Pixel&)>& matches);
    // The first frame in [from, to] whose screenshot shows the colour in the box; -1 when none does.
    long firstShowing(long from, long to, const Box& box, const Rgb& colour);
    // Or the first whose screenshot holds at least `least` pixels within the tolerance of the
    // colour in the box, sampled every other pixel; -1 when none does. For things drawn with fading or moving
    // edges, where a patch of one colour is too much to ask.
    long firstShowing(long from, long to, const Box& box, const Rgb& colour, int tolerance, long least);
    // The pixels that differ between the screenshots of two frames in the box [x0, x1) x [y0, y1); -1 when
    // either screenshot is missing.
    long differingPixels(long frameA, long frameB, int x0, int y0, int x1, int y1);
    // The pixels of the box in the screenshot taken after that frame that match; -1 without a screenshot.
    long countPixels(long frame, const Box& box, const std::function<bool(const Pixel&)>& matches);
    // The lines of standard error that contain the text.
    long errorLines(const std::string& text) const;

    Summary summary;
    std::string out, err;
    TempDir dir;
    std::string assets = kTestRiver; // the runs' assets, unless a test plays the shipped river

private:
    void openStore();
    long shotStep = 1; // the frames between screenshots of the last run
    std::string shotFile(long frame) const;
    long firstShotWhere(long from, long to, const std::function<bool(long frame)>& holds) const;
};

// The colour of a sprite of the in-game GUI atlas, where a check looks for it on screen.
inline Rgb ingame(const std::string& sprite, float fx = 0.2f, float fy = 0.85f) {
    return spriteColour("GuiAtlas_ingame", sprite, fx, fy);
}

// The star balance's key in the store.
inline constexpr const char* kStarsKey = "IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER";

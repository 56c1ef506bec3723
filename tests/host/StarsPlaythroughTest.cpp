#include "tests/host/Playthrough.h"

#include <cstdlib>
#include <sstream>

// Playthroughs of the stars a fish takes in a run: what a player sees and hears of them, and what stays
// stored once the score page has counted the run.
namespace {

const char kMostStars[] = "StatsDIVODUVIV_SINGLESESSION_MOSTSTARS";
const char kBest[] = "StatsDIVODUVIV_SINGLESESSION_HIGESTSCORE";
const char kLongest[] = "StatsDIVODUVIV_SINGLESESSION_LONGESTCHASE";
const int kRankOneMultiplier = 10;

const long kShotStep = 10;
// The pop-ups' numbers, (0.95, 0.85, 0).
const Rgb kPopUpYellow = {242, 217, 0};
const Rgb kCaptionWhite = {255, 255, 255};
const Rgb kOrangeStar = {255, 140, 30};
// The fish's head on the screen: the camera keeps the fish there.
const Box kHead = {260, 700, 380, 860};

long shotAt(long frame) { return (frame + kShotStep - 1) / kShotStep * kShotStep; }

// The collect sounds the game started after the frame, in order.
std::vector<std::string> collectSounds(const std::string& log, long after) {
    std::istringstream lines(log);
    std::vector<std::string> names;
    long at = 0;
    std::string kind, name;
    while (lines >> at >> kind >> name)
        if (at > after && name.rfind("collect_", 0) == 0) names.push_back(name);
    return names;
}

class StarsPlaythrough : public Playthrough {
protected:
    // The box's pixels of the colour, within a few units as read-back blends.
    long pixelsOf(long frame, const Box& box, const Rgb& colour) {
        return countPixels(frame, box, [&colour](const Pixel& p) {
            return std::abs(p.r - colour[0]) <= 6 && std::abs(p.g - colour[1]) <= 6 && std::abs(p.b - colour[2]) <= 6;
        });
    }
    // Text or a picture of the colour in the box: more than a few stray pixels (a single digit of the run's font
    // fills only a few dozen).
    bool showsText(long frame, const Box& box, const Rgb& colour) { return pixelsOf(frame, box, colour) > 40; }

    struct Part {
        Box box;
        Rgb colour;
    };
    // A pop-up spawned after the frame: none of its parts just before, all of them while it holds, and none
    // once it is gone.
    void expectPopUp(long spawned, long holding, long gone, const std::vector<Part>& parts) {
        for (const Part& part : parts) {
            EXPECT_FALSE(showsText(shotAt(spawned - 10), part.box, part.colour)) << "before " << part.box.left;
            EXPECT_TRUE(showsText(shotAt(spawned + holding), part.box, part.colour)) << "holding " << part.box.left;
            EXPECT_FALSE(showsText(shotAt(spawned + gone), part.box, part.colour)) << "gone " << part.box.left;
        }
    }

    // The combo's smile: ink arcs over the eyes' white, as much ink as white where open eyes show a pupil
    // in three times the white. False where the eyes are hidden or crossed.
    bool smiles(long frame) {
        const long ink = countPixels(frame, kHead, [](const Pixel& p) { return p.r < 60 && p.g < 60 && p.b < 60; });
        const long white =
            countPixels(frame, kHead, [](const Pixel& p) { return p.r > 230 && p.g > 230 && p.b > 230; });
        return white >= 50 && ink * 10 >= white * 6;
    }
};

TEST_F(StarsPlaythrough, AnOrangeStarTakenEarlyPopsUpItsTenAndPaysTwiceThatInStars) {
    seedPlayer(0);
    ASSERT_TRUE(play("orange-star.txt", 1300, kShotStep, "--sounds " + dir.file("sounds.txt"))) << err;
    // Orange in the river beside the lane before the fish takes it.
    const long picked = soundAfter(0, "collect_orange_star.OGG");
    ASSERT_GT(picked, 600);
    EXPECT_TRUE(shows(shotAt(picked - 30), Box{360, 0, 640, 960}, kOrangeStar));
    // Its own sound once, with the first star of a combo.
    EXPECT_EQ(soundAfter(picked, "collect_orange_star.OGG"), -1);
    EXPECT_EQ(collectSounds(readFile(dir.file("sounds.txt")), 0),
              (std::vector<std::string>{"collect_star_1.OGG", "collect_orange_star.OGG"}));
    // Its pop-up, "+10" and the star right of it, grows in, holds and is gone again.
    expectPopUp(picked, 15, 60,
                {{{150, 200, 384, 280}, kPopUpYellow},
                 {{392, 210, 460, 270}, spriteColour("GuiAtlas_ingame", "shop menu/item_star")}});
    // The first orange star of a run is worth ten, which count twice: the run's stars, its points and the
    // wallet after the score page.
    EXPECT_EQ(storedInt(kMostStars, -1), 20);
    EXPECT_EQ(storedInt(kStarsKey, -1), 20);
    EXPECT_EQ(storedInt(kBest, -1), kRankOneMultiplier * (storedInt(kLongest, -1) + 20));
}

TEST_F(StarsPlaythrough, SevenStarsInARowMakeACombo) {
    seedPlayer(0);
    ASSERT_TRUE(play("star-combo.txt", 2500, kShotStep, "--sounds " + dir.file("sounds.txt"))) << err;
    // Four stars, the row's fifth, then the next row's: each its own sound.
    const std::vector<std::string> heard = collectSounds(readFile(dir.file("sounds.txt")), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"collect_star_1.OGG", "collect_star_1.OGG", "collect_star_1.OGG",
                                                "collect_star_1.OGG", "collect_row_1.OGG", "collect_star_2.OGG",
                                                "collect_star_2.OGG"}));
    const long first = soundAfter(0, "collect_star_1.OGG");
    const long row = soundAfter(0, "collect_row_1.OGG");
    const long sixth = soundAfter(row, "collect_star_2.OGG");
    ASSERT_GT(first, 0);
    ASSERT_GT(row, first);
    ASSERT_GT(sixth, row);
    // The row's pop-ups: its length in yellow with the "in a row" caption right of it, and the points above,
    // gone again a second later.
    expectPopUp(row, 15, 70,
                {{{60, 525, 127, 590}, kPopUpYellow}, {{128, 540, 300, 590}, kCaptionWhite},
                 {{20, 380, 230, 480}, kPopUpYellow}});
    // The fish smiles from the second row on, not before.
    for (long frame = shotAt(first); frame < sixth; frame += kShotStep) EXPECT_FALSE(smiles(frame)) << frame;
    long smiling = -1;
    for (long frame = shotAt(sixth); frame <= sixth + 40 && smiling < 0; frame += kShotStep)
        if (smiles(frame)) smiling = frame;
    EXPECT_GT(smiling, 0);
    // A completed row is worth 50 points on top of the metres and stars.
    EXPECT_EQ(storedInt(kMostStars, -1), 14);
    EXPECT_EQ(storedInt(kBest, -1), 50 + kRankOneMultiplier * (storedInt(kLongest, -1) + 14));
}

} // namespace

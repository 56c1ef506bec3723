/*
 * Checks which map pieces and object layers the river places on chosen advent days. For each day
 * it sets the date, loads the checkpoint environment and creates maps one at a time. Each placed
 * map is turned into a short text from the newest tile map item and the log lines its creation
 * wrote, then compared with the day's list. The days run one after another on the same
 * controllers, with no reset but what loading does.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/level/StreamTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

// The first ten maps of a run of an advent day, each as "p/l" (piece, object layer), preceded by "n:" when
// n redraws came before it and by "12!:" when the twelfth redraw was placed with the final warning.
// "?" stands for a layer the stage draws at random.
const struct Day {
    int day;
    const char* maps;
} kDays[] = {
    {1, "85/1 86/1 85/2 1:116/1 2:85/1 86/1 85/2 1:116/1 2:85/1 86/1"},
    {2, "116/4 12!:116/5 12!:116/6 12!:116/4 12!:116/5 12!:116/6 12!:116/4 12!:116/5 12!:116/6 12!:116/4"},
    {4, "88/1 90/1 12!:90/2 12!:90/1 12!:90/2 12!:90/1 12!:90/2 12!:90/1 12!:90/2 12!:90/1"},
    {6, "88/6 90/4 12!:90/4 12!:90/4 12!:90/4 12!:90/4 12!:90/4 12!:90/4 12!:90/4 12!:90/4"},
    {9, "88/8 90/8 1:91/2 108/5 2:88/8 90/8 1:91/2 108/5 2:88/8 90/8"},
    {10, "93/1 1:117/1 89/8 88/9 90/10 12!:90/10 12!:90/10 12!:90/10 12!:90/10 12!:90/10"},
    {11, "94/1 95/1 12!:95/2 4:96/3 95/1 12!:95/2 1:96/3 95/1 12!:95/2 1:96/3"},
    {13, "97/1 98/2 12!:98/? 12!:98/? 12!:98/? 12!:98/? 12!:98/? 12!:98/? 12!:98/? 12!:98/?"},
    {14, "99/1 100/1 101/1 111/5 1:99/2 1:100/1 101/1 111/5 1:99/2 1:100/1"},
    {15, "102/1 103/1 12!:103/2 12!:103/3 12!:103/1 12!:103/2 12!:103/3 12!:103/1 12!:103/2 12!:103/3"},
    {19, "86/7 107/6 115/4 1:94/2 95/5 12!:95/5 12!:95/5 12!:95/5 12!:95/5 12!:95/5"},
    {21, "109/9 113/5 117/2 1:100/3 107/7 87/4 109/9 113/5 117/2 1:100/3"},
    {25, "88/11 90/12 1:91/5 101/3 85/11 88/11 90/12 1:91/1 101/2 85/11"},
};

class AdventPlacementTest : public StreamTest {
protected:
    void SetUp() override { SetUpRiver(TOVIK_ASSETS_DIR); }

    // The advent pieces by file; piece 115 shares its file with 61, which these days do not use.
    static std::map<std::string, int> piecesByFile() {
        std::map<std::string, int> pieces;
        // Pieces are entered in rising order, so where two share a file the higher number wins,
        // and 115 replaces 61.
        for (int piece = 58; piece <= 117; ++piece) pieces[splitupOf(piece)->getPiece(0)] = piece;
        return pieces;
    }

    static void loadDay(int day) {
        XmasController::I()->setActive(true);
        // Days are numbered from 1 in the table but from 0 in the enum. The date is set before the
        // loading starts, so the environment is loaded for that day.
        XmasController::I()->set_xmas_day(static_cast<XMAS_DAY::type>(day - 1));
        float progress = 0;
        // Loading advances a step per call until it reports 1; the limit keeps a load that never
        // finishes from hanging the test.
        for (int call = 0; call < 100 && progress < 1.f; ++call)
            progress = CheckpointController::I()->request_loadCheckpoint_environment_no_headstart();
    }

    static std::string placeMap(const std::map<std::string, int>& pieces) {
        // The capture lives for this one map, so redraws of earlier maps are not counted.
        LogCapture log;
        TileMapController::I()->createMap();
        int redraws = 0;
        bool final = false;
        for (const std::string& line : log.texts()) {
            // The redraws can be seen only in the log, so this text has to match the message
            // letter for letter, spelling included.
            redraws += line.find("same tmx file was selected - try againg") != std::string::npos;
            final = final || line.find("WARNING: for some reason no different tmx file was found") != std::string::npos;
        }
        const std::pair<std::string, int> piece = TileMapController::I()->getNewestTileMapItem()->piece;
        std::ostringstream text;
        if (redraws) text << redraws << (final ? "!" : "") << ":";
        // Twelve redraws with the final warning, then piece 90 on layer 2, give "12!:90/2";
        // without redraws it is just "90/2". at() throws if the file belongs to none of the listed
        // pieces.
        text << pieces.at(piece.first) << "/" << piece.second;
        return text.str();
    }
};

TEST_F(AdventPlacementTest, EachDayPlacesItsMapsInTheOrderTheRedrawRuleLeaves) {
    const std::map<std::string, int> pieces = piecesByFile();
    for (const Day& day : kDays) {
        SCOPED_TRACE(day.day);
        loadDay(day.day);
        std::istringstream expected(day.maps);
        std::string want;
        for (int map = 0; expected >> want; ++map) {
            const std::string placed = placeMap(pieces);
            // For "12!:98/?" the part up to the slash must match exactly, and the layer may be 1
            // or 2.
            if (want.back() == '?') {
                const std::string prefix = want.substr(0, want.size() - 1);
                EXPECT_EQ(placed.substr(0, prefix.size()), prefix) << map;
                EXPECT_TRUE(placed.back() == '1' || placed.back() == '2') << map << " " << placed;
            } else {
                EXPECT_EQ(placed, want) << map;
            }
        }
    }
}

} // namespace

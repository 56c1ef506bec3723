/*
 * Turns a piece number into a splitup holding the map file of that number, from a fixed table. A
 * lookup tries the cache first; on a miss the splitup is built from its table row, stored under
 * the number and handed out again on later requests. The cache owns the splitups and nothing here
 * removes one, so the plain pointers given out stay valid as long as the catalogue lives. The
 * table's order is a contract with the level scripts, which name pieces by row number alone: 8/1
 * in the bridge start means StartMapBridge.tmx, and 16/5 means level_0_1.tmx.
 */
#include "game/level/EnvironmentDef.h"

#include "game/core/UtilityController.h"

namespace {
struct Piece {
    const char* file;
    const char* debugName;
};

// Indexed by piece number.
constexpr Piece kPieces[] = {
    {"tm_tutorial_jump.tmx", "TILEMAP_TUTORIAL_JUMP"}, // 0
    {"tm_tutorial_jump_p2.tmx", "TILEMAP_TUTORIAL_JUMP"}, // 1
    {"tm_tutorial_dive.tmx", "TILEMAP_TUTORIAL_DIVE"}, // 2
    {"tm_tutorial_dive_p2.tmx", "TILEMAP_TUTORIAL_DIVE"}, // 3
    {"tm_tutorial_tilt.tmx", "TILEMAP_TUTORIAL_TILT"}, // 4
    {"tm_tutorial_tilt_p2.tmx", "TILEMAP_TUTORIAL_TILT"}, // 5
    {"tm_tutorial_tilt_p3.tmx", "TILEMAP_TUTORIAL_TILT"}, // 6
    {"tm_tutorial_end.tmx", "TILEMAP_TUTORIAL_END"}, // 7
    {"StartMapBridge.tmx", "START_MAP_BRIDGE_PELINORA"}, // 8
    {"level_0_1.tmx", "TILEMAP_TEST"}, // 9
    {"level_1_1.tmx", "tm_test1_1"}, // 10
    {"tm_test1_2.tmx", "tm_test1_2"}, // 11
    {"tm_test2_1.tmx", "tm_test2_1"}, // 12
    {"tm_test2_2.tmx", "tm_test2_2"}, // 13
    {"TM1_3.tmx", "TM1_3"}, // 14
    {"level_asset_test.tmx", "TM1_3"}, // 15
    {"level_0_1.tmx", "TILEMAP0"}, // 16
    {"level_0_1_multiplayer.tmx", "TILEMAP0MULTIPLAYER"}, // 17
    {"level_0_2.tmx", "TILEMAP02"}, // 18
    {"level_0_3.tmx", "TILEMAP03"}, // 19
    {"level_0_4.tmx", "TILEMAP04"}, // 20
    {"level_0_5.tmx", "TILEMAP05"}, // 21
    {"level_0_6.tmx", "TILEMAP06"}, // 22
    {"level_0_7.tmx", "TILEMAP07"}, // 23
    {"level_0_8.tmx", "TILEMAP08"}, // 24
    {"level_0_9.tmx", "TILEMAP09"}, // 25
    {"level_0_10.tmx", "TILEMAP010"}, // 26
    {"level_1_1.tmx", "TILEMAP1"}, // 27
    {"level_1_2.tmx", "TILEMAP2"}, // 28
    {"level_1_21.tmx", "TILEMAP21"}, // 29
    {"level_1_3.tmx", "TILEMAP3"}, // 30
    {"level_1_4.tmx", "TILEMAP4"}, // 31
    {"level_1_41.tmx", "TILEMAP41"}, // 32
    {"level_1_5.tmx", "TILEMAP4"}, // 33
    {"level_1_51.tmx", "TILEMAP51"}, // 34
    {"level_1_71.tmx", "TILEMAP71"}, // 35
    {"level_1_71_p2.tmx", "TILEMAP71"}, // 36
    {"level_1_81.tmx", "TILEMAP81"}, // 37
    {"level_1_91.tmx", "TILEMAP91"}, // 38
    {"level_1_10.tmx", "TILEMAP10"}, // 39
    {"level_1_10_p2.tmx", "TILEMAP10"}, // 40
    {"level_1_11.tmx", "TILEMAP11"}, // 41
    {"level_1_12.tmx", "TILEMAP12"}, // 42
    {"level_1_13.tmx", "TILEMAP12"}, // 43
    {"level_1_13_p2.tmx", "TILEMAP13_p2"}, // 44
    {"level_1_14.tmx", "TILEMAP12"}, // 45
    {"level_1_15.tmx", "TILEMAP12"}, // 46
    {"level_1_16.tmx", "TILEMAP12"}, // 47
    {"level_1_14_p2.tmx", "TILEMAP12"}, // 48
    {"level_1_15_p2.tmx", "TILEMAP12"}, // 49
    {"level_1_17.tmx", "TILEMAP12"}, // 50
    {"level_2_1.tmx", "TILEMAP1s"}, // 51
    {"level_2_2.tmx", "TILEMAP2s"}, // 52
    {"level_2_3.tmx", "TILEMAP3s"}, // 53
    {"level_2_4.tmx", "TILEMAP4s"}, // 54
    {"level_2_5.tmx", "TILEMAP5s"}, // 55
    {"level_3_1.tmx", "TILEMAP1b"}, // 56
    {"level_3_2.tmx", "TILEMAP2b"}, // 57
    {"level_4_1.tmx", "TILEMAP1c"}, // 58
    {"level_4_1_p2.tmx", "TILEMAP1c"}, // 59
    {"level_4_1_p3.tmx", "TILEMAP1c"}, // 60
    {"x_level_4_1.tmx", "TILEMAP1c"}, // 61
    {"level_4_2.tmx", "TILEMAP2c"}, // 62
    {"level_4_2_p2.tmx", "TILEMAP2c"}, // 63
    {"level_4_2_p3.tmx", "TILEMAP2c"}, // 64
    {"level_run_1.tmx", "TILEMAP2c"}, // 65
    {"level_run_1_p2.tmx", "TILEMAP2c"}, // 66
    {"level_run_1_p3.tmx", "TILEMAP2c"}, // 67
    {"level_run_2.tmx", "TILEMAP2c"}, // 68
    {"level_run_2_p2.tmx", "TILEMAP2c"}, // 69
    {"level_1_1test.tmx", "TILEMAP1test"}, // 70
    {"level_1_2test.tmx", "TILEMAP2test"}, // 71
    {"level_1_70.tmx", "current60"}, // 72
    {"level_tut_0.tmx", "TILEMAP_TUT"}, // 73
    {"level_tut_1.tmx", "TILEMAP_TUT"}, // 74
    {"level_tut_2.tmx", "TILEMAP_TUT"}, // 75
    {"level_canoe_1.tmx", "TILEMAP_CANOE1"}, // 76
    {"level_4_1a.tmx", "TILEMAP_CANOE2"}, // 77
    {"level_piranha_1.tmx", "TILEMAP_PIRANHA1"}, // 78
    {"level_bonuscurrent_1.tmx", "TILEMAP_BONUSCURRENT"}, // 79
    {"pf_test_level_1_ob1.tmx", "TILEMAP_PF_1"}, // 80
    {"pf_test_level_1_ob2.tmx", "TILEMAP_PF_2"}, // 81
    {"pf_test_level_1_ob3.tmx", "TILEMAP_PF_3"}, // 82
    {"pf_test_level_1_ob4.tmx", "TILEMAP_PF_4"}, // 83
    {"pf_test_level_1_ob5.tmx", "TILEMAP_PF_5"}, // 84
    {"x_level_01.tmx", "XTILEMAP_01"}, // 85
    {"x_level_02.tmx", "XTILEMAP_02"}, // 86
    {"x_level_03.tmx", "XTILEMAP_03"}, // 87
    {"x_level_04.tmx", "XTILEMAP_04"}, // 88
    {"x_level_05.tmx", "XTILEMAP_05"}, // 89
    {"x_level_045.tmx", "XTILEMAP_045"}, // 90
    {"x_level_046.tmx", "XTILEMAP_046"}, // 91
    {"x_level_06.tmx", "XTILEMAP_06"}, // 92
    {"x_level_07.tmx", "XTILEMAP_07"}, // 93
    {"x_level_08.tmx", "XTILEMAP_07"}, // 94
    {"x_level_09.tmx", "XTILEMAP_07"}, // 95
    {"x_level_091.tmx", "XTILEMAP_07"}, // 96
    {"x_level_10.tmx", "XTILEMAP_07"}, // 97
    {"x_level_11.tmx", "XTILEMAP_07"}, // 98
    {"x_level_12.tmx", "XTILEMAP_07"}, // 99
    {"x_level_13.tmx", "XTILEMAP_07"}, // 100
    {"x_level_14.tmx", "XTILEMAP_07"}, // 101
    {"x_level_15.tmx", "XTILEMAP_07"}, // 102
    {"x_level_16.tmx", "XTILEMAP_07"}, // 103
    {"x_level_0_1.tmx", "XTILEMAP_00"}, // 104
    {"x_level_1_2.tmx", "XTILEMAP_00"}, // 105
    {"x_level_1_3.tmx", "XTILEMAP_1_6"}, // 106
    {"x_level_1_6.tmx", "XTILEMAP_1_6"}, // 107
    {"x_level_1_13.tmx", "XTILEMAP_1_13"}, // 108
    {"x_level_1_15.tmx", "XTILEMAP_1_15"}, // 109
    {"x_level_1_12.tmx", "XTILEMAP_1_13"}, // 110
    {"x_level_1_17.tmx", "XTILEMAP_1_13"}, // 111
    {"x_level_1_16.tmx", "XTILEMAP_1_13"}, // 112
    {"x_level_1_71.tmx", "XTILEMAP_RUN01"}, // 113
    {"x_level_1_91.tmx", "XTILEMAP_RUN01"}, // 114
    {"x_level_4_1.tmx", "XTILEMAP_RUN01"}, // 115
    {"x_level_run01.tmx", "XTILEMAP_RUN01"}, // 116
    {"x_level_run_2.tmx", "XTILEMAP_RUN01"}, // 117
    {"xmas_day1_piece1.tmx", "XMAS TILEMAP TEST 1"}, // 118
    {"xmas_day1_piece2.tmx", "XMAS TILEMAP TEST 2"}, // 119
    {"xmas_day1_piece2.tmx", "XMAS TILEMAP TEST 2"}, // 120
};
// Compares the count, 121 rows for 0 to 120, and not the order. A row inserted before 27 with
// LAST_PIECE raised would pass, yet the script builder's set A, 27 28 30 31 33, would then name
// other maps without a warning. New rows belong at the end, together with a higher LAST_PIECE.
static_assert(sizeof(kPieces) / sizeof(kPieces[0]) == EnvironmentDef::LAST_PIECE + 1, "one row per piece");
} // namespace

// The pointer is borrowed: callers must not delete it. Candidates that name the same piece, even
// with different object layers, get the same splitup, so a change made through one of them shows
// in the others.
TileMapSplitup* EnvironmentDef::getTileMapSplitup(ENVIRONMENTPIECE piece) {
    auto found = splitups.find(piece);
    // The map's unique_ptr takes over the new object, and first is the iterator to the entry just
    // made. For 28/1x2 on an empty cache, the first candidate comes through here and the second
    // finds the entry above.
    if (found == splitups.end()) found = splitups.emplace(piece, createTileMapSplitup(piece)).first;
    return found->second.get();
}

// Hands ownership to the caller, which has to store the result. The answer is never null: an
// unknown number such as 121 or -1 gets a splitup with no debug name set and no piece added.
TileMapSplitup* EnvironmentDef::createTileMapSplitup(ENVIRONMENTPIECE piece) {
    auto* splitup = new TileMapSplitup();
    // Unsigned, so negative numbers are unknown too; the empty splitup is cached, so this warns once per number.
    if (static_cast<unsigned int>(piece) > LAST_PIECE) {
        UtilityController::I()->writeWarning("EnvironmentDef::", "createTileMapSplitup",
                                             " tile map was not recognized");
        return splitup;
    }
    // The index lies within the table by now, since the check above lets through 0 to 120.
    splitup->setDebugName(kPieces[piece].debugName);
    // A catalogue splitup gets one file. A _p2 file such as tm_tutorial_jump_p2.tmx has a row and
    // number of its own, so a script that wants it has to name it separately.
    splitup->addPiece(kPieces[piece].file);
    return splitup;
}

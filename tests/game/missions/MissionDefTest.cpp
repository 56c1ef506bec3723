/*
 * Pins the mission table and the icon table to their expected contents. Missions are created by
 * number and read through their getters; two tests instead write a whole table as text and compare
 * its digest, so an intended table edit also needs a new digest. The number ranges matter
 * throughout: test rows come first, then prototypes, then regular rows with a block of advent rows
 * among them, and each group has its own rules for medals, texts and icons.
 */
#include <string>

#include "tests/game/missions/MissionTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableDigest.h"

namespace {

using MissionDefTest = MissionTest;

// Searching backwards from position 0 can match at the very start only, so this is a prefix test
// that does not scan the rest of the text.
bool isKey(const std::string& text) { return text.rfind("TXT__", 0) == 0; }

TEST_F(MissionDefTest, EveryNumberButTheNoMissionMarkerHasItsRowAndEveryKeyResolves) {
    LogCapture log;
    for (int type = 0; type < MissionDef::NUM_MISSION_TYPES; ++type) {
        if (type == MissionDef::NO_MISSION) continue;
        const auto mission = create(type);
        ASSERT_NE(mission, nullptr) << type;
        EXPECT_EQ(mission->getMissionEventIdx(), type);
        EXPECT_TRUE(mission->isMission(static_cast<MissionDef::MISSION_TYPE>(type)));
        EXPECT_EQ(mission->getProgress(), 0);
        EXPECT_EQ(mission->getState(), MissionBase::NEW);
        EXPECT_GT(mission->getTarget(), 0) << type;
        EXPECT_GE(mission->getIconGfxType(), 0) << type;
        EXPECT_LT(mission->getIconGfxType(), MISSION_GFX_TYPE::NUM_ICONS) << type;
        for (const std::string& text : {mission->getMissionTitle(), mission->getMissionText1(),
                                        mission->getMissionText2(), mission->getMissionShortTxt()}) {
            EXPECT_FALSE(isKey(text)) << type << " " << text;
            // A leftover "-x-" would mean that the target was not written into the text.
            EXPECT_EQ(text.find("-x-"), std::string::npos) << type << " " << text;
        }
    }
    // Creating the missions must log nothing. The streamed text is evaluated only when the check
    // fails, so index 2 is not read from an empty list in a passing run.
    EXPECT_TRUE(log.lines().empty()) << log.texts()[2];
}

// One line per type with a row, as the mission shows it (keys looked up in the text table, the target
// written with separators in place of the first "-x-"):
// type|medals|title|text 1|text 2|short text|target|shows what is left (0/1)|per run (0/1)|icon.
// The to-go category is seen only as shown or not: its four lines read alike.
// The test rows carry no texts 1 and 2, the prototype rows only medals, title, target and per run;
// a field the table leaves open is written "-".
std::string missionDump() {
    std::string dump;
    for (int type = 0; type < MissionDef::NUM_MISSION_TYPES; ++type) {
        if (type == MissionDef::NO_MISSION) continue;
        const std::unique_ptr<MissionBase> m(
            MissionDef::I()->createMission(static_cast<MissionDef::MISSION_TYPE>(type)));
        // The groups are told apart by number alone, so a row placed on the wrong side of a
        // boundary would have different fields left out of the dump.
        const bool test = type < MissionDef::FIRST_PROTOTYPE;
        const bool prototype = !test && type < MissionDef::FIRST_REGULAR;
        // Writing "-" for an open field keeps the digest unchanged when such a value changes.
        const auto field = [](bool unset, const std::string& text) { return unset ? "-" : dumpField(text); };
        // Field order, separators and the line end are all part of the digest; changing the format
        // changes it just as a changed row does.
        dump += std::to_string(type) + "|" + std::to_string(m->getStars()) + "|" + dumpField(m->getMissionTitle()) +
                "|" + field(test || prototype, m->getMissionText1()) + "|" +
                field(test || prototype, m->getMissionText2()) + "|" + field(prototype, m->getMissionShortTxt()) +
                "|" + std::to_string(m->getTarget()) + "|" + field(prototype, m->showXToGo() ? "1" : "0") +
                "|" + (m->isResetable() ? "1" : "0") + "|" + field(prototype, std::to_string(m->getIconGfxType())) +
                "\n";
    }
    return dump;
}

TEST_F(MissionDefTest, EveryRowIsTheMissionTablesRow) {
    // Digest of the mission table's rows as written out apart from the code.
    EXPECT_EQ(tableDigest(missionDump()), 0x90dbc8f1b99c3518u) << missionDump();
}

TEST_F(MissionDefTest, NumbersWithoutARowPrintTheWarningAndGiveNoMission) {
    // One number from inside the range and three from outside. The number follows the message
    // without a space, as in "recognized154".
    for (int type : {154, 156, 200, -1}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(create(type), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  " WARNING:  MissionDef::createMission : missionIdx not recognized" + std::to_string(type) + "\n");
    }
}

TEST_F(MissionDefTest, RegularRowsAwardMedalsAndWriteTheTargetIntoOneLine) {
    for (int type = MissionDef::FIRST_REGULAR; type <= MissionDef::DESTRUCTIVE_USE; ++type) {
        // Jumps over the advent block. The body then runs for the row jumped to, and the loop goes
        // on counting from there.
        if (type == MissionDef::FIRST_XMAS) type = MissionDef::DESTRUCTIVE_UPGRADE;
        const auto mission = create(type);
        EXPECT_GE(mission->getStars(), 1) << type;
        EXPECT_LE(mission->getStars(), 3) << type;
        EXPECT_FALSE(mission->getMissionTitle().empty()) << type;
        EXPECT_FALSE(mission->getMissionText1().empty()) << type;
        EXPECT_FALSE(mission->containTwoLineText()) << type;
        // Icons split at 6: regular rows use numbers up to it, advent rows start at 7.
        EXPECT_LE(mission->getIconGfxType(), 6) << type;
    }
}

TEST_F(MissionDefTest, AdventRowsAwardNoMedalsAndStartOverEveryRun) {
    for (int type = MissionDef::FIRST_XMAS; type <= MissionDef::LAST_XMAS; ++type) {
        const auto mission = create(type);
        // -1 marks a row without medals; regular rows give 1 to 3.
        EXPECT_EQ(mission->getStars(), -1) << type;
        EXPECT_TRUE(mission->isResetable()) << type;
        EXPECT_EQ(mission->getMissionText1(), "text1");
        EXPECT_EQ(mission->getMissionText2(), "text2");
        EXPECT_TRUE(mission->containTwoLineText());
        EXPECT_GE(mission->getIconGfxType(), 7) << type;
    }
    // These three have no title and share one short text, which is looked up in the text table.
    for (int type : {121, 128, 147}) {
        const auto mission = create(type);
        EXPECT_EQ(mission->getMissionTitle(), "") << type;
        EXPECT_EQ(mission->getMissionShortTxt(),
                  GameServiceManager().getLocalizedString("TXT__XMAS_MISSION_X_IN_A_ROW"));
    }
    EXPECT_EQ(create(91)->getMissionTitle(), "no touch");
    EXPECT_EQ(create(93)->getMissionTitle(), "x-in-a-row");
    EXPECT_EQ(create(115)->getMissionShortTxt(), "x");
    EXPECT_EQ(create(116)->getMissionShortTxt(), "m");
    EXPECT_EQ(create(111)->getMissionShortTxt(), "");
    EXPECT_EQ(create(99)->getMissionTitle(),
              GameServiceManager().getLocalizedString("TXT__XMAS_MISSION_DIE_BY_PIRANHIA"));
}

TEST_F(MissionDefTest, RowsTheTableCallsOut) {
    const GameServiceManager texts;
    const auto row29 = create(29);
    EXPECT_EQ(row29->getMissionText1(), "Collect 12,000 stars");
    EXPECT_EQ(row29->getStars(), 3);
    // 12,000 - 3,450 leaves 8,550, which also shows the separator in the remaining count.
    row29->ntf_gotXMore(3450);
    EXPECT_EQ(row29->getXToGoString(), "8,550 to go.");

    const auto row31 = create(31);
    EXPECT_EQ(row31->getMissionTitle(),
              texts.getLocalizedString("TXT__MISSION_DONT_COLLECT_STARS_FOR_100_METERS__TITLE"));
    // The title key speaks of 100 metres while the target is 50, and text 1 carries the 50.
    // Targets cannot be derived from title keys; row 49 below has 500 in its key and 600 as
    // target.
    EXPECT_EQ(row31->getTarget(), 50);
    EXPECT_NE(row31->getMissionText1().find("50"), std::string::npos);

    const auto row49 = create(49);
    EXPECT_EQ(row49->getMissionTitle(), texts.getLocalizedString("TXT__MISSION_REACH_500_METERS__TITLE"));
    EXPECT_EQ(row49->getTarget(), 600);

    // 18 keeps its progress from run to run, while 19 to 23 start over with each run.
    EXPECT_FALSE(create(18)->isResetable());
    for (int type = 19; type <= 23; ++type) EXPECT_TRUE(create(type)->isResetable()) << type;
    EXPECT_EQ(create(72)->getTarget(), 27);
    EXPECT_EQ(create(79)->getTarget(), 41);
    EXPECT_EQ(create(82)->getTarget(), 12);
    // Two medal levels of one upgrade mission.
    EXPECT_EQ(create(58)->getMissionTitle(), create(59)->getMissionTitle());
    EXPECT_EQ(create(58)->getStars(), 2);
    EXPECT_EQ(create(59)->getStars(), 3);
    EXPECT_EQ(create(153)->getTarget(), 12);
    EXPECT_EQ(create(153)->getIconGfxType(), 6);
}

TEST_F(MissionDefTest, SpareTestAndPrototypeRowsArePlain) {
    const auto spare = create(MissionDef::SPARE);
    EXPECT_EQ(spare->getStars(), 3);
    EXPECT_EQ(spare->getMissionTitle(), "stars7");
    EXPECT_EQ(spare->getMissionText1(), "collect 77 stars");
    EXPECT_EQ(spare->getMissionShortTxt(), "SECRET WARNING (no more missions in checkpoint)");
    EXPECT_EQ(spare->getTarget(), 77);
    EXPECT_TRUE(spare->showXToGo());
    EXPECT_FALSE(spare->isResetable());

    // Names count from 1 and types from 0, so type 0 is "t1" and type 8 is "t9". The first three
    // differ from the rest in medals and in showing what is left.
    for (int type = 0; type <= 8; ++type) {
        const auto mission = create(type);
        EXPECT_EQ(mission->getMissionTitle(), "t" + std::to_string(type + 1));
        EXPECT_EQ(mission->getMissionShortTxt(), "TESTZ " + std::to_string(type + 1));
        EXPECT_EQ(mission->getTarget(), 17);
        EXPECT_EQ(mission->getStars(), type < 3 ? 2 : 1);
        EXPECT_EQ(mission->showXToGo(), type < 3);
    }
    const int medals[] = {3, 2, 3, 1, 2, 3, 1, 2, 3};
    const int targets[] = {17, 20, 1, 17, 200, 1, 17, 200, 1};
    // Both arrays are indexed by the distance from type 9: i = 4 is type 13, with 2 medals and a
    // target of 200.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(create(9 + i)->getStars(), medals[i]) << i;
        EXPECT_EQ(create(9 + i)->getTarget(), targets[i]) << i;
    }
    EXPECT_EQ(create(9)->getMissionTitle(), "stars1");
    EXPECT_EQ(create(17)->getMissionTitle(), "in a row3");
}

TEST_F(MissionDefTest, IconSprites) {
    // One line per icon: icon|sprite.
    std::string dump;
    for (int icon = 0; icon < MISSION_GFX_TYPE::NUM_ICONS; ++icon)
        dump += std::to_string(icon) + "|" +
                MissionDef::I()->getMissionIconGfxName(static_cast<MISSION_GFX_TYPE::TYPE>(icon)) + "\n";
    // Digest of the icon table as written out apart from the code.
    EXPECT_EQ(tableDigest(dump), 0x575abe21ab74afdeu) << dump;
    EXPECT_EQ(MissionDef::I()->getMissionIconGfxName(MISSION_GFX_TYPE::GOAL_COLLECT), "goals menu/goal_collect");
    EXPECT_EQ(MissionDef::I()->getMissionIconGfxName(static_cast<MISSION_GFX_TYPE::TYPE>(22)),
              "xmas/menu2/condition_bank");
    // 22 above still has its own sprite, so 23 is the first number past the table and -1 lies
    // before it. Both fall back to the same sprite. The capture is made anew for each number, so
    // the four lines come from a single call.
    for (int icon : {23, -1}) {
        LogCapture log;
        EXPECT_EQ(MissionDef::I()->getMissionIconGfxName(static_cast<MISSION_GFX_TYPE::TYPE>(icon)),
                  "goals menu/goal_reach");
        // Has to stop the test on failure, because index 2 is read next.
        ASSERT_EQ(log.lines().size(), 4u);
        EXPECT_EQ(log.texts()[2], "MissionPanel::setImageERROR");
    }
}

} // namespace

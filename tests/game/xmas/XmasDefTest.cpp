/*
 * Pins down the table of the 25 advent days held by the XmasDef singleton: titles, character,
 * three missions and three booster offers per day. The tests read rows through day() or
 * getDayDef(), with days and slots counted from zero, and catch warnings in a LogCapture that has
 * to exist before the call under test. Some rows are checked by value, while dayDump() turns the
 * whole table into text that is compared by digest. The setters write into the shared instance, so
 * a changed row stays changed until that instance is deleted and I() builds another.
 */
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "game/missions/MissionBase.h"
#include "tests/game/xmas/XmasTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableDigest.h"

namespace {

using XmasDefTest = XmasTest;

TEST_F(XmasDefTest, TwentyFiveDaysWithTheirLocalisedTitlesAndNoText) {
    LogCapture log;
    for (int d = 0; d < XMAS_DAY::NUM_DAYS; ++d) {
        const XmasDayDef* def = day(d);
        ASSERT_NE(def, nullptr) << d;
        // rfind() from position 0 can match only at the start, so this is a prefix test: index 3
        // needs a title beginning with "4.", which "4.Pelinora's Feast" meets without a blank
        // after the dot.
        EXPECT_EQ(def->getTitleA().rfind(std::to_string(d + 1) + ".", 0), 0u) << def->getTitleA();
        EXPECT_FALSE(def->getTitleB().empty()) << d;
        EXPECT_EQ(def->getText(), "");
    }
    // The message after << is evaluated only on failure, so texts()[2] is not read while the log
    // is empty.
    EXPECT_TRUE(log.lines().empty()) << log.texts()[2];
    EXPECT_EQ(day(0)->getTitleA(), "1. A Real Challenge");
    EXPECT_EQ(day(0)->getTitleB(), "...is ahead!");
    EXPECT_EQ(day(2)->getTitleB(), "...on Pelinora\u2019s sleigh.");
    EXPECT_EQ(day(3)->getTitleA(), "4.Pelinora's Feast");
    EXPECT_EQ(day(24)->getTitleA(), "25. Final Lap");
    EXPECT_EQ(day(24)->getTitleB(), "Good Luck!");
}

TEST_F(XmasDefTest, DaysWithoutAnEntryWarnAndGiveNull) {
    for (int d : {25, 26, -1, 100}) {
        // A fresh capture per day keeps the count to one lookup: four lines, with the message as
        // the third.
        LogCapture log;
        EXPECT_EQ(day(d), nullptr) << d;
        ASSERT_EQ(log.lines().size(), 4u);
        EXPECT_EQ(log.texts()[2], "XmasDef::getDayDefdaydef is null");
    }
}

TEST_F(XmasDefTest, FillingAMissingDayChangesNothing) {
    LogCapture log;
    const auto none = static_cast<XMAS_DAY::type>(26);
    XmasDef::I()->setMissions(none, MissionDef::SPARE, MissionDef::SPARE, MissionDef::SPARE);
    XmasDef::I()->setBoosters(none, booster(1), booster(2), booster(3), 1, 2, 3, 4, 5, 6);
    EXPECT_TRUE(log.contains("XmasDef::setMissionsdaydef is null"));
    EXPECT_TRUE(log.contains("XmasDef::setBoostersdaydef is null"));
    // The setters must not have added a row for the missing day.
    EXPECT_EQ(day(26), nullptr);
}

TEST_F(XmasDefTest, DarorSwimsFourDays) {
    // Indices from zero: 6 is the day whose title starts with "7.".
    const std::set<int> daror = {6, 16, 20, 23};
    for (int d = 0; d < XMAS_DAY::NUM_DAYS; ++d)
        EXPECT_EQ(day(d)->getCharacterType(), daror.count(d) ? TOVIKTYPE::DAROR : TOVIKTYPE::TOVIK) << d;
}

TEST_F(XmasDefTest, EveryDayMissionIsAnAdventRowThatBuildsWithoutWarning) {
    LogCapture log;
    std::set<int> used;
    for (int d = 0; d < XMAS_DAY::NUM_DAYS; ++d) {
        for (int slot = 0; slot < 3; ++slot) {
            const MissionDef::MISSION_TYPE type = day(d)->getMission(slot);
            EXPECT_GE(type, MissionDef::FIRST_XMAS) << d;
            EXPECT_LE(type, MissionDef::LAST_XMAS) << d;
            // The caller owns the mission it gets, so it is freed at the end of each pass.
            const std::unique_ptr<MissionBase> mission(MissionDef::I()->createMission(type));
            ASSERT_NE(mission, nullptr);
            EXPECT_EQ(mission->getStars(), -1);
            used.insert(type);
        }
        EXPECT_NE(day(d)->getMission(0), day(d)->getMission(1)) << d;
        EXPECT_NE(day(d)->getMission(1), day(d)->getMission(2)) << d;
        EXPECT_NE(day(d)->getMission(0), day(d)->getMission(2)) << d;
    }
    EXPECT_TRUE(log.lines().empty());
    for (int unused : {91, 92, 93, 94, 95, 96, 97, 98, 102, 107, 108, 109, 110, 114, 144})
        EXPECT_EQ(used.count(unused), 0u) << unused;
    // 61 less the 15 types listed above leaves 46 distinct missions for 25 x 3 = 75 slots, so some
    // return on another day, though not twice on one day.
    EXPECT_EQ(used.size(), 61u - 15u);
    EXPECT_EQ(day(0)->getMission(0), 111);
    EXPECT_EQ(day(24)->getMission(1), 151);
}

TEST_F(XmasDefTest, BoosterOffers) {
    int cheap = 0;
    for (int d = 0; d < XMAS_DAY::NUM_DAYS; ++d) {
        std::set<int> types;
        for (int slot = 0; slot < 3; ++slot) {
            const XmasBoosterInfo* offer = day(d)->getBoosterInfo(static_cast<BOOSTER_SLOT::TYPE>(slot));
            ASSERT_NE(offer, nullptr);
            EXPECT_GE(offer->getType(), 0);
            EXPECT_LT(offer->getType(), BOOSTER::NUM_BOOSTERS);
            EXPECT_NE(offer->getType(), BOOSTER::SPEED) << d;
            EXPECT_GE(offer->getFreeCount(), 0);
            EXPECT_LE(offer->getFreeCount(), 3);
            EXPECT_GE(offer->getPrice(), 75);
            EXPECT_LE(offer->getPrice(), 300);
            if (offer->getPrice() < 100) ++cheap;
            types.insert(offer->getType());
        }
        EXPECT_EQ(types.size(), 3u) << d;
    }
    // The one offer under 100 is the 75 of day index 4, checked next.
    EXPECT_EQ(cheap, 1);
    const XmasBoosterInfo* dodge = day(4)->getBoosterInfo(BOOSTER_SLOT::SLOT_1);
    EXPECT_EQ(dodge->getType(), BOOSTER::DODGE);
    EXPECT_EQ(dodge->getPrice(), 75);
    EXPECT_EQ(dodge->getFreeCount(), 1);
    // Slot s takes type s, price s and free count s.
    const XmasBoosterInfo* last = day(0)->getBoosterInfo(BOOSTER_SLOT::SLOT_2);
    EXPECT_EQ(last->getType(), BOOSTER::POWERUP_MAGNET);
    EXPECT_EQ(last->getPrice(), 100);
    EXPECT_EQ(last->getFreeCount(), 3);
}

TEST_F(XmasDefTest, UnknownSlotGivesSlotZerosOffer) {
    for (int slot : {3, -1}) {
        LogCapture log;
        // Both sides are pointers, so the unknown slot must give the very same offer object. The
        // known slot on the right adds no lines to the log.
        EXPECT_EQ(day(7)->getBoosterInfo(static_cast<BOOSTER_SLOT::TYPE>(slot)),
                  day(7)->getBoosterInfo(BOOSTER_SLOT::SLOT_0));
        ASSERT_EQ(log.lines().size(), 4u);
        EXPECT_EQ(log.texts()[2], "XmasDayDef::getBoosterInfotype was not recognized");
    }
}

TEST_F(XmasDefTest, ANewDayHasNoMissionAndNoOfferUntilSet) {
    XmasDayDef def("a", "b", "", TOVIKTYPE::TOVIK);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(def.getMission(slot), MissionDef::NO_MISSION);
    EXPECT_EQ(def.getBoosterInfo(BOOSTER_SLOT::SLOT_1), nullptr);
    LogCapture log;
    // A mission slot past 2 gives NO_MISSION, unlike an unknown booster slot, which falls back to
    // slot 0's offer.
    EXPECT_EQ(day(3)->getMission(3), MissionDef::NO_MISSION);
    EXPECT_TRUE(log.contains("XmasDayDef::getMissiontype was not recognized"));
}

// One line per day: day|title A|title B|text|character|missions of slots 0-2 joined by ","|
// the offers of slots 0-2 as booster/price/free, separated by blanks.
std::string dayDump() {
    std::string dump;
    for (int d = 0; d < XMAS_DAY::NUM_DAYS; ++d) {
        // The row is fetched through I() on each pass, so a dump taken after the instance was
        // deleted makes the next one.
        XmasDayDef* def = XmasDef::I()->getDayDef(static_cast<XMAS_DAY::type>(d));
        dump += std::to_string(d) + "|" + dumpField(def->getTitleA()) + "|" + dumpField(def->getTitleB()) + "|" +
                dumpField(def->getText()) + "|" + std::to_string(def->getCharacterType()) + "|";
        for (int slot = 0; slot < BOOSTER_SLOT::NUM_SLOTS; ++slot)
            dump += (slot ? "," : "") + std::to_string(def->getMission(slot));
        for (int slot = 0; slot < BOOSTER_SLOT::NUM_SLOTS; ++slot) {
            const XmasBoosterInfo* offer = def->getBoosterInfo(static_cast<BOOSTER_SLOT::TYPE>(slot));
            // The first offer brings the "|" that closes the mission field, the later ones the
            // blank between offers.
            dump += (slot ? " " : "|") + std::to_string(offer->getType()) + "/" + std::to_string(offer->getPrice()) +
                    "/" + std::to_string(offer->getFreeCount());
        }
        dump += "\n";
    }
    return dump;
}

// The day table as written out apart from the code.
const std::uint64_t kDayTableDigest = 0xfc4141b54b799799u;

TEST_F(XmasDefTest, EveryDayIsTheDayTablesRow) { EXPECT_EQ(tableDigest(dayDump()), kDayTableDigest) << dayDump(); }

// What a launch changed in the table dies with the instance: the next one builds the rows afresh.
TEST_F(XmasDefTest, AFreshInstanceBuildsTheSameTable) {
    ASSERT_EQ(tableDigest(dayDump()), kDayTableDigest);
    const auto first = static_cast<XMAS_DAY::type>(0);
    XmasDef::I()->setMissions(first, MissionDef::SPARE, MissionDef::SPARE, MissionDef::SPARE);
    XmasDef::I()->setBoosters(first, booster(1), booster(2), booster(3), 1, 2, 3, 4, 5, 6);
    // Without this check the last one would prove nothing, since setters without effect would
    // leave the digest equal too.
    ASSERT_NE(tableDigest(dayDump()), kDayTableDigest);
    // The next I(), inside dayDump(), finds no instance and creates one.
    delete XmasDef::existing();
    EXPECT_EQ(tableDigest(dayDump()), kDayTableDigest) << dayDump();
}

TEST_F(XmasDefTest, AdventFlagStartsOffWithNoDayAndKeepsTheDay) {
    EXPECT_FALSE(XmasController::I()->isActive());
    EXPECT_EQ(XmasController::I()->get_xmas_day(), XMAS_DAY::NONE);
    XmasController::I()->set_xmas_day(static_cast<XMAS_DAY::type>(4));
    XmasController::I()->setActive(true);
    // Switching the flag off must leave the day in place.
    XmasController::I()->setActive(false);
    EXPECT_EQ(XmasController::I()->get_xmas_day(), 4);
}

} // namespace

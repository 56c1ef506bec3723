/*
 * Checks how a single mission counts towards its target, changes state and writes its texts.
 * Amounts add to the progress until the target is reached, which makes the mission accomplished;
 * from then on counting has no effect, and a run reset leaves that state alone. The reset test
 * takes numbered missions through create(), the others build a bare one with plain().
 */
#include <climits>

#include "tests/game/missions/MissionTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using MissionBaseTest = MissionTest;

// Title and short text carry the -x- mark in each mission built here, so a test can see that it is
// left untouched in them.
MissionBase plain(int target, MISSION_TOGO_TYPE::type toGo, bool perRun, const std::string& text1 = "",
                  const std::string& text2 = "") {
    return MissionBase(MissionDef::FIRST_REGULAR, 1, "title -x-", text1, text2, "short -x-", target, toGo, perRun,
                       MISSION_GFX_TYPE::GOAL_COLLECT);
}

TEST_F(MissionBaseTest, OnlyTheFirstMarkOfEachTextTakesTheTarget) {
    const MissionBase mission = plain(1234, MISSION_TOGO_TYPE::COLLECT, false, "-x- and -x-", "go -x-");
    EXPECT_EQ(mission.getMissionText1(), "1,234 and -x-");
    EXPECT_EQ(mission.getMissionText2(), "go 1,234");
    EXPECT_EQ(mission.getMissionTitle(), "title -x-");
    EXPECT_EQ(mission.getMissionShortTxt(), "short -x-");
}

TEST_F(MissionBaseTest, CountingStopsAtTheTarget) {
    MissionBase mission = plain(10, MISSION_TOGO_TYPE::JUMP, true);
    mission.ntf_gotXMore(4);
    EXPECT_FALSE(mission.isAccomplished());
    EXPECT_EQ(mission.getXToGo(), 6);
    // 4 + 25 would be 29, but the progress is held at the target of 10.
    mission.ntf_gotXMore(25);
    EXPECT_TRUE(mission.isAccomplished());
    EXPECT_EQ(mission.getProgress(), 10);
    mission.request_resetXToGo();
    mission.ntf_gotXMore(3);
    EXPECT_EQ(mission.getProgress(), 0) << "an accomplished mission no longer counts";
    EXPECT_TRUE(mission.isAccomplished());
}

TEST_F(MissionBaseTest, CountingStopsAtTheIntRange) {
    MissionBase huge = plain(INT_MAX, MISSION_TOGO_TYPE::SWIM, false);
    huge.ntf_gotXMore(INT_MAX - 5);
    EXPECT_FALSE(huge.isAccomplished());
    // INT_MAX - 5 + 10 does not fit an int, so the sum is held at INT_MAX, which is also the
    // target here.
    huge.ntf_gotXMore(10);
    EXPECT_EQ(huge.getProgress(), INT_MAX);
    EXPECT_TRUE(huge.isAccomplished());

    MissionBase down = plain(10, MISSION_TOGO_TYPE::SWIM, false);
    down.ntf_gotXMore(INT_MIN);
    down.ntf_gotXMore(-10);
    EXPECT_EQ(down.getProgress(), INT_MIN);
    // 10 - INT_MIN is beyond the int range as well, so the remaining amount is held at INT_MAX.
    EXPECT_EQ(down.getXToGo(), INT_MAX);
    EXPECT_FALSE(down.isAccomplished());
}

TEST_F(MissionBaseTest, ForcedAccomplishKeepsTheProgress) {
    MissionBase mission = plain(10, MISSION_TOGO_TYPE::DIVE, true);
    mission.ntf_gotXMore(3);
    mission.TEST_forceAccomplish();
    EXPECT_TRUE(mission.isAccomplished());
    EXPECT_EQ(mission.getProgress(), 3);
    EXPECT_EQ(mission.getXToGo(), 7);
}

TEST_F(MissionBaseTest, NewRunClearsPerRunProgressAndKeepsTheStateInEitherMode) {
    const auto kept = create(18);
    const auto cleared = create(19);
    kept->ntf_gotXMore(40);
    cleared->ntf_gotXMore(40);
    kept->reset();
    cleared->reset();
    // Mission 18 counts across runs and mission 19 within one, so the same 40 is kept in one and
    // cleared in the other.
    EXPECT_EQ(kept->getProgress(), 40);
    EXPECT_EQ(cleared->getProgress(), 0);

    cleared->TEST_forceAccomplish();
    cleared->reset();
    EXPECT_TRUE(cleared->isAccomplished());

    // An accomplished mission waiting for its exchange stays accomplished through an advent run start.
    XmasController::I()->setActive(true);
    cleared->reset();
    EXPECT_TRUE(cleared->isAccomplished());
    kept->reset();
    EXPECT_EQ(kept->getState(), MissionBase::NEW);

    // reopen() takes the mission out of the accomplished state, which the resets above do not.
    cleared->reopen();
    EXPECT_EQ(cleared->getState(), MissionBase::REOPENED);
    EXPECT_FALSE(cleared->isAccomplished());
}

TEST_F(MissionBaseTest, RemainingAmountLinePerCategory) {
    for (auto toGo : {MISSION_TOGO_TYPE::SWIM, MISSION_TOGO_TYPE::JUMP, MISSION_TOGO_TYPE::DIVE,
                      MISSION_TOGO_TYPE::COLLECT}) {
        MissionBase mission = plain(5000, toGo, false);
        mission.ntf_gotXMore(1);
        EXPECT_TRUE(mission.showXToGo());
        EXPECT_EQ(mission.getXToGoString(), "4,999 to go.") << toGo;
    }
    // None of these three values has a text of its own, so each gives an empty string and a
    // warning. Only 0 also turns the line off in showXToGo().
    for (int toGo : {0, 5, -1}) {
        LogCapture log;
        const MissionBase mission = plain(5, static_cast<MISSION_TOGO_TYPE::type>(toGo), false);
        EXPECT_EQ(mission.showXToGo(), toGo != 0);
        EXPECT_EQ(mission.getXToGoString(), "");
        ASSERT_EQ(log.lines().size(), 4u);
        EXPECT_EQ(log.texts()[2], "MissionBase::getXToGoStringtype not found.. please invstigate");
    }
}

} // namespace

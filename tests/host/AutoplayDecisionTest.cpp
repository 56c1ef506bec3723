#include "host/Autoplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/TextureSheet_obstacles.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUISystem.h"
#include "libs/GuiSystem2/Matrix3x3.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/TextureCache.h"
#include "tests/host/InGameGui.h"
#include "tests/support/EngineFixture.h"

// What the self-playing host does about what lies ahead of the fish, one still screen at a time: the
// river's pictures are frames of the obstacle atlas placed above the fish.
namespace {

const float kWidth = 640, kHeight = 960;

struct Ahead {
    int frame;        // of the obstacle atlas
    float ahead;      // view pixels between its bottom and the fish's top
    float across = 0; // view pixels right of the fish's middle
};

// What the player shows, and its answer: a swipe's or a tilt's way.
struct Case {
    const char* what;
    std::vector<Ahead> ahead;
    int answer;
};

class AutoplayDecisionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        setViewSize(kWidth, kHeight);
        scene = eng::Scene::create();
        eng::Director::get()->runWithScene(scene);
        eng::Texture* fishAtlas = eng::TextureCache::get()->load("Atlas_tovik_HD.png");
        river = eng::TextureCache::get()->load("Atlas_obstacles_summer_HD.png");
        ASSERT_NE(fishAtlas, nullptr);
        ASSERT_NE(river, nullptr);
        eng::Sprite* fish = eng::Sprite::createWithTexture(fishAtlas, eng::Rect(0, 0, 140, 320));
        fish->setPosition(kWidth / 2, kFishTop - 160); // y up: its top 320 px above the screen's bottom
        scene->addChild(fish);
        runFrames(1); // the scene takes over
    }

    void show(const std::vector<Ahead>& pictures) {
        for (eng::Sprite* s : placed) s->removeFromParentAndCleanup(true);
        placed.clear();
        for (const Ahead& a : pictures) {
            const eng::Rect rect = TextureSheet_obstacles::getRectHD(a.frame);
            eng::Sprite* s = eng::Sprite::createWithTexture(river, rect);
            s->setPosition(kWidth / 2 + a.across, kFishTop + a.ahead + rect.size.height / 2);
            scene->addChild(s);
            placed.push_back(s);
        }
    }

    // The vertical way of the first swipe over a few frames: -1 up, 1 down, 0 none.
    int swipe() {
        Autoplay player(1, static_cast<int>(kWidth), static_cast<int>(kHeight), 0);
        float downY = 0;
        for (long frame = 0; frame < 10; ++frame)
            for (const InputScript::Event& e : player.decide(frame)) {
                if (e.kind == InputScript::Down) downY = e.y;
                if (e.kind == InputScript::Up) return e.y < downY ? -1 : 1;
            }
        return 0;
    }

    // The way the player first tilts: -1 left, 1 right, 0 flat.
    int tilt() {
        Autoplay player(1, static_cast<int>(kWidth), static_cast<int>(kHeight), 0);
        for (const InputScript::Event& e : player.decide(0))
            if (e.kind == InputScript::Tilt) return e.x < -0.01f ? -1 : e.x > 0.01f ? 1 : 0;
        return 0;
    }

    // `steers`: the answer is the tilt's way, else the swipe's.
    void expectEach(const std::vector<Case>& cases, bool steers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            show(c.ahead);
            EXPECT_EQ(steers ? tilt() : swipe(), c.answer);
        }
    }

    static constexpr float kFishTop = 320;
    eng::Scene* scene = nullptr;
    eng::Texture* river = nullptr;
    std::vector<eng::Sprite*> placed;
};

// Still pictures give the river no pace: the player takes the pace of a run's start, some 8 pixels a frame,
// so a picture 20 pixels ahead is reached within ten frames, one 400 pixels ahead in about a second.
TEST_F(AutoplayDecisionTest, JumpsOverRocksDivesUnderFlamesAndNeverJumpsIntoABridge) {
    expectEach({
        {"a rock", {{56, 20}}, -1},
        {"a short log", {{66, 20}}, -1},
        {"a piranha", {{45, 20}}, -1},
        {"a burning log", {{22, 20}, {9, 80}}, 1},
        {"a log before a bridge", {{66, 20}, {17, 150}}, 1},
        {"a rock before a bridge", {{56, 20}, {17, 150}}, 0},
        // The jump's last frames still hold the fish in the air, where a bridge's edge catches it.
        {"a star above the water, a bridge where the jump comes down", {{105, 20}, {17, 494}}, 0},
        {"a star above the water, a bridge past the jump", {{105, 20}, {17, 600}}, -1},
        // A bridge's end reaches out beyond its planks: a jump just beside it still meets it.
        {"a star above the water, a bridge's end just aside of the jump", {{105, 20}, {17, 150, 118}}, 0},
        {"the same, the bridge's end further aside", {{105, 20}, {17, 150, 190}}, -1},
        {"a star on the water", {{112, 20}}, 0},
        {"a star above the water", {{105, 20}}, -1},
        {"a star under the water", {{119, 20}}, 1},
        {"a star under the water, a rock after it", {{119, 20}, {56, 120}}, 0},
        {"a rock still far", {{56, 400}}, 0},
        {"plants, which may hide stones", {{68, 20}}, -1},
        // What hides under a reed bed reaches beyond the plants' pictures; a rock touches only within its own.
        {"plants just aside of the fish's way", {{68, 20, 130}}, -1},
        {"a rock as far aside", {{56, 20, 162}}, 0},
        // Under water the fish drifts: a dive for stars that would come up just beside a rock is as one that
        // comes up clear only aside, and waits for its last moment.
        {"stars under the water, a rock just aside of where a dive comes up", {{66, 20}, {119, 100}, {119, 164},
                                                                              {56, 272, 148}}, 0},
        {"the same, the rock further aside", {{66, 20}, {119, 100}, {119, 164}, {56, 272, 170}}, 1},
        // Only a dive passes the fire; the rock after it is steered round once the fish is back up. A dive that
        // lands clear only aside waits for its last moment.
        {"a burning log, then a rock where the dive ends", {{22, -4}, {9, 56}, {56, 366}}, 1},
        {"the same, before the dive's last moment", {{22, 20}, {9, 80}, {56, 390}}, 0},
    }, false);
}

// On a shorter screen less of the river ahead shows: a jump for a star alone, whose landing is not on the screen
// yet, waits (stars may lead into what shows too late); on the full screen the same star is jumped for.
TEST_F(AutoplayDecisionTest, AJumpForStarsWaitsWhileTheScreenDoesNotShowWhereItComesDown) {
    const float shorter = 640;
    setViewSize(kWidth, shorter);
    runFrames(1);
    show({{105, 20}});
    Autoplay player(1, static_cast<int>(kWidth), static_cast<int>(shorter), 0);
    bool jumped = false;
    for (long frame = 0; frame < 10; ++frame)
        for (const InputScript::Event& e : player.decide(frame)) jumped = jumped || e.kind == InputScript::Up;
    EXPECT_FALSE(jumped);
}

// A row of logs across the way, and close behind it rocks with a gap aside. A jump made now passes the logs but
// comes down on the rocks unless the fish steers to the gap meanwhile; made a few frames later, the same jump
// clears both rows straight on: the player waits for it, and jumps at its last moment.
TEST_F(AutoplayDecisionTest, WaitsForTheJumpThatClearsTwoRowsStraightOn) {
    const auto rows = [](float logsAhead) {
        return std::vector<Ahead>{{66, logsAhead, -256}, {66, logsAhead, 0}, {66, logsAhead, 256},
                                  {56, 290, 0},          {56, 290, 192},     {56, 290, 384}};
    };
    expectEach({
        {"the logs a few frames before the last moment", rows(28), 0},
        {"the logs at the last moment", rows(4), -1},
    }, false);
}

// Two rows of logs across the way, the second so close behind that a move made at the first row's last moment
// comes down on it: the player dives early, under the first row, to be back up in time to dive under the
// second.
TEST_F(AutoplayDecisionTest, MovesEarlyWhereAMoveAtTheLastMomentComesDownOnTheNextRow) {
    expectEach({
        {"two rows of logs", {{66, 61, -256}, {66, 61, 0}, {66, 61, 256}, {66, 429, -256}, {66, 429, 0},
                              {66, 429, 256}}, 1},
    }, false);
}

// In the air over a rock, the player sees rocks where the jump comes down, with a line of stars leading into
// them and a gap aside: no new move can begin before the landing, so it steers for the gap.
TEST_F(AutoplayDecisionTest, InAJumpSteersForWhereItCanLand) {
    Autoplay player(1, static_cast<int>(kWidth), static_cast<int>(kHeight), 0);
    show({{56, -4}});
    bool jumped = false;
    for (long frame = 0; frame < 10; ++frame)
        for (const InputScript::Event& e : player.decide(frame)) jumped = jumped || e.kind == InputScript::Up;
    ASSERT_TRUE(jumped);
    show({{105, 60}, {105, 124}, {105, 188}, {105, 252}, {56, 344, 0}, {56, 344, -192}});
    float tilt = 0.f;
    for (const InputScript::Event& e : player.decide(10))
        if (e.kind == InputScript::Tilt) tilt = e.x;
    EXPECT_GT(tilt, 0.01f);
}

// The fish comes down from a jump onto a row of logs, already level with it as it lands: the player swipes the
// next move so that its lift comes on the first frame the game takes it, the frame after the landing, which leaves
// the fish no frame at the surface in the logs. Where whatever move it makes then comes down on rocks, and more of
// them than the logs it would swim into, it still moves: a move that lives till it comes down gives the next one
// its chance.
TEST_F(AutoplayDecisionTest, MovesAgainAtOnceWhereAMoveComesDownOnARow) {
    const std::vector<Ahead> logs = {{66, -60, -256}, {66, -60, 0}, {66, -60, 256}};
    std::vector<Ahead> rocks = logs;
    // Rows across the river, their rocks overlapping.
    for (const float ahead : {370.f, 540.f})
        for (float across = -320.f; across <= 320.f; across += 40.f) rocks.push_back({56, ahead, across});
    const struct Case {
        const char* what;
        std::vector<Ahead> landing;
    } cases[] = {{"logs", logs}, {"logs, then rocks where the dive and the jump come down", rocks}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Autoplay player(1, static_cast<int>(kWidth), static_cast<int>(kHeight), 0);
        std::vector<long> touches;
        for (long frame = 0; frame < 90; ++frame) {
            // A star on the water far aside drifts a little: a still screen would be a paused one.
            std::vector<Ahead> shown{{112, 600.f + static_cast<float>(frame % 2), 250}};
            if (frame == 0) shown = {{56, -4}};
            else if (frame >= 72) shown.insert(shown.end(), c.landing.begin(), c.landing.end());
            show(shown);
            for (const InputScript::Event& e : player.decide(frame))
                if (e.kind == InputScript::Down) touches.push_back(frame);
        }
        // The jump lifted at frame 4 comes down at 75.
        EXPECT_EQ(touches, (std::vector<long>{0, 72}));
    }
}

// Late in a jump the player sees a line of stars leading into rocks under a bridge, which the fish meets once
// it is back: no move passes them there, so it steers for the gap while still in the air.
TEST_F(AutoplayDecisionTest, InAJumpSteersRoundARowNoMoveAfterItPasses) {
    const struct Case {
        const char* what;
        float side; // of the rocks' and the bridge's second half: the gap is on the other side
        int tilt;
    } cases[] = {{"the gap on the right", -1.f, 1}, {"the gap on the left", 1.f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Autoplay player(1, static_cast<int>(kWidth), static_cast<int>(kHeight), 0);
        float tilt = 0.f;
        for (long frame = 0; frame <= 50; ++frame) {
            // A star on the water far ahead drifts a little: a still screen would be a paused one.
            if (frame == 0) show({{56, -4}});
            else if (frame < 50) show({{112, 600.f + static_cast<float>(frame % 2), 250}});
            else
                show({{112, 40}, {112, 100}, {112, 160}, {112, 220}, {56, 300, 0}, {56, 300, 120 * c.side},
                      {18, 250, 0}, {18, 250, 170 * c.side}});
            for (const InputScript::Event& e : player.decide(frame))
                if (e.kind == InputScript::Tilt) tilt = e.x;
        }
        EXPECT_EQ(tilt < -0.01f ? -1 : tilt > 0.01f ? 1 : 0, c.tilt);
    }
}

// A power-up's ring swells round the fish as it starts, for a while larger than the fish: the player still
// judges the fish's own lane.
TEST_F(AutoplayDecisionTest, ASwellingRingIsNotTakenForTheFish) {
    eng::Sprite* ring = eng::Sprite::createWithTexture(eng::TextureCache::get()->find("Atlas_tovik_HD.png"),
                                                       eng::Rect(1974, 0, 64, 64));
    ring->setScale(8.f);
    ring->setPosition(kWidth / 2 + 300, kFishTop);
    scene->addChild(ring);
    show({{56, 20}});
    EXPECT_EQ(swipe(), -1);
    ring->removeFromParentAndCleanup(true);
}

// A cliff across the fish's way with gaps either side, and a second cliff further on over the nearer gap's lane:
// the far gap is clear straight on but out of reach before the first cliff comes, so the player heads for the
// near one, to steer round the second cliff once past the first.
TEST_F(AutoplayDecisionTest, SteersForTheGapItReachesInTimeNotTheOneClearStraightOn) {
    expectEach({
        {"near gap on the right", {{21, 200, -60}, {21, 600, 240}}, 1},
        {"near gap on the left", {{21, 200, 60}, {21, 600, -240}}, -1},
    }, true);
}

// Where no move passes what comes in a lane, no line of stars leading into it is worth the lane: the player
// steers for the gap beside it. What a move made now would meet on the way does not make a lane such a one: the
// row is passed by the move made at its last moment.
TEST_F(AutoplayDecisionTest, SteersRoundARowNoMovePassesHoweverManyStarsLeadIntoIt) {
    const std::vector<Ahead> stars = {{112, 40}, {112, 100}, {112, 160}, {112, 220}};
    const auto with = [&](std::vector<Ahead> more) {
        more.insert(more.begin(), stars.begin(), stars.end());
        return more;
    };
    expectEach({
        {"stars leading into rocks under a bridge, a gap on the right",
         with({{56, 300, 0}, {56, 300, -120}, {18, 250, 0}, {18, 250, -170}}), 1},
        {"the same, the gap on the left", with({{56, 300, 0}, {56, 300, 120}, {18, 250, 0}, {18, 250, 170}}), -1},
        {"stars under a bridge, a rock after it that a jump at its last moment clears", with({{18, 40}, {56, 380}}), 0},
    }, true);
}

// A prompt's arrow may show while something else comes first, one its move would die on (the tutorial's dive
// prompt comes into view before the jump lesson's last rocks): the player then does what that asks.
TEST_F(AutoplayDecisionTest, APromptsArrowNeverMakesAMoveThatDiesOnWhatComesFirst) {
    GUISystem* gui = addInGameGui(scene);
    ASSERT_NE(gui, nullptr);
    GUIControl* arrow = addSprite(gui, "tutorial/arrow");
    const struct Case {
        const char* what;
        bool arrowDown;
        std::vector<Ahead> ahead;
        int swipe;
    } cases[] = {
        {"a dive prompt, a rock at the last moment for a jump", true, {{56, -4}}, -1},
        // The chaser's net comes down soon after her prompt, on a fish not under water: a jump waits for its
        // last moment, while the steering may find a way round.
        {"a dive prompt, a rock still a few frames from the last moment", true, {{56, 20}}, 0},
        {"a jump prompt, a burning log", false, {{22, 20}, {9, 80}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrow->Transform = Matrix3x3::CreateScale(1.f, c.arrowDown ? -1.f : 1.f);
        show(c.ahead);
        EXPECT_EQ(swipe(), c.swipe);
    }
    delete arrow;
}

// The chaser's dive prompt has shown for a while, and a rock comes that only a jump passes: a jump made now would
// still hold the fish in the air when her net comes down, so at the rock's last moment the player dives.
TEST_F(AutoplayDecisionTest, UnderADivePromptARockMetLateIsDivedNotJumped) {
    GUISystem* gui = addInGameGui(scene);
    ASSERT_NE(gui, nullptr);
    GUIControl* arrow = addSprite(gui, "tutorial/arrow");
    arrow->Transform = Matrix3x3::CreateScale(1.f, -1.f);
    Autoplay player(1, static_cast<int>(kWidth), static_cast<int>(kHeight), 0);
    int first = 0;
    float downY = 0;
    // The rock comes 8 pixels a frame, the pace the player takes for still pictures, and reaches its last
    // moment some 33 frames after the prompt first shows.
    for (long frame = 0; frame < 45 && first == 0; ++frame) {
        show({{56, 20.f + 8.f * static_cast<float>(30 - frame)}});
        for (const InputScript::Event& e : player.decide(frame)) {
            if (e.kind == InputScript::Down) downY = e.y;
            if (e.kind == InputScript::Up && first == 0) first = e.y < downY ? -1 : 1;
        }
    }
    EXPECT_EQ(first, 1);
    delete arrow;
}

// The chaser's dive prompt shows while the fish is in the air over a rock: the dive swiped then would be lost, so
// the player makes it as soon as the jump is over (its second, last-chance swipe comes at its time anyway).
TEST_F(AutoplayDecisionTest, APromptsDiveDueInTheAirIsMadeOnceTheFishIsBack) {
    GUISystem* gui = addInGameGui(scene);
    ASSERT_NE(gui, nullptr);
    Autoplay player(1, static_cast<int>(kWidth), static_cast<int>(kHeight), 0);
    GUIControl* arrow = nullptr;
    std::vector<long> jumps, dives;
    float downY = 0;
    for (long frame = 0; frame < 100; ++frame) {
        // A star on the water far aside drifts a little: a still screen would be a paused one.
        if (frame == 0) show({{56, -4}});
        else show({{112, 600.f + static_cast<float>(frame % 2), 250}});
        if (frame == 10) {
            arrow = addSprite(gui, "tutorial/arrow");
            arrow->Transform = Matrix3x3::CreateScale(1.f, -1.f);
        }
        for (const InputScript::Event& e : player.decide(frame)) {
            if (e.kind == InputScript::Down) downY = e.y;
            if (e.kind == InputScript::Up) (e.y < downY ? jumps : dives).push_back(frame);
        }
    }
    EXPECT_EQ(jumps, (std::vector<long>{4}));
    // The jump lifted at frame 4 comes down at 75: the dive lifts at 76, the first frame the game takes it. The
    // prompt showed at 10.
    EXPECT_EQ(dives, (std::vector<long>{58, 76}));
    delete arrow;
}

} // namespace

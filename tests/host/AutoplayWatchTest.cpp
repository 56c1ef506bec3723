#include "host/Autoplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Globals.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/GUISystem.h"
#include "libs/GuiSystem2/Matrix3x3.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/engine/TileMapLayer.h"
#include "runtime/engine/TileMapNode.h"
#include "tests/host/InGameGui.h"
#include "tests/support/EngineFixture.h"

// What the self-player makes of a fish drawn off the screen, and of the continue offer, one still screen at a
// time.
namespace {

const float kWidth = 640, kHeight = 960;

class AutoplayWatchTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        setViewSize(kWidth, kHeight);
        scene = eng::Scene::create();
        eng::Director::get()->runWithScene(scene);
        eng::Texture* atlas = eng::TextureCache::get()->load("Atlas_tovik_HD.png");
        ASSERT_NE(atlas, nullptr);
        fish = eng::Sprite::createWithTexture(atlas, eng::Rect(0, 0, 140, 320));
        scene->addChild(fish);
        runFrames(1); // the scene takes over
    }
    void TearDown() override {
        EngineFixture::TearDown();
        GUISkin::Skin()->Clear();
        delete Globals::I();
    }

    eng::Scene* scene = nullptr;
    eng::Sprite* fish = nullptr;
};

TEST_F(AutoplayWatchTest, AFishDrawnOffTheScreenFor600FramesIsLostAHiddenOneNever) {
    const struct Case {
        const char* what;
        eng::Point at;
        bool visible;
        long lostAt; // -1 for never
    } cases[] = {
        {"on the screen", {320, 300}, true, -1},
        {"below the screen", {320, -2000}, true, Autoplay::LostFrames},
        {"beside the screen", {3000, 300}, true, Autoplay::LostFrames},
        {"hidden off the screen", {320, -2000}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fish->setPosition(c.at);
        fish->setVisible(c.visible);
        Autoplay player(1, static_cast<int>(kWidth), static_cast<int>(kHeight), 0);
        long lostAt = -1;
        for (long frame = 0; frame <= Autoplay::LostFrames + 10 && lostAt < 0; ++frame) {
            player.decide(frame);
            if (player.fishLost()) lostAt = frame;
        }
        EXPECT_EQ(lostAt, c.lostAt);
    }
}

// Frames the host tells of no run in play (the start screen, the menus) do not count.
TEST_F(AutoplayWatchTest, FramesOutOfPlayStartTheCountAgain) {
    fish->setPosition(eng::Point(320, -2000));
    Autoplay player(1, static_cast<int>(kWidth), static_cast<int>(kHeight), 0);
    for (long frame = 0; frame < 500; ++frame) player.decide(frame);
    player.notInPlay();
    for (long frame = 500; frame < 1099; ++frame) {
        player.decide(frame);
        EXPECT_FALSE(player.fishLost()) << frame;
    }
    player.decide(1100);
    EXPECT_TRUE(player.fishLost());
    EXPECT_EQ(player.fishAwaySince(), 500);
}

// The continue offer's buy box in the middle of the screen: the player only taps beside it, on the dimmed
// river below, now and then, while the fish is in sight and would be steered otherwise.
TEST_F(AutoplayWatchTest, TheContinueOfferIsDeclinedByTapsBesideItsBox) {
    GUISystem* gui = addInGameGui(scene);
    ASSERT_NE(gui, nullptr);
    GUIControl* box = addSprite(gui, "GameOverContinue/bg");
    fish->setPosition(eng::Point(320, 300));

    Autoplay player(1, static_cast<int>(kWidth), static_cast<int>(kHeight), 0);
    int taps = 0;
    for (long frame = 0; frame < 400; ++frame)
        for (const InputScript::Event& e : player.decide(frame)) {
            EXPECT_TRUE(e.kind == InputScript::Down || e.kind == InputScript::Up) << frame << " " << e.kind;
            EXPECT_GT(e.y, 0.9f * kHeight) << frame;
            taps += e.kind == InputScript::Up;
        }
    EXPECT_GE(taps, 4);

    box->Visible = false; // the offer gone, the player steers again
    bool tilted = false;
    for (long frame = 400; frame < 500; ++frame)
        for (const InputScript::Event& e : player.decide(frame)) tilted = tilted || e.kind == InputScript::Tilt;
    EXPECT_TRUE(tilted);
    delete box;
}

// A prompt's arrow: drawn upside down, the chaser's dive prompt, upright the tutorial's jump prompt. The player
// swipes its way twice, at 20 and 44 frames after it first shows, so that a fish still in the air at the first
// dives at the second and is under water when her net comes down, some 64 frames after the prompt; it swipes
// nothing else meanwhile.
TEST_F(AutoplayWatchTest, APromptsArrowIsAnsweredBySwipesItsWayTimedForTheNet) {
    GUISystem* gui = addInGameGui(scene);
    ASSERT_NE(gui, nullptr);
    // The fish sways a little, as in a run: a still screen would be a paused one.
    const auto sway = [&](long frame) { fish->setPosition(eng::Point(320.f + static_cast<float>(frame % 2), 300.f)); };
    for (const bool down : {true, false}) {
        SCOPED_TRACE(down ? "dive" : "jump");
        Autoplay player(1, static_cast<int>(kWidth), static_cast<int>(kHeight), 0);
        GUIControl* arrow = addSprite(gui, "tutorial/arrow");
        arrow->Transform = Matrix3x3::CreateScale(1.f, down ? -1.f : 1.f);
        std::vector<long> swipes;
        float downY = 0;
        for (long frame = 0; frame < 72; ++frame) {
            sway(frame);
            for (const InputScript::Event& e : player.decide(frame)) {
                if (e.kind == InputScript::Down) downY = e.y;
                if (e.kind == InputScript::Up) {
                    EXPECT_EQ(e.y > downY, down) << frame;
                    swipes.push_back(frame);
                }
            }
        }
        EXPECT_EQ(swipes, (std::vector<long>{24, 48})); // each swipe ends four frames after it begins
        delete arrow;
    }
}

// The player keeps what it found in the GUI while nothing there changes: a control repainted in place, from the
// continue offer's box to a prompt's arrow, is seen at the next frame.
TEST_F(AutoplayWatchTest, AControlRepaintedBetweenTwoFramesIsSeenAtTheNext) {
    GUISystem* gui = addInGameGui(scene);
    ASSERT_NE(gui, nullptr);
    GUIControl* control = addSprite(gui, "GameOverContinue/bg");
    Autoplay player(1, static_cast<int>(kWidth), static_cast<int>(kHeight), 0);
    std::vector<long> swipes;
    for (long frame = 0; frame < 172; ++frame) {
        fish->setPosition(eng::Point(320.f + static_cast<float>(frame % 2), 300.f));
        if (frame == 100) control->TextureBox = GUISkin::Skin()->Rect("tutorial/arrow");
        for (const InputScript::Event& e : player.decide(frame)) {
            if (frame < 100) {
                EXPECT_NE(e.kind, InputScript::Tilt) << frame; // the offer is all it answers
            }
            if (e.kind == InputScript::Up && e.y < kHeight * 0.9f) swipes.push_back(frame);
        }
    }
    EXPECT_EQ(swipes, (std::vector<long>{124, 148}));
    delete control;
}

// The player keeps what it read of a river layer's bank edges while the layer stays: a layer put in the place of
// another (made anew in the block of memory the other one left) is read anew at the next frame. The fish stands on
// a left bank's edge, water to its right; then, in the new layer, on a right bank's edge with water to its left.
TEST_F(AutoplayWatchTest, ALayerPutInAnothersPlaceShowsItsOwnBanksAtTheNextFrame) {
    eng::TileMapNode* map = eng::TileMapNode::load(TOVIK_FIXTURES_DIR "/tmx/bank_strip.tmx", false, "");
    ASSERT_NE(map, nullptr);
    // The fixture's tiles: 1 water, 2 grass, 3 a left bank's edge, 4 a right bank's edge, 32 points square.
    const auto layerOf = [](int left, int right) {
        const int columns = 20, rows = 30;
        std::vector<uint32_t> row(columns, 2);
        row[static_cast<size_t>(left)] = 3;
        for (int c = left + 1; c < right; ++c) row[static_cast<size_t>(c)] = 1;
        row[static_cast<size_t>(right)] = 4;
        std::vector<uint32_t> gids;
        for (int r = 0; r < rows; ++r) gids.insert(gids.end(), row.begin(), row.end());
        return new eng::TileMapLayer("banks", columns, rows, std::move(gids));
    };
    // The map holds the only reference: the layer taken away is deleted at once.
    const auto show = [&](int left, int right) {
        map->removeAllChildren(true);
        eng::TileMapLayer* layer = layerOf(left, right);
        map->addChild(layer);
        layer->release();
    };
    show(10, 18);
    map->setPosition(-16, 0); // the fish's middle, x = 320, in the middle of column 10
    scene->addChild(map);
    Autoplay player(1, static_cast<int>(kWidth), static_cast<int>(kHeight), 0);
    float lastTilt = 0.f;
    for (long frame = 0; frame < 60; ++frame) {
        fish->setPosition(eng::Point(320.f + static_cast<float>(frame % 2), 300.f));
        if (frame == 30) {
            SCOPED_TRACE("on the left bank's edge");
            EXPECT_GT(lastTilt, 0.f);
            show(2, 10);
        }
        for (const InputScript::Event& e : player.decide(frame))
            if (e.kind == InputScript::Tilt) lastTilt = e.x;
    }
    SCOPED_TRACE("on the right bank's edge");
    EXPECT_LT(lastTilt, 0.f);
    map->removeFromParentAndCleanup(true);
}

// A message over the menus, one with a present in it (the advent day's, once its goals are met): the player taps
// the present open, then the message's close button once that takes taps; the page under it is left alone.
TEST_F(AutoplayWatchTest, AMessagesPresentIsOpenedThenTheMessageClosed) {
    GUISystem* gui = addInGameGui(scene);
    ASSERT_NE(gui, nullptr);
    fish->setVisible(false);
    const auto place = [&](const char* name, float x, float y) {
        GUIControl* c = addSprite(gui, name);
        c->Size = Vector2(100, 100);
        c->Position = Vector2(x, y);
        return c;
    };
    // The scene's points are the view's, y up.
    GUIControl* start = place("xmas/menu2/xmas_start_btn", 270, 50);
    GUIControl* present = place("inCommon/present_01", 270, 430);
    GUIControl* close = place("inCommon/btn_close", 540, 50);
    close->Enabled = false;
    Autoplay player(1, static_cast<int>(kWidth), static_cast<int>(kHeight), 0);
    std::vector<std::pair<float, float>> taps;
    for (long frame = 0; frame < 800; ++frame) {
        if (taps.size() == 1) {
            present->Visible = false; // it springs open, off the screen
            close->Enabled = true;
        }
        for (const InputScript::Event& e : player.decide(frame))
            if (e.kind == InputScript::Up) taps.emplace_back(e.x, e.y);
    }
    ASSERT_GE(taps.size(), 2u);
    EXPECT_EQ(taps[0], std::make_pair(320.f, 480.f));
    for (size_t i = 1; i < taps.size(); ++i) EXPECT_EQ(taps[i], std::make_pair(590.f, 860.f)) << i;
    delete start;
    delete present;
    delete close;
}

} // namespace

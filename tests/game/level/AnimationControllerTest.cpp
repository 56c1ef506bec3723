/*
 * Checks the animations that AnimationController builds from the texture sheets, and the code that
 * plays them. The first call to AnimationController::I() in a test builds them, so the sheets have
 * to be loaded before it; after that they are looked up by number, or by key in the registry.
 * Later tests cover the displacement per frame kept by AnimationGenerator_tovik, the eye sprite
 * that TovikEyes puts on a body, and a jump played to its end. A second fixture leaves the loading
 * out, to show what a build without sheets gives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/level/TovikEyes.h"
#include "runtime/engine/AnimationRegistry.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/PlayFrames.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/SpriteBatch.h"
#include "runtime/engine/TextureFrame.h"
#include "tests/game/level/SheetTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

class AnimationControllerTest : public SheetTest {
protected:
    using RectOf = eng::Rect (*)(int);

    void SetUp() override {
        SheetTest::SetUp();
        // Loads the sheets but does not build the controller, so a test can start its LogCapture
        // first and see what the build logs.
        loadAll();
    }
    // The cast is unchecked, so numbers such as 56 and -1 reach getAnimation as they are.
    static eng::Animation* animation(int n) {
        return AnimationController::I()->getAnimation(static_cast<ANIMATIONS::ANITYPE>(n));
    }
    // The frame indices of an animation, read back through the sheet's rectangles.
    static std::vector<int> framesOf(int n, RectOf rectOf, int rows) {
        // Each rectangle is compared with rectOf(0), rectOf(1) and so on below rows, and the first
        // match wins, so frames with equal rectangles read as the lowest index. A frame without a
        // match adds -1, which keeps the list as long as the animation.
        std::vector<int> indices;
        eng::Animation* a = animation(n);
        for (size_t i = 0; i < a->frameCount(); ++i) {
            const eng::Rect r = a->frameAt(i)->getRect();
            int found = -1;
            for (int f = 0; f < rows && found < 0; ++f)
                if (rectOf(f) == r) found = f;
            indices.push_back(found);
        }
        return indices;
    }
};

TEST_F(AnimationControllerTest, EveryNumberBuildsItsFrameCountAndDelay) {
    const float d60 = 1.f / 60, d30 = 1.f / 30, d20 = 1.f / 20;
    struct Case {
        int frames;
        float delay;
    };
    // The index is the animation's number, and entry 0 is only a filler. Number 18, the third
    // entry of the third row, expects 105 frames of 1/60 s, or 1.75 s in all.
    const Case cases[56] = {
        {0, 0},    {88, d20}, {44, d20}, {16, d60}, {52, d60}, {51, d60}, {18, d60}, {72, d60},
        {70, d60}, {20, d60}, {12, d60}, {6, d60},  {12, d60}, {12, d60}, {12, d60}, {12, d60},
        {21, d60}, {90, d60}, {105, d60}, {2, d60}, {2, d60},  {18, d60}, {12, d60}, {8, d60},
        {3, d60},  {3, d60},  {10, d60}, {7, d20},  {7, d20},  {7, d20},  {7, d20},  {7, d20},
        {7, d20},  {1, d20},  {1, d20},  {12, d30}, {4, d20},  {15, d20}, {18, d30}, {6, d30},
        {3, d20},  {6, d20},  {3, d20},  {8, d20},  {88, d20}, {88, d20}, {12, d60}, {54, d60},
        {32, d60}, {32, d60}, {32, d60}, {22, d20}, {10, d60}, {22, d60}, {10, d60}, {22, d60},
    };
    EXPECT_EQ(animation(0), nullptr);
    for (int n = 1; n < 56; ++n) {
        eng::Animation* a = animation(n);
        ASSERT_NE(a, nullptr) << n;
        EXPECT_EQ(a->frameCount(), static_cast<size_t>(cases[n].frames)) << n;
        EXPECT_FLOAT_EQ(a->getDelay(), cases[n].delay) << n;
    }
    EXPECT_EQ(eng::AnimationRegistry::get()->find("ANIMATION_KEY_7"), animation(7));
    EXPECT_EQ(eng::AnimationRegistry::get()->size(), 55u);
}

TEST_F(AnimationControllerTest, FramesComeFromTheRightSheetInOrder) {
    const RectOf obstacles = &TextureSheet_obstacles::getRectHD;
    EXPECT_EQ(framesOf(31, obstacles, 128), (std::vector<int>{97, 98, 100, 101, 102, 103, 104}));
    // Three frames held three times make 9 entries and twelve rounds of eight make 96, together
    // the 105 frames that the first test expects for number 18.
    std::vector<int> spiteful = {59, 59, 59, 60, 60, 60, 61, 61, 61};
    for (int round = 0; round < 12; ++round)
        for (int f : {54, 54, 55, 55, 56, 56, 57, 57}) spiteful.push_back(f);
    EXPECT_EQ(framesOf(18, &TextureSheet_tovik::getRectHD, 90), spiteful);
    // A repeated index holds a picture longer: at 1/20 s a frame, 4 shows for 0.05 s and 5 for
    // 0.15 s.
    EXPECT_EQ(framesOf(36, &TextureSheet_pelinora::getRectHD, 19), (std::vector<int>{4, 5, 5, 5}));
    EXPECT_EQ(framesOf(48, obstacles, 128).front(), 51);
    EXPECT_EQ(framesOf(48, obstacles, 128)[4], 53);
    // A rectangle only gives a place within a texture, so it cannot tell one obstacle sheet from
    // another; the texture has to be compared as well.
    EXPECT_EQ(animation(43)->frameAt(0)->getTexture(),
              TextureSheet_obstacles::I()->getSheet(TextureSheet_obstacles::SHEET_SURFACE)->getTexture());
}

TEST_F(AnimationControllerTest, JumpDisplacementKeepsOneValuePerFrameAcrossRebuilds) {
    AnimationController::I();
    // The second round runs on rebuilt animations. If a build added to values left by the one
    // before, the total would come out as 144 instead of 72.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        CustomDispAnimation* jump = AnimationGenerator_tovik::I()->getCustomDispAnimation(ANIMATIONS::ANI_TOVIK_JUMP);
        ASSERT_NE(jump, nullptr);
        EXPECT_EQ(jump->getTotNumFrames(), 72);
        EXPECT_EQ(jump->getDisp(0), 0.f);
        EXPECT_EQ(jump->getDisp(5), 0.f);
        EXPECT_EQ(jump->getDisp(6), 10.f);
        EXPECT_EQ(jump->getDisp(71), 5.f);
        // 72 frames have the indices 0 to 71, so 72 and -1 lie just outside at either end and must
        // read as 0.
        EXPECT_EQ(jump->getDisp(72), 0.f);
        EXPECT_EQ(jump->getDisp(-1), 0.f);
        // An unload drops the animations and the sheets; the next load builds them again.
        delete AnimationController::I();
        EXPECT_EQ(eng::AnimationRegistry::get()->size(), 0u);
        delete TextureSheet_tovik::I();
        delete TextureSheet_obstacles::I();
        delete TextureSheet_pelinora::I();
        loadAll();
        AnimationController::I();
    }
    // Number n belongs to lengths[n - 4], so 7 reads lengths[3], which is 72. These equal the
    // frame counts in the first test's table: one displacement for each frame.
    const int lengths[] = {52, 51, 18, 72, 70, 20};
    for (int n = 4; n <= 9; ++n)
        EXPECT_EQ(AnimationGenerator_tovik::I()->getCustomDispAnimation(static_cast<ANIMATIONS::ANITYPE>(n))
                      ->getTotNumFrames(),
                  lengths[n - 4])
            << n;
    // An animation without displacements gives null, so a caller has to check the result before
    // using it.
    EXPECT_EQ(AnimationGenerator_tovik::I()->getCustomDispAnimation(ANIMATIONS::ANI_TOVIK_SWIM), nullptr);
    EXPECT_EQ(AnimationGenerator_tovik::I()->getCustomDispAnimation(ANIMATIONS::ANI_TOVIK_DIVE)->getDisp(51), -10.f);
}

TEST_F(AnimationControllerTest, WarningsForNumbersOutsideTheEnumeration) {
    // The capture must start before the controller exists, because the warning about number 0
    // comes from the build and not from asking for 0.
    LogCapture log;
    AnimationController::I();
    EXPECT_TRUE(log.contains("AnimationController::createAnimationWARNING ANIMATION WAS NOT RECOGNIZED0"));
    EXPECT_EQ(log.lines().size(), 4u); // one banner: blank, title, body, rule
    // With the build's banner dropped, the checks below see only what the lookups log: nothing for
    // 0, then one message each for 56 and -1.
    log.clear();
    EXPECT_EQ(animation(0), nullptr);
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(animation(56), nullptr);
    EXPECT_EQ(animation(-1), nullptr);
    std::vector<std::string> bodies;
    for (const std::string& t : log.texts())
        if (t.find("getAnimation") != std::string::npos) bodies.push_back(t);
    EXPECT_EQ(bodies, (std::vector<std::string>(
                          2, "AnimationController::getAnimation getAnimation ANIM DOES NOT EXIST!!! ")));
}

TEST_F(AnimationControllerTest, EyeLooksReplaceEachOtherOnTheBody) {
    eng::Sprite* body = TextureSheet_tovik::I()->createSprite(TextureSheet_tovik::kEmptyFrame, 1);
    TovikEyes eyes(body);
    eyes.request_show_eyes(EYE_TYPES::EYES_BOOST);
    // No stop comes between the two requests, so the second has to take the first eye off itself,
    // or the body would have two children.
    eyes.request_show_eyes(EYE_TYPES::EYES_COMBO);
    ASSERT_EQ(body->getChildren().size(), 1u);
    auto* eye = static_cast<eng::Sprite*>(body->getChildren()[0]);
    EXPECT_EQ(eye->getAnchorPoint(), eng::Point(0, 0));
    EXPECT_EQ(eye->actionCount(), 1u);
    // Look 2 runs animation 24, frame 10 three times, in a loop.
    runFrames(7);
    EXPECT_EQ(eye->getTextureRect(), TextureSheet_tovik::I()->getRect(10));
    // Seven updates go more than twice through three frames, so an action that is still there must
    // be looping.
    EXPECT_EQ(eye->actionCount(), 1u);

    // Opacity is kept within 0 to 255 and loses its fraction: 127.9 gives 127 and 300 gives 255.
    // The infinities go to the nearer end. NaN fails every ordered comparison, yet must still come
    // out as 0.
    const std::pair<float, int> opacities[] = {{10.f, 10},   {127.9f, 127}, {255.f, 255},
                                               {300.f, 255}, {1e30f, 255},  {INFINITY, 255},
                                               {-5.f, 0},    {-INFINITY, 0}, {NAN, 0}};
    for (const auto& [given, shown] : opacities) {
        eyes.setOpacity(given);
        EXPECT_EQ(eye->getOpacity(), shown) << given;
    }
    eyes.request_stop_eyes();
    EXPECT_TRUE(body->getChildren().empty());
    // With the eye gone there is nothing to fade, and the call must simply return.
    eyes.setOpacity(10.f);
}

TEST_F(AnimationControllerTest, AnUnknownLookShowsTheEyeBaseWithoutAnimation) {
    eng::Sprite* body = TextureSheet_tovik::I()->createSprite(TextureSheet_tovik::kEmptyFrame, 1);
    TovikEyes eyes(body);
    LogCapture log;
    eyes.request_show_eyes(static_cast<EYE_TYPES::TYPE>(4));
    EXPECT_TRUE(log.contains("TovikEyesView::TovikEyesViewTYPE NOT RECOGNIZED"));
    ASSERT_EQ(body->getChildren().size(), 1u);
    auto* eye = static_cast<eng::Sprite*>(body->getChildren()[0]);
    EXPECT_EQ(eye->actionCount(), 0u);
    EXPECT_EQ(eye->getTextureRect(), TextureSheet_tovik::I()->getRect(8));
}

TEST_F(AnimationControllerTest, TheJumpPlayedOnceEndsInItsSeventySecondUpdate) {
    eng::Sprite* body = TextureSheet_tovik::I()->createSprite(TextureSheet_tovik::kEmptyFrame, 1);
    eng::Scene* scene = eng::Scene::create();
    eng::Director::get()->runWithScene(scene);
    runFrames(1);
    scene->addChild(root);
    body->startAction(eng::PlayFrames::create(animation(ANIMATIONS::ANI_TOVIK_JUMP)));
    runFrames(71);
    EXPECT_EQ(body->actionCount(), 1u);
    runFrames(1);
    EXPECT_EQ(body->actionCount(), 0u);
    // The sprite keeps the jump's last picture and does not go back to the empty frame it was made
    // with.
    EXPECT_EQ(body->getTextureRect(), TextureSheet_tovik::I()->getRect(45));
    // Undoes the addChild above, so that root is out of the scene before the fixture tears down.
    root->removeFromParentAndCleanup(true);
}

// Built before the sheets it draws from: the animations are empty, and each missing sheet is named once.
class AnimationControllerBeforeTheSheetsTest : public SheetTest {};

TEST_F(AnimationControllerBeforeTheSheetsTest, EachMissingSheetIsNamedOnce) {
    struct Case {
        bool tovikLoaded;
        std::vector<std::string> missing;
    };
    const Case cases[] = {
        {false, {"TextureSheet_obstacles", "TextureSheet_tovik", "TextureSheet_pelinora"}},
        {true, {"TextureSheet_obstacles", "TextureSheet_pelinora"}},
    };
    for (const Case& c : cases) {
        // Sheets are looked for during the build, so each case needs a new controller.
        delete AnimationController::existing();
        // Nothing unloads this sheet between the cases, so the case that expects it missing has to
        // come first.
        if (c.tovikLoaded) TextureSheet_tovik::I()->createAndAttachSheet(root);
        LogCapture log;
        AnimationController::I();
        std::vector<std::string> named;
        const std::string mark = "AnimationController::createAnimationsheet not loaded, its animations stay empty: ";
        // Keeps the messages that begin with mark, cut down to the sheet's name. Comparing the
        // whole list then checks the order and catches a sheet named twice.
        for (const std::string& t : log.texts())
            if (t.compare(0, mark.size(), mark) == 0) named.push_back(t.substr(mark.size()));
        EXPECT_EQ(named, c.missing) << c.tovikLoaded;
        eng::Animation* swim = AnimationController::I()->getAnimation(ANIMATIONS::ANI_TOVIK_SWIM);
        // Without its sheet the animation still exists but has 0 frames, so a pointer that is not
        // null does not mean there is something to show.
        ASSERT_NE(swim, nullptr);
        EXPECT_EQ(swim->frameCount(), c.tovikLoaded ? 16u : 0u);
    }
}

} // namespace

/*
 * Drives the splash and the scene switches frame by frame and checks what shows, which scene the
 * controller reports and which pictures stay in the texture cache. A scene is requested from the
 * scene controller, and the director switches to it in the following frame. The splash tests go
 * through start(), which spends that frame and collects the splash's sprites for the helpers, so
 * their frame counts begin after the switch. The last two tests request scenes directly, once with
 * types that do not exist.
 */
#include "game/core/SceneController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Scene_splashScreen.h"
#include "runtime/audio/Mixer.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/engine/TouchDispatcher.h"
#include "tests/game/core/SceneFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

class SplashTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The flag is static and outlives a test, so a splash run earlier in the process would
        // otherwise leave it set and shift what the music tests see.
        Scene_splashScreen::menuMusicStarted = false;
    }
    // Runs the splash and switches to it; frame 1 is the next one.
    void start() {
        SceneController::I()->runScene(SCENES::SCENE_SPLASH_SCREEN);
        runFrames(1);
        splash = dynamic_cast<Scene_splashScreen*>(eng::Director::get()->getRunningScene()->getChildren().at(0));
        ASSERT_NE(splash, nullptr);
        // These are plain pointers into the splash just started; call start() again before using
        // the helpers on another splash.
        sprites = splash->getChildren();
    }
    unsigned char opacity(size_t i) const { return static_cast<eng::Sprite*>(sprites.at(i))->getOpacity(); }
    // Which of the publisher's image and the two logos shows, as "P", "A", "B" or "".
    std::string showing() const {
        static const char* names[] = {"P", "A", "B"};
        std::string s;
        // Only full opacity counts, and the letters add up: two images showing together would give
        // "AB" and fail the comparison with a single letter.
        for (size_t i = 0; i < sprites.size(); ++i)
            if (opacity(i) == 255) s += names[i];
        return s;
    }
    // The controller names the start screen as soon as it has been requested, so this turns true
    // right after a tap, before the director has run a frame.
    bool onStartScreen() const { return SceneController::I()->getActiveScene() == SCENES::SCENE_START_SCREEN; }
    void tap() {
        eng::TouchDispatcher::get()->touchBegan(0, eng::Point(100, 100));
        eng::TouchDispatcher::get()->touchEnded(0, eng::Point(100, 100));
    }

    Scene_splashScreen* splash = nullptr;
    std::vector<eng::Node*> sprites;
};

TEST_F(SplashTest, ThePublisherThenBothLogosThenTheStartScreen) {
    start();
    ASSERT_EQ(sprites.size(), 3u);
    struct Span {
        int first, last;
        const char* showing;
    };
    // The spans join without a gap and last 122, 124 and 123 frames, 369 together. Frame 370 is
    // the first on which the start screen is reported.
    const Span spans[] = {{1, 122, "P"}, {123, 246, "A"}, {247, 369, "B"}};
    int musicFrame = 0;
    for (const Span& span : spans) {
        for (int frame = span.first; frame <= span.last; ++frame) {
            runFrames(1);
            // Keeps the first frame that finds the flag set; frame numbers begin at 1, so 0 can
            // mean "not yet".
            if (Scene_splashScreen::menuMusicStarted && !musicFrame) musicFrame = frame;
            ASSERT_EQ(showing(), span.showing) << frame;
            ASSERT_FALSE(onStartScreen()) << frame;
        }
    }
    EXPECT_EQ(musicFrame, 124);
    runFrames(1);
    EXPECT_TRUE(onStartScreen());
}

// The menu music started in the splash fades in there, as it does on the start screen: what the splash
// starts is heard from then on.
TEST_F(SplashTest, TheMenuMusicFadesInDuringTheSplash) {
    start();
    // Frame 124 is the one in which the music starts, the second frame of the first logo.
    runFrames(124);
    EXPECT_EQ(snd::Mixer::get()->getMusicName(), "music_menu.OGG");
    EXPECT_EQ(snd::Mixer::get()->getMusicLevel(), 0.f) << "the track starts at the faded volume";
    runFrames(1);
    // A frame covers a quarter of the way to 0.8: 0 + 0.8 / 4 = 0.2, then 0.2 + 0.6 / 4 = 0.35.
    EXPECT_NEAR(snd::Mixer::get()->getMusicLevel(), 0.2f, 1e-4f);
    runFrames(1);
    EXPECT_NEAR(snd::Mixer::get()->getMusicLevel(), 0.35f, 1e-4f);
    // This ends at frame 246, the last of the first logo, so the fade is over while the splash
    // still runs.
    runFrames(120);
    EXPECT_NEAR(snd::Mixer::get()->getMusicLevel(), 0.8f, 0.01f);
    EXPECT_FALSE(onStartScreen());
}

TEST_F(SplashTest, TheMenuMusicStartsOncePerProcess) {
    Scene_splashScreen::menuMusicStarted = true;
    start();
    // The states advance as usual with the flag already set: frame 130 lies in the first logo's
    // span, 123 to 246.
    runFrames(130);
    EXPECT_TRUE(Scene_splashScreen::menuMusicStarted);
    EXPECT_EQ(showing(), "A");
}

TEST_F(SplashTest, ATapEndsItInAnyState) {
    // The counts fall in all three spans and at their edges: 0 is before the first counted frame,
    // 123 is the first logo's first frame and 368 is one short of the splash's last.
    for (int frames : {0, 1, 60, 123, 200, 300, 368}) {
        Scene_splashScreen::menuMusicStarted = false;
        start();
        runFrames(frames);
        tap();
        EXPECT_TRUE(onStartScreen()) << frames;
        // The next round needs a splash of its own, so the director is emptied and the view size
        // set again as in SetUp.
        eng::Director::get()->reset();
        setViewSize(640, 960);
    }
}

// The tap and the last state in one frame: the start screen is asked for once.
TEST_F(SplashTest, ATapInTheLastFrameAsksForTheStartScreenOnce) {
    start();
    // Frame 369 is the splash's last, so the following frame would ask for the start screen even
    // without the tap.
    runFrames(369);
    // The capture opens before the tap so that messages from both the tap and the frame after it
    // are counted.
    LogCapture log;
    tap();
    runFrames(1);
    EXPECT_TRUE(onStartScreen());
    int activations = 0;
    for (const std::string& text : log.texts()) activations += text.find("request_activate") != std::string::npos;
    EXPECT_EQ(activations, 0);
}

// Each scene's pictures go when it is left, before the next one's art comes in: the splash's images once the
// start screen runs, the start screen's atlas once it is left (its menu's skin would keep it).
TEST_F(SplashTest, TheScenesLeftLetGoOfTheirPictures) {
    eng::TextureCache* cache = eng::TextureCache::get();
    start();
    ASSERT_NE(cache->find("Default_frondel_retina.png"), nullptr);
    tap();
    runFrames(2);
    ASSERT_TRUE(onStartScreen());
    EXPECT_EQ(cache->find("Default_frondel_retina.png"), nullptr);
    EXPECT_EQ(cache->find("AndroidMbSplashscreen.png"), nullptr);
    const std::string startAtlas = MenuController_startScreen::atlasFile();
    ASSERT_NE(cache->find(startAtlas), nullptr);
    SceneController::I()->runScene(SCENES::SCENE_TEST);
    runFrames(1);
    EXPECT_EQ(cache->find(startAtlas), nullptr);
}

TEST_F(SplashTest, WithoutItsImagesItStillEndsOnTime) {
    TempDir empty;
    // The root is moved before start() because the splash asks for its images while it is being
    // built or switched to; the log is opened first for the same reason.
    eng::Files::get()->setResourceRoot(empty.path());
    LogCapture log;
    start();
    EXPECT_TRUE(sprites.empty());
    EXPECT_TRUE(log.contains("Default_frondel_retina.png"));
    // The timing does not hang on the images: with no sprites at all the start screen still comes
    // at frame 370.
    runFrames(369);
    EXPECT_FALSE(onStartScreen());
    runFrames(1);
    EXPECT_TRUE(onStartScreen());
    EXPECT_TRUE(log.contains("this should not happen"));
}

class SceneControllerTest : public SceneFixture {};

TEST_F(SceneControllerTest, EveryKnownTypeBuildsAWorkingScene) {
    const struct Case {
        SCENES::TYPE type;
        size_t children;
    } cases[] = {{SCENES::SCENE_START_SCREEN, 1}, {SCENES::SCENE_GAME_OVER, 1}, {SCENES::SCENE_SPLASH_SCREEN, 1},
                 {SCENES::SCENE_TEST, 1}};
    for (const Case& c : cases) {
        SceneController::I()->runScene(c.type);
        // The first frame makes the switch and the second runs the new scene. The cases share one
        // process, so a later case also leaves the scene before it.
        runFrames(2);
        EXPECT_EQ(SceneController::I()->getActiveScene(), c.type);
        ASSERT_NE(eng::Director::get()->getRunningScene(), nullptr);
        EXPECT_EQ(eng::Director::get()->getRunningScene()->getChildren().size(), c.children) << c.type;
    }
}

TEST_F(SceneControllerTest, AnUnknownTypeWarnsAndChangesNothing) {
    SceneController::I()->runScene(SCENES::SCENE_TEST);
    runFrames(1);
    eng::Scene* running = eng::Director::get()->getRunningScene();
    // Neither value is a known scene, and both have to be cast to get past the enum type.
    for (int type : {7, -1}) {
        LogCapture log;
        SceneController::I()->runScene(static_cast<SCENES::TYPE>(type));
        EXPECT_TRUE(log.contains("SceneController")) << type;
        EXPECT_TRUE(log.contains("runSceneSCENE WAS NOT FOUND")) << type;
        // Nothing may be queued either; a pending scene would replace the running one in the next
        // frame, which the pointer comparison below would show.
        EXPECT_FALSE(eng::Director::get()->hasPendingScene());
        runFrames(1);
        EXPECT_EQ(eng::Director::get()->getRunningScene(), running);
        EXPECT_EQ(SceneController::I()->getActiveScene(), SCENES::SCENE_TEST);
    }
}

} // namespace

#include <gtest/gtest.h>

#include "game/core/SceneController.h"
#include "game/core/Scene_splashScreen.h"
#include "runtime/engine/Application.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/View.h"
#include "tests/game/core/SceneFixture.h"
#include "tests/game/platform/jvm/JavaTestVM.h"

// The renderer calls the start-up entry through its native method whenever its surface is made.
namespace {

class StartUpJvmTest : public SceneFixture {
protected:
    static void surfaceCreated(int width, int height) {
        const LocalFrame frame;
        JNIEnv* env = JavaTestVM::env();
        const jclass renderer = env->FindClass("com/brindlemoor/tovik/TovikRenderer");
        ASSERT_NE(renderer, nullptr);
        const jmethodID init = env->GetStaticMethodID(renderer, "nativeInit", "(II)V");
        ASSERT_NE(init, nullptr);
        env->CallStaticVoidMethod(renderer, init, width, height);
        ASSERT_FALSE(env->ExceptionCheck());
    }
};

// The first call of the process launches the game; a later one, after the GL context was made again, only
// reloads the textures and the GL state.
TEST_F(StartUpJvmTest, TheFirstCallRunsTheSplashAndALaterOneOnlyReloads) {
    eng::Director* director = eng::Director::get();
    director->setView(nullptr);
    ASSERT_EQ(eng::Application::shared(), nullptr);
    surfaceCreated(480, 800);
    eng::Application* app = eng::Application::shared();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(director->getView(), eng::View::shared());
    EXPECT_EQ(director->getWinSizeInPixels().width, 480.f);
    EXPECT_EQ(director->getWinSizeInPixels().height, 800.f);
    EXPECT_EQ(director->getContentScaleFactor(), 1.f); // retina mode ends off
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_FALSE(director->isDepthTest());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(SceneController::I()->getActiveScene(), SCENES::SCENE_SPLASH_SCREEN);
    runFrames(1);
    eng::Scene* splash = director->getRunningScene();
    ASSERT_NE(splash, nullptr);
    EXPECT_NE(dynamic_cast<Scene_splashScreen*>(splash->getChildren().at(0)), nullptr);

    surfaceCreated(480, 800);
    EXPECT_EQ(eng::Application::shared(), app);
    EXPECT_FALSE(director->hasPendingScene());
    runFrames(1);
    EXPECT_EQ(director->getRunningScene(), splash);
}

} // namespace

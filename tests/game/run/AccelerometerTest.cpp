/*
 * Feeds tilt samples to the accelerometer and checks both the value it keeps and the notices that
 * reach the character. Most samples go straight to didAccelerate; one test sends them through the
 * engine's device events to check enabling and disabling. The accelerometer is a shared singleton
 * that remembers the tilt between samples, so tests with several cases delete it before each case.
 * The last test covers its lifetime when a layer that holds it is freed.
 */
#include "game/run/Accelerometer.h"

#include <gtest/gtest.h>

#include "runtime/engine/Director.h"
#include "runtime/engine/Scene.h"
#include "tests/game/run/SteeringFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class AccelerometerTest : public SteeringFixture {
protected:
    static void sample(float x, float y = 0.f) {
        eng::Acceleration a;
        a.x = x;
        a.y = y;
        Accelerometer::I()->didAccelerate(a);
    }
    // What the character is told at each sample, joined with commas.
    std::vector<std::string> notices(const std::vector<float>& samples) {
        // One entry per sample: an empty string means that the character was told nothing, and
        // "tilt left,tilt end" means two notices from one sample.
        std::vector<std::string> perSample;
        for (float s : samples) {
            sample(s);
            EXPECT_EQ(Accelerometer::I()->getCurAcceleration_x(), s);
            std::string joined;
            for (const std::string& told : tovik->take()) joined += (joined.empty() ? "" : ",") + told;
            perSample.push_back(joined);
        }
        return perSample;
    }
};

using Lines = std::vector<std::string>;

// A tilt counts beyond 0.2 to either side, so 0.2 itself is level and 0.21 is not. The first
// tilted sample is silent. In the fourth case -0.5 starts a left tilt silently, 0.5 ends it with
// "tilt left,tilt end", the next 0.5 starts the right tilt silently, and the last one tells "tilt
// right".
TEST_F(AccelerometerTest, TiltNoticesRepeatFromTheSecondTiltedSampleAndEndOnTheSampleThatLeaves) {
    const struct {
        std::vector<float> samples;
        Lines told;
    } cases[] = {
        {{0.2f, 0.2f, -0.2f}, {"", "", ""}},
        {{-0.21f, -0.21f, 0.f}, {"", "tilt left", "tilt left,tilt end"}},
        {{-0.5f, -0.5f, -0.5f, 0.f}, {"", "tilt left", "tilt left", "tilt left,tilt end"}},
        {{-0.5f, 0.5f, 0.5f, 0.5f}, {"", "tilt left,tilt end", "", "tilt right"}},
        {{0.5f, 0.2f, 0.21f}, {"", "tilt right,tilt end", ""}},
        {{0.3f, 0.3f, -0.3f, -0.3f}, {"", "tilt right", "tilt right,tilt end", ""}},
    };
    for (const auto& c : cases) {
        // A tilt left over from the case before would change the first notices of this one.
        delete Accelerometer::existing();
        EXPECT_EQ(notices(c.samples), c.told) << c.samples.size() << " samples from " << c.samples[0];
    }
}

TEST_F(AccelerometerTest, ADeviceHeldSidewaysSteersWithY) {
    const struct {
        const char* orientation;
        float steers;
        bool info;
    } cases[] = {{"Unknown", 0.5f, false}, {"rot0", 0.5f, false}, {"rot90", -0.4f, true},
                 {"rot270", -0.4f, true},  {"rot180", 0.5f, false}};
    for (const auto& c : cases) {
        // The next accelerometer is made inside sample, when the orientation is set and the log is
        // being captured.
        delete Accelerometer::existing();
        AndroidUtility::I()->setDeviceOrientation(c.orientation);
        LogCapture log;
        // The two axes differ in sign and size, so the kept value shows which was used: 0.5 is x,
        // and -0.4 is y, expected for rot90 and rot270.
        sample(0.5f, -0.4f);
        EXPECT_EQ(Accelerometer::I()->getCurAcceleration_x(), c.steers) << c.orientation;
        EXPECT_EQ(log.contains("ACCELEROMETER USE Y AXE"), c.info) << c.orientation;
    }
}

TEST_F(AccelerometerTest, OnARetinaTabletTheTiltIsHalved) {
    Globals::I()->hack_set_is_ipad_retina();
    sample(0.6f);
    sample(0.6f);
    EXPECT_EQ(Accelerometer::I()->getCurAcceleration_x(), 0.3f);
    EXPECT_EQ(tovik->take(), Lines{"tilt right"});
    // Half of 0.38 is 0.19, inside the level range, so the tilt ends. Unhalved, 0.38 would still
    // count as tilted.
    sample(0.38f);
    EXPECT_EQ(Accelerometer::I()->getCurAcceleration_x(), 0.19f);
    EXPECT_EQ(tovik->take(), (Lines{"tilt right", "tilt end"}));
}

TEST_F(AccelerometerTest, EnablingSwitchesTheLayersTiltDelivery) {
    eng::Scene* scene = eng::Scene::create();
    eng::Director::get()->runWithScene(scene);
    runFrames(1);
    Accelerometer* accelerometer = Accelerometer::I();
    scene->addChild(accelerometer);
    eng::Acceleration a;
    const struct {
        bool enabled;
        float x;
        float seen;
    } steps[] = {{false, 0.7f, 0.f}, {true, 0.6f, 0.6f}, {false, 0.1f, 0.6f}, {true, -0.3f, -0.3f}};
    // While disabled, a dispatched sample leaves the kept value alone: 0.7 leaves the initial 0,
    // and 0.1 later leaves the 0.6 of the step before.
    for (const auto& s : steps) {
        if (s.enabled) accelerometer->enable();
        else accelerometer->disable();
        a.x = s.x;
        eng::DeviceEvents::get()->dispatchAcceleration(a);
        EXPECT_EQ(accelerometer->getCurAcceleration_x(), s.seen) << s.x;
    }
    accelerometer->removeFromParentAndCleanup(true);
}

// The game scene's layer holds it, and goes; the accelerometer stays for the next scene.
TEST_F(AccelerometerTest, ALayerThatHeldItDoesNotFreeIt) {
    Accelerometer* accelerometer = Accelerometer::I();
    eng::Layer* gameLayer = new eng::Layer();
    gameLayer->addChild(accelerometer);
    // One reference belongs to the singleton and one to the layer. Releasing the layer frees it
    // and gives back its reference, so the count returns to 1 and the parent is cleared.
    EXPECT_EQ(accelerometer->refCount(), 2);
    gameLayer->release();
    ASSERT_EQ(Accelerometer::existing(), accelerometer);
    EXPECT_EQ(accelerometer->refCount(), 1);
    EXPECT_EQ(accelerometer->getParent(), nullptr);
    sample(-0.5f);
    EXPECT_EQ(accelerometer->getCurAcceleration_x(), -0.5f);
}

} // namespace

/*
 * Runs particle emitters on a live scene and checks how many particles they hold, where these are,
 * when the emitter leaves its parent and what it draws. Most tests begin with still(), which gives
 * motionless particles of constant size, and then switch on the one property under test. add()
 * puts the emitter on the scene and keeps a reference, since a finished emitter removes itself by
 * default. Time moves in steps of a sixtieth of a second, so births and positions can be worked
 * out by hand, with some slack where the result depends on stepping.
 */
#include "runtime/engine/Emitter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "runtime/engine/Director.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/RenderStats.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/system/Random.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// Particles that live `life` seconds, born `rate` a second, at most `max`, standing still.
eng::EmitterSettings still(int max, float rate, float life, float duration) {
    eng::EmitterSettings s;
    s.maxParticles = max;
    s.emissionRate = rate;
    s.particleLifespan = life;
    s.duration = duration;
    // Equal values at birth and death keep size and colour constant, so age has no visible effect.
    s.startParticleSize = s.finishParticleSize = 8.f;
    s.startColor = s.finishColor = {1, 1, 1, 1};
    return s;
}

class EmitterTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = eng::Scene::create();
        eng::Director::get()->runWithScene(scene);
        // The scene is entered in this frame; emitters added afterwards are updated from the next
        // frame on.
        runFrames(1);
    }
    void TearDown() override {
        // Gives back the tests' references before the fixture takes the engine down.
        for (eng::Emitter* e : owned) e->release();
        EngineFixture::TearDown();
    }
    // On the scene; the test keeps a reference, so removal at the end leaves it readable.
    eng::Emitter* add(const eng::EmitterSettings& s) {
        // The new emitter starts with one reference, which belongs to the owned list; the scene
        // takes its own in addChild.
        eng::Emitter* e = new eng::Emitter(s);
        owned.push_back(e);
        scene->addChild(e);
        return e;
    }
    // Adding a half rounds to the nearest frame, so 0.05 s gives 3 frames even if the product
    // comes out slightly below 3.
    void runSeconds(float seconds) { runFrames(static_cast<int>(seconds * 60.f + 0.5f)); }

    eng::Scene* scene = nullptr;
    std::vector<eng::Emitter*> owned;
};

TEST_F(EmitterTest, ABurstEndsByItselfAfterItsLastParticlesLife) {
    // Births at 60 a second for 0.1 s make about 6 particles, each living 0.5 s, so the last one
    // dies at about 0.6 s.
    eng::Emitter* burst = add(still(50, 60.f, 0.5f, 0.1f));
    runSeconds(0.05f);
    EXPECT_TRUE(burst->isActive());
    EXPECT_GT(burst->getParticleCount(), 0u);
    runSeconds(0.1f);
    EXPECT_FALSE(burst->isActive());
    const size_t born = burst->getParticleCount();
    // At 0.15 s emission is over and no particle has died yet, so the live count equals the
    // births; one more or less than 6 is allowed for stepping.
    EXPECT_GE(born, 5u);
    EXPECT_LE(born, 7u);
    runSeconds(0.4f);
    // At 0.55 s the last-born particles are still alive, and that alone keeps the inactive emitter
    // on its scene.
    EXPECT_GT(burst->getParticleCount(), 0u);
    EXPECT_EQ(burst->getParent(), scene);
    runSeconds(0.2f);
    EXPECT_EQ(burst->getParticleCount(), 0u);
    EXPECT_EQ(burst->getParent(), nullptr) << "removed at the end by default";
}

// Its parent held the last reference, so the emitter is freed inside its own step; the sanitizer build
// sees any touch afterwards.
TEST_F(EmitterTest, AFinishedEmitterThatNobodyElseHoldsGoesWithItsParentsReference) {
    eng::Emitter* burst = new eng::Emitter(still(10, 60.f, 0.1f, 0.05f));
    scene->addChild(burst);
    // From here on only the scene holds the emitter, so the pointer must not be used after the
    // frames below; the test looks at the scene's child list instead.
    burst->release();
    runSeconds(0.5f);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(EmitterTest, WithRemovalOffAFinishedEmitterStaysWithItsParent) {
    eng::Emitter* burst = add(still(50, 60.f, 0.2f, 0.1f));
    burst->setAutoRemoveOnFinish(false);
    // Well past the 0.1 s of emission and the 0.2 s of life, so a removal would have happened by
    // now.
    runSeconds(1.f);
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(burst->getParticleCount(), 0u);
    EXPECT_EQ(burst->getParent(), scene);
}

TEST_F(EmitterTest, DurationMinusOneEmitsUntilStopped) {
    eng::Emitter* trail = add(still(50, 30.f, 0.5f, 0.1f));
    // Overrides the 0.1 s from the settings, so emission goes on for as long as the test runs.
    trail->setDuration(-1.f);
    runSeconds(5.f);
    EXPECT_TRUE(trail->isActive());
    // At 30 births a second and 0.5 s of life about 15 are alive at a time; the bound leaves room
    // for one less.
    EXPECT_GE(trail->getParticleCount(), 14u);
    trail->stop();
    EXPECT_FALSE(trail->isActive());
    // Shorter than the 0.5 s life, so the youngest particles remain; the second wait brings the
    // total to 0.6 s and outlasts them.
    runSeconds(0.3f);
    EXPECT_GT(trail->getParticleCount(), 0u) << "live particles finish their lives";
    runSeconds(0.3f);
    EXPECT_EQ(trail->getParticleCount(), 0u);
}

TEST_F(EmitterTest, TheMaximumBoundsTheLiveCountAndLoweringItDropsTheSurplus) {
    // This rate asks for more than 16 births in a frame, so the maximum is reached at once, and
    // the long life keeps any from dying during the test.
    eng::Emitter* e = add(still(5, 1000.f, 10.f, -1.f));
    for (int i = 0; i < 10; ++i) {
        runFrames(1);
        EXPECT_LE(e->getParticleCount(), 5u);
    }
    EXPECT_EQ(e->getParticleCount(), 5u);
    e->setMaxParticles(2);
    EXPECT_EQ(e->getMaxParticles(), 2);
    // The surplus goes inside the setter, without waiting for the next update.
    EXPECT_EQ(e->getParticleCount(), 2u);
    runFrames(3);
    EXPECT_EQ(e->getParticleCount(), 2u);
    // Values outside the range are brought into it: too large a maximum becomes the bound, and a
    // negative one leaves no particles.
    e->setMaxParticles(1 << 30);
    EXPECT_EQ(e->getMaxParticles(), eng::EmitterSettings::MaxParticlesBound);
    e->setMaxParticles(-3);
    EXPECT_EQ(e->getParticleCount(), 0u);
}

TEST_F(EmitterTest, FollowingParticlesMoveWithTheEmitterFreeOnesStayWhereBorn) {
    struct Case {
        eng::Emitter::PositionType type;
        float expectedShift;
    };
    for (const Case& c : {Case{eng::Emitter::Follow, 50.f}, Case{eng::Emitter::Free, 0.f}}) {
        SCOPED_TRACE(c.type);
        // A single long-lived particle, so index 0 refers to the same one throughout.
        eng::Emitter* e = add(still(1, 60.f, 10.f, -1.f));
        e->setPositionType(c.type);
        e->setPosition(100, 100);
        // The scale is there to show that it does not multiply the shift: a following particle at
        // the emitter's own origin moves by 50, not by 100.
        e->setScale(2.f);
        runFrames(2);
        ASSERT_EQ(e->getParticleCount(), 1u);
        const eng::Point before = e->getParticlePosition(0);
        EXPECT_EQ(before, eng::Point(100, 100));
        e->setPosition(150, 100);
        runFrames(1);
        EXPECT_FLOAT_EQ(e->getParticlePosition(0).x, 100.f + c.expectedShift);
        EXPECT_FLOAT_EQ(e->getParticlePosition(0).y, 100.f);
    }
}

TEST_F(EmitterTest, GravityAndSpeedMoveTheParticles) {
    eng::EmitterSettings s = still(1, 60.f, 10.f, -1.f);
    s.angle = 0.f;
    s.speed = 60.f;
    s.gravity = eng::Point(0, -120.f);
    eng::Emitter* e = add(s);
    runFrames(1);
    // The particle was born in this first frame; the 60 frames that follow are one second of
    // motion.
    ASSERT_EQ(e->getParticleCount(), 1u);
    const eng::Point born = e->getParticlePosition(0);
    runFrames(60);
    const eng::Point later = e->getParticlePosition(0);
    // Speed 60 at angle 0 carries it 60 to the right in one second. Gravity of 120 pulls it down
    // by half of 120, also 60.
    EXPECT_NEAR(later.x - born.x, 60.f, 1.5f);
    EXPECT_NEAR(later.y - born.y, -60.f, 3.f); // half of g t^2, stepped
}

// A particle of angle 0 starts on the source's left and turns anticlockwise while its radius goes from the
// start to the end radius over its life; speed and gravity play no part.
TEST_F(EmitterTest, TheRadiusModeCirclesTheSourceWhileTheRadiusGoesFromStartToEnd) {
    eng::EmitterSettings s = still(1, 60.f, 2.f, -1.f);
    s.emitterType = eng::EmitterSettings::Radius;
    s.maxRadius = 100.f;
    s.minRadius = 20.f;
    s.rotatePerSecond = 90.f;
    // Large enough to throw the particle far off the circle if the radius mode used them.
    s.speed = 500.f;
    s.gravity = eng::Point(0, -1000.f);
    eng::Emitter* e = add(s);
    const float degrees = static_cast<float>(M_PI) / 180.f;
    const struct {
        int frames;     // since the emitter began
        float seconds;  // of the particle's life
    } when[] = {{1, 1 / 60.f}, {60, 1.f}, {90, 1.5f}};
    int run = 0;
    for (const auto& w : when) {
        // The frame numbers count from the start, so only the difference from those already run is
        // stepped.
        runFrames(w.frames - run);
        run = w.frames;
        ASSERT_EQ(e->getParticleCount(), 1u);
        // The radius falls from 100 to 20 over two seconds, or 40 a second. After 1 s it is 60
        // with an angle of 90 degrees, which puts the particle at (0, -60), below the source.
        const float radius = 100.f - 40.f * w.seconds, angle = 90.f * w.seconds * degrees;
        const eng::Point at = e->getParticlePosition(0);
        EXPECT_NEAR(at.x, -std::cos(angle) * radius, 0.01f) << w.seconds;
        EXPECT_NEAR(at.y, -std::sin(angle) * radius, 0.01f) << w.seconds;
    }
}

TEST_F(EmitterTest, TheRadiusModesVariancesSpreadTheParticles) {
    eng::EmitterSettings s = still(200, 600.f, 1.f, -1.f);
    s.emitterType = eng::EmitterSettings::Radius;
    // Start and end radius are equal, so the spread comes from the start variance: each particle
    // begins between 40 and 60 and closes in on 50, never leaving that band.
    s.maxRadius = s.minRadius = 50.f;
    s.maxRadiusVariance = 10.f;
    s.angleVariance = 180.f;
    eng::Emitter* e = add(s);
    // Ten frames at 600 births a second make about 100 particles, which is enough for the
    // distances to fill much of the band.
    runFrames(10);
    ASSERT_GT(e->getParticleCount(), 50u);
    float nearest = 1e9f, farthest = 0.f;
    for (size_t i = 0; i < e->getParticleCount(); ++i) {
        const eng::Point p = e->getParticlePosition(i);
        // The emitter was not moved from the origin, so a particle's position is also its offset
        // from the source.
        const float d = std::sqrt(p.x * p.x + p.y * p.y);
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
    }
    EXPECT_GE(nearest, 40.f - 0.5f);
    EXPECT_LE(farthest, 60.f + 0.5f);
    EXPECT_GT(farthest - nearest, 10.f);
}

// Each file is read once, so an unknown mode is reported once however often the effect starts.
TEST_F(EmitterTest, AnUnknownModeIsReportedOnceAndRunsAsGravity) {
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before an emitter reads it.
    std::ofstream(data.file("odd_mode.plist")) << "<plist><dict><key>emitterType</key><integer>5</integer>"
                                                  "<key>maxParticles</key><integer>3</integer></dict></plist>";
    eng::Files::get()->setResourceRoot(data.path());
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        eng::Emitter* made = eng::Emitter::create("odd_mode.plist");
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getSettings().emitterType, eng::EmitterSettings::Gravity);
    }
    int warnings = 0;
    // The comparison adds 1 for each line that holds the warning, and other log lines do not
    // disturb the count.
    for (const std::string& line : log.texts()) warnings += line.find("\"emitterType\" is no known mode") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

std::vector<eng::Point> particlesAfterSeed(eng::Emitter* e) {
    std::vector<eng::Point> where;
    for (size_t i = 0; i < e->getParticleCount(); ++i) where.push_back(e->getParticlePosition(i));
    return where;
}

TEST_F(EmitterTest, OneSeedGivesTheSameParticlesAndTheGamesDrawsStayUntouched) {
    eng::EmitterSettings s = still(30, 60.f, 1.f, -1.f);
    // The variances make births depend on random draws; without them the runs would match whatever
    // the seed.
    s.particleLifespanVariance = 0.5f;
    s.angleVariance = 180.f;
    s.speed = 50.f;
    s.speedVariance = 40.f;
    s.sourcePositionVariance = eng::Point(10, 10);
    std::vector<eng::Point> runs[2];
    uint32_t gameDraws[2];
    for (int run = 0; run < 2; ++run) {
        sys::Random::seed(42);
        eng::Emitter* e = add(s);
        runFrames(20);
        runs[run] = particlesAfterSeed(e);
        // Taken after 20 frames of emission, this is the first draw from the game's source since
        // seeding, provided the emitters took none.
        gameDraws[run] = sys::Random::next32();
        // Leaves the scene empty for the second run; the owned list still holds the emitter until
        // TearDown.
        e->removeFromParentAndCleanup(true);
    }
    ASSERT_GE(runs[0].size(), 10u);
    EXPECT_EQ(runs[0], runs[1]);
    // The reference value: the first draw straight after the same seed, with no emitter run in
    // between.
    sys::Random::seed(42);
    EXPECT_EQ(gameDraws[0], sys::Random::next32()) << "the emitters draw from their own source";
    EXPECT_EQ(gameDraws[1], gameDraws[0]);
}

TEST_F(EmitterTest, AMissingOrMalformedFileMakesNoEmitter) {
    LogCapture log;
    EXPECT_EQ(eng::Emitter::create("no_such_particles.plist"), nullptr);
    EXPECT_TRUE(log.contains("no particle emitter from \"no_such_particles.plist\""));
    eng::Files::get()->setResourceRoot(std::string(TOVIK_FIXTURES_DIR));
    // A file that is no property list gives null, just like a missing one.
    EXPECT_EQ(eng::Emitter::create("gui_font.fnt"), nullptr);
    eng::Emitter* made = eng::Emitter::create("plist/emitter_editor.plist");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getMaxParticles(), 40);
    EXPECT_EQ(made->getTexture(), nullptr) << "the file's texture name is not used";
}

// A 4 x 4 picture of one colour.
std::string writeSolid(const TempDir& dir, uint8_t r, uint8_t g, uint8_t b) {
    eng::Image image(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Four bytes per pixel, with full alpha, so blending by alpha leaves the colour
            // unchanged.
            uint8_t* p = image.pixel(x, y);
            p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
        }
    const std::string path = dir.file("solid.png");
    EXPECT_TRUE(image.savePng(path));
    return path;
}

TEST_F(EmitterTest, DrawsTheTexturesColourAtTheEmitterInOneCall) {
    ASSERT_TRUE(startGL(64, 64));
    // Three frames at 600 a second ask for 30 births, so the limit of 20 is reached before the
    // picture is read.
    eng::EmitterSettings s = still(20, 600.f, 10.f, -1.f);
    // Each square reaches 8 from its middle, and the middles lie within 4 of the emitter. So all
    // of them cover the point (32, 32), and none extends more than 12 from it, which leaves the
    // corner at (2, 2) bare.
    s.startParticleSize = s.finishParticleSize = 16.f;
    s.sourcePositionVariance = eng::Point(4, 4);
    s.blendFuncSource = 0x0302; // the editors' usual source factor, the source's alpha
    s.blendFuncDestination = 0x0303;
    eng::Emitter* e = add(s);
    e->setTexture(eng::TextureCache::get()->load(writeSolid(data, 200, 40, 90)), eng::Rect(0, 0, 4, 4));
    e->setPosition(32, 32);
    runFrames(3);
    ASSERT_EQ(e->getParticleCount(), 20u);
    // All 20 particles must go out in a single batch.
    EXPECT_EQ(eng::RenderStats::get()->drawCallsLastFrame(), 1u);
    const eng::Image frame = gl.readFrame();
    const uint8_t* centre = frame.pixel(32, 32);
    // A few steps of tolerance allow for rounding while the overlapping layers are blended.
    EXPECT_NEAR(centre[0], 200, 3);
    EXPECT_NEAR(centre[1], 40, 3);
    EXPECT_NEAR(centre[2], 90, 3);
    const uint8_t* corner = frame.pixel(2, 2);
    EXPECT_LT(corner[0] + corner[1] + corner[2], 10) << "nothing beyond the particles";
}

} // namespace

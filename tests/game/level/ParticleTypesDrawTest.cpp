// A headless scene with one emitter of each type that builds a system; the screenshot is kept beside the
// generated assets, and each emitter's tint must be the one its texture has.
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/level/ParticleController2.h"
#include "game/level/ParticleSys.h"
#include "game/level/SeasonController.h"
#include "game/level/SeasonParticlesController.h"
#include "game/platform/AndroidUtility.h"
#include "game/run/TovikController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Emitter.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/Texture.h"
#include "runtime/system/Random.h"
#include "tests/support/EngineFixture.h"

namespace {

// Sixteen types fill a grid of four by four cells, each 160 pixels wide.
const int kBuildingTypes[] = {1, 3, 5, 6, 7, 8, 9, 12, 13, 18, 19, 23, 26, 31, 32, 33};
const int kSide = 640;
const int kCell = kSide / 4;

struct Rgb {
    float r, g, b;
};

// Fading and soft rims darken a tint; its hue stays, so colours are compared at full brightness.
Rgb hue(const Rgb& c) {
    // The lower bound of 1 prevents a division by zero for black. A tint of (128, 64, 0) becomes
    // (1, 0.5, 0), the same as (64, 32, 0).
    const float top = std::max(1.f, std::max(c.r, std::max(c.g, c.b)));
    return {c.r / top, c.g / top, c.b / top};
}

// The squared distance is enough, because results are only compared with each other.
float distance(const Rgb& a, const Rgb& b) {
    const Rgb x = hue(a), y = hue(b);
    return (x.r - y.r) * (x.r - y.r) + (x.g - y.g) * (x.g - y.g) + (x.b - y.b) * (x.b - y.b);
}

// The opaque middle of a generated texture.
Rgb tintOf(const std::string& file) {
    eng::Image image;
    EXPECT_TRUE(image.loadPng(eng::Files::get()->readAll(file))) << file;
    const uint8_t* p = image.pixel(image.width() / 2, image.height() / 2);
    return {float(p[0]), float(p[1]), float(p[2])};
}

// The mean of the lit pixels near a point, in image rows from the top.
Rgb litMean(const eng::Image& frame, int cx, int cy) {
    Rgb sum{0, 0, 0};
    int lit = 0;
    // Looks at 40 by 40 pixels, well inside a cell. Pixels whose channels add up to less than 30
    // count as background, as they would pull the mean towards black.
    for (int y = cy - 20; y < cy + 20; ++y)
        for (int x = cx - 20; x < cx + 20; ++x) {
            const uint8_t* p = frame.pixel(x, y);
            if (p[0] + p[1] + p[2] < 30) continue;
            sum = {sum.r + p[0], sum.g + p[1], sum.b + p[2]};
            ++lit;
        }
    EXPECT_GT(lit, 64) << "particles at " << cx << "," << cy;
    // With no lit pixel the black sum is returned, so a failed check does not also divide by zero.
    return lit ? Rgb{sum.r / lit, sum.g / lit, sum.b / lit} : sum;
}

class ParticleTypesDrawTest : public EngineFixture {
protected:
    void TearDown() override {
        delete ParticleController2::existing();
        delete SeasonParticlesController::existing();
        delete SeasonController::existing();
        delete TovikController::existing();
        delete FitToScreenController::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
        delete Globals::I();
        EngineFixture::TearDown();
    }
};

TEST_F(ParticleTypesDrawTest, EachBuildingTypeShowsItsOwnTint) {
    ASSERT_TRUE(startGL(kSide, kSide));
    // A fixed seed gives the particles the same spread in each run, and so the same picture.
    sys::Random::seed(18);
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* menu = eng::Layer::create();
    scene->addChild(menu);
    eng::Director::get()->runWithScene(scene);
    runFrames(1);
    std::map<int, std::string> textures;
    for (size_t i = 0; i < std::size(kBuildingTypes); ++i) {
        const int type = kBuildingTypes[i];
        ParticleSys* p = ParticleController2::I()->create(static_cast<ParticleController2::PARTICLESYS_TYPE>(type),
                                                           eng::Point(), menu, 0);
        ASSERT_NE(p->getParticleSys(), nullptr) << type;
        // Puts the emitter in the middle of its cell: index 5 lands at (240, 240). Being the first
        // move, it also makes a short burst emit on, so it is still visible when the frame is
        // read.
        p->setPosition(eng::Point(kCell / 2 + kCell * (i % 4), kCell / 2 + kCell * (i / 4)));
        textures[type] = p->getParticleSys()->getTexture()->sourceFile();
    }
    runFrames(10);
    const eng::Image frame = gl.readFrame();
    // Saved before the colours are compared, so the picture is there to look at when a tint is
    // wrong.
    EXPECT_TRUE(frame.savePng(std::string(TOVIK_ASSETS_DIR) + "/../particle_types.png"));

    std::map<std::string, Rgb> tints;
    for (const auto& t : textures) tints[t.second] = tintOf(t.second);
    // Sixteen types share twelve textures: 6 and 31 use the stone one, and 7, 8, 32 and 33 the
    // wood one. Results are therefore compared by texture and not by type.
    ASSERT_EQ(tints.size(), 12u);
    for (size_t i = 0; i < std::size(kBuildingTypes); ++i) {
        const int type = kBuildingTypes[i];
        SCOPED_TRACE(type);
        const int x = kCell / 2 + kCell * static_cast<int>(i % 4);
        // The scene counts y upwards and the image counts rows downwards, so scene height 80 is
        // row 559.
        const int y = kSide - 1 - (kCell / 2 + kCell * static_cast<int>(i / 4)); // rows from the top
        const Rgb seen = litMean(frame, x, y);
        // Searches for the texture with the closest hue; the empty name lets the first candidate
        // in without a comparison.
        std::string nearest;
        for (const auto& t : tints)
            if (nearest.empty() || distance(seen, t.second) < distance(seen, tints[nearest])) nearest = t.first;
        EXPECT_EQ(nearest, textures[type]) << seen.r << " " << seen.g << " " << seen.b;
    }
}

} // namespace

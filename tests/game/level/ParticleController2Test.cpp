/*
 * Creates particle systems of each type through the controller and follows them until they are
 * removed. The controller keeps a list of holders, each with an emitter or, for some types, none,
 * and an update drops a holder once it is inactive and nobody retains it. Emitters are built from
 * a description file and a seasonal texture, then scaled for the device and for menu parents. Most
 * tests create a holder, step engine frames to let it finish, and only then call the controller's
 * update, because frames alone do not shorten the list.
 */
#include "game/level/ParticleController2.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/level/ParticleSys.h"
#include "game/level/SeasonController.h"
#include "game/level/SeasonParticlesController.h"
#include "game/platform/AndroidUtility.h"
#include "game/run/TovikController.h"
#include "game/run/World.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Emitter.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/PlistReader.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/Texture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Type = ParticleController2::PARTICLESYS_TYPE;

class ParticleController2Test : public EngineFixture {
protected:
    // The scene has to be running and the layer active before anything is created. The menu is a
    // plain node in that layer and serves as an explicit parent, in contrast to the world's node.
    void SetUp() override {
        EngineFixture::SetUp();
        setViewSize(480, 800); // a screen whose fit factor is not one half, so a menu's factor is not 1
        scene = eng::Scene::create();
        layer = eng::Layer::create();
        scene->addChild(layer);
        eng::Director::get()->runWithScene(scene);
        runFrames(1);
        Globals::I()->setActiveLayer(layer);
        menu = eng::Node::create();
        layer->addChild(menu, 12);
        controller = ParticleController2::I();
    }
    // The singletons outlive a test unless deleted here, so each test starts with a new controller
    // and an empty list. Asking for existing() avoids building one just to delete it.
    void TearDown() override {
        delete ParticleController2::existing();
        delete SeasonParticlesController::existing();
        delete SeasonController::existing();
        delete TovikController::existing();
        delete World::existing();
        delete FitToScreenController::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
        delete Globals::I();
        EngineFixture::TearDown();
    }
    // Without a parent the emitter goes under the world's translation node. The point (100, 200)
    // and z order 3 are fixed here and checked by the tests.
    ParticleSys* create(int type, eng::Node* parent = nullptr) {
        return controller->create(static_cast<Type>(type), eng::Point(100, 200), parent, 3);
    }
    size_t held() const { return controller->getSystems().size(); }
    // Steps the engine until the holder's system has finished, at most `seconds`.
    void runUntilFinished(ParticleSys* p, float seconds = 5.f) {
        // Counts 60 frames to a second, so the default of 5 seconds allows 300 frames. The
        // assertion below leaves only this helper, and the calling test goes on after a failure.
        for (int i = 0; i < seconds * 60 && p->active(); ++i) runFrames(1);
        ASSERT_FALSE(p->active());
    }
    eng::Emitter* systemOf(ParticleSys* p) const { return p->getParticleSys(); }

    // The log member is built with the fixture, before SetUp runs, so warnings from the set-up are
    // captured as well.
    eng::Scene* scene = nullptr;
    eng::Layer* layer = nullptr;
    eng::Node* menu = nullptr;
    ParticleController2* controller = nullptr;
    LogCapture log;
};

// The types that build a system and the texture each is drawn with on HD devices in summer.
struct BuildingRow {
    int type;
    const char* texture;
};
// Together with kWithoutSystem this covers the types 0 to 33, each once. A type that gains or
// loses its system has to move from one list to the other.
const BuildingRow kBuilding[] = {
    {1, "particle_tovik_speed_HD.png"},      {3, "particle_collide_bank_dust_HD.png"},
    {5, "particle_white_blur_HD.png"},       {6, "particle_collide_stone_HD.png"},
    {7, "particle_collide_wood_HD.png"},     {8, "particle_collide_wood_HD.png"},
    {9, "particle_collide_fire_HD.png"},     {12, "particle_rocket_HD.png"},
    {13, "particle_tovik_in_fire_HD.png"},   {18, "particle_big_bling_HD.png"},
    {19, "particle_small_bling_HD.png"},     {23, "particle_new_hiscore_HD.png"},
    {26, "particle_area_bling_HD.png"},      {31, "particle_collide_stone_HD.png"},
    {32, "particle_collide_wood_HD.png"},    {33, "particle_collide_wood_HD.png"},
};
// The last three values lie outside the range of types and must behave like a type without a
// system.
const int kWithoutSystem[] = {0, 2, 4, 10, 11, 14, 15, 16, 17, 20, 21, 22, 24, 25, 27, 28, 29, 30, -1, 34, 1000};

TEST_F(ParticleController2Test, EachBuildingTypeMakesARealEmitterFromTheGeneratedAssets) {
    for (const BuildingRow& row : kBuilding) {
        SCOPED_TRACE(row.type);
        ParticleSys* p = create(row.type);
        eng::Emitter* s = systemOf(p);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->getTexture(), nullptr);
        EXPECT_EQ(s->getTexture()->sourceFile(), row.texture);
        EXPECT_EQ(s->getTextureRect(), eng::Rect(0, 0, 64, 64));
        EXPECT_EQ(s->getParent(), World::I()->getTranslationNode());
        EXPECT_EQ(s->getZOrder(), 3);
        EXPECT_EQ(s->getPosition(), eng::Point(100, 200));
        EXPECT_EQ(s->getPositionType(), eng::Emitter::Follow);
        // The emitter must not leave its parent by itself when it finishes, since removing it is
        // the controller's task.
        EXPECT_FALSE(s->isAutoRemoveOnFinish());
        EXPECT_TRUE(p->active());
    }
    // No controller update has run, so all 16 holders are still in the list.
    EXPECT_EQ(held(), std::size(kBuilding));
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.texts().empty()) << log.texts().front();
}

TEST_F(ParticleController2Test, ATypeWithoutASystemTakesEveryOperationAndGoesOnceNobodyOwnsIt) {
    for (int type : kWithoutSystem) {
        SCOPED_TRACE(type);
        ParticleSys* p = create(type);
        EXPECT_EQ(systemOf(p), nullptr);
        EXPECT_FALSE(p->active());
        // An inactive holder would go at the next update. This reference keeps it through the
        // calls below, none of which may rely on an emitter being there.
        p->retain_();
        p->setPosition(eng::Point(5, 5));
        p->setScale(3.f);
        p->reorderZ(Z_LEVELS::Z_JUMP);
        p->request_stop();
        controller->update();
        EXPECT_EQ(held(), 1u) << "still owned";
        p->release_();
        controller->update();
        EXPECT_EQ(held(), 0u);
    }
    EXPECT_TRUE(menu->getChildren().empty());
}

// A limit and not a fixed count: 200 becomes 50, but 30 stays 30. Type 26 has the higher limit and
// goes from 200 to 100.
TEST_F(ParticleController2Test, SystemsAreCappedToFiftyOrAHundredForTheAreaBling) {
    struct Row {
        int type;
        const char* description;
        int asked;
        int kept;
    };
    const Row rows[] = {
        {23, "particle_new_hiscore_sys.plist", 200, 50},
        {19, "particle_small_bling_sys.plist", 30, 30},
        {26, "particle_area_bling_sys.plist", 200, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        eng::PlistDictionary file;
        // Reads the file's own number first. If a file asked for no more than its limit, the row
        // would no longer show any capping.
        ASSERT_TRUE(eng::PlistReader::readFile(row.description, &file));
        EXPECT_EQ(file.numbers["maxParticles"], row.asked);
        EXPECT_EQ(systemOf(create(row.type))->getMaxParticles(), row.kept);
    }
}

// Every quantity the device scales, read from an emitter.
std::vector<float> quantities(const eng::Emitter* s) {
    return {s->getGravity().x,       s->getGravity().y,   s->getSpeed(),     s->getSpeedVar(),
            s->getTangentialAccel(), s->getTangentialAccelVar(), s->getRadialAccel(), s->getRadialAccelVar(),
            s->getStartSize(),       s->getStartSizeVar(), s->getEndSize(),   s->getEndSizeVar(),
            s->getPosVar().x,        s->getPosVar().y};
}

TEST_F(ParticleController2Test, QuantitiesAreScaledForHdAndForMenus) {
    ASSERT_TRUE(Globals::I()->isHd());
    const float fit = FitToScreenController::I()->getScaleToFitMax();
    // With a product of 1 the menu rows would expect the file's own values, and missing scaling
    // would go unnoticed.
    ASSERT_NE(2.f * fit, 1.f);
    struct Row {
        const char* what;
        int type;
        const char* description;
        bool onMenu;
        float factor;
    };
    // The shrunk fish halves the bank dust's factor; the stand-in fish is never shrunk.
    const Row rows[] = {
        {"world node", 6, "particle_collide_stone.plist", false, 2.f},
        {"menu node", 18, "particle_big_bling_sys.plist", true, 2.f * fit},
        {"bank dust, fish not shrunk", 3, "particle_collide_bank_dust.plist", false, 2.f},
        {"boost on a menu", 5, "particle_collide_boost_area.plist", true, 2.f * fit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ParticleSys* p = create(row.type, row.onMenu ? menu : nullptr);
        EXPECT_EQ(systemOf(p)->getParent(), row.onMenu ? menu : World::I()->getTranslationNode());
        const std::vector<float> got = quantities(systemOf(p));
        // An emitter made straight from the description has the unscaled values and serves as the
        // reference for the controller's one.
        const std::vector<float> file = quantities(eng::Emitter::create(row.description));
        ASSERT_EQ(got.size(), file.size());
        int nonZero = 0;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i], file[i] * row.factor) << i;
            // Zero stays zero under any factor, so only the other values prove that scaling took
            // place.
            nonZero += file[i] != 0.f;
        }
        EXPECT_GE(nonZero, 6) << "the file leaves too little to scale";
    }
}

// Both holders have finished before the first update, yet that update removes only the first in
// the list. The second moves up to index 0 and goes with the next one.
TEST_F(ParticleController2Test, AtMostOneFinishedHolderGoesPerUpdate) {
    ParticleSys* first = create(6);
    ParticleSys* second = create(31);
    runUntilFinished(first);
    runUntilFinished(second);
    EXPECT_EQ(held(), 2u);
    controller->update();
    ASSERT_EQ(held(), 1u);
    EXPECT_EQ(controller->getSystems()[0], second);
    controller->update();
    EXPECT_EQ(held(), 0u);
    EXPECT_TRUE(World::I()->getTranslationNode()->getChildren().empty()) << "the systems left their parent";
}

TEST_F(ParticleController2Test, AnOwnedStoppedEmptyHolderStaysUntilItsLastOwnerLetsGo) {
    ParticleSys* trail = create(1);
    trail->retain_();
    trail->retain_();
    // The first move makes the system emit without end, so it cannot finish before request_stop
    // below. The frames that follow give it particles which then have to die out.
    trail->setPosition(eng::Point(10, 10));
    runFrames(30);
    trail->release_();
    trail->request_stop();
    runUntilFinished(trail);
    EXPECT_EQ(systemOf(trail)->getParticleCount(), 0u);
    // One of the two references is still held, so being inactive is not enough for removal.
    controller->update();
    EXPECT_EQ(held(), 1u);
    trail->release_();
    controller->update();
    EXPECT_EQ(held(), 0u);
}

TEST_F(ParticleController2Test, TheFirstMoveMakesABurstEmitUntilStopped) {
    ParticleSys* p = create(6);
    EXPECT_FLOAT_EQ(systemOf(p)->getDuration(), 0.15f);
    p->setPosition(eng::Point(40, 50));
    EXPECT_FLOAT_EQ(systemOf(p)->getDuration(), -1.f);
    EXPECT_EQ(systemOf(p)->getPosition(), eng::Point(40, 50));
    // A value that the holder would not set itself: if the second move also changed the duration,
    // the 2 would be overwritten with -1.
    systemOf(p)->setDuration(2.f);
    p->setPosition(eng::Point(60, 50));
    EXPECT_FLOAT_EQ(systemOf(p)->getDuration(), 2.f) << "only the first move";
    runFrames(60);
    EXPECT_TRUE(p->active());
    p->setScale(1.5f);
    EXPECT_FLOAT_EQ(systemOf(p)->getScale(), 1.5f);
    p->reorderZ(Z_LEVELS::Z_JUMP);
    EXPECT_EQ(systemOf(p)->getZOrder(), Z_LEVELS::Z_JUMP);
}

TEST_F(ParticleController2Test, ABadIndexIsReportedAndRemoveAllEmptiesTheList) {
    create(6);
    // Type 2 has no emitter, so removeAll has to cope with such a holder too.
    create(2);
    // Two holders have the indices 0 and 1, so 2 is the first index past the end and -1 lies
    // before the start. Both must leave the list as it is.
    controller->removeParticleSys(2);
    controller->removeParticleSys(-1);
    int warnings = 0;
    for (const std::string& line : log.texts()) warnings += line.find("idx not exist") != std::string::npos;
    EXPECT_EQ(warnings, 2);
    EXPECT_TRUE(log.contains("ParticleController2::"));
    EXPECT_TRUE(log.contains("removeParticleSys"));
    EXPECT_EQ(held(), 2u);
    // The banner goes to standard output and not to the log, so it needs a capture of its own.
    testing::internal::CaptureStdout();
    controller->removeAll();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " -------------------- \n REMOVE ALL PARTICLES \n -------------------- \n");
    EXPECT_EQ(held(), 0u);
}

// Menu nodes are deleted directly; the holder then has the emitter's last reference.
TEST_F(ParticleController2Test, AHolderWhoseParentWasDeletedDirectlyIsDeletedSafely) {
    eng::Node* doomed = new eng::Node();
    layer->addChild(doomed);
    ParticleSys* p = create(18, doomed);
    eng::Emitter* s = systemOf(p);
    runFrames(1); // the creation's own reference goes with the frame
    delete doomed;
    EXPECT_EQ(s->getParent(), nullptr);
    // The parent's reference went with the parent, so the holder's is the last one and s is valid
    // only until removeAll.
    EXPECT_EQ(s->refCount(), 1);
    controller->removeAll();
    EXPECT_EQ(held(), 0u);
}

// The flag passed to each name function selects the HD file or the plain one. The log and bridge
// names are the same in this season.
TEST_F(ParticleController2Test, SeasonTextureNamesInSummer) {
    SeasonParticlesController* season = SeasonParticlesController::I();
    EXPECT_TRUE(season->isSummer());
    EXPECT_FALSE(season->isAutomn());
    EXPECT_FALSE(season->isWinter());
    struct Row {
        std::function<std::string(bool)> name;
        const char* hd;
        const char* sd;
    };
    const Row rows[] = {
        {[&](bool hd) { return season->getParticlefileName_pelinora_running(hd); }, "particle_grass_HD.png",
         "particle_grass.png"},
        {[&](bool hd) { return season->getParticlefileName_collide_rock(hd); }, "particle_collide_stone_HD.png",
         "particle_collide_stone.png"},
        {[&](bool hd) { return season->getParticlefileName_collide_log(hd); }, "particle_collide_wood_HD.png",
         "particle_collide_wood.png"},
        {[&](bool hd) { return season->getParticlefileName_collide_bridge(hd); }, "particle_collide_wood_HD.png",
         "particle_collide_wood.png"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.name(true), row.hd);
        EXPECT_EQ(row.name(false), row.sd);
    }
}

} // namespace

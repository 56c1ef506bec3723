/*
 * Brings up a scene with one game layer and the in-game GUI, puts a recording probe in the
 * character's place, and takes all of it down again by hand. The singletons outlive a test unless
 * they are deleted, so the long list in TearDown is what keeps one test's state from the next. The
 * helpers between read results back through those same singletons and therefore need SetUp to have
 * run.
 */
#include "tests/game/run/RunFixture.h"

#include "game/core/GlobalEventController.h"
#include "game/core/GameSettings.h"
#include "game/core/Globals.h"
#include "game/core/PelinoraTalk.h"
#include "game/core/SessionController.h"
#include "game/core/SoundController.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/AnimationController.h"
#include "game/level/AnimationGenerator_obstacles.h"
#include "game/level/ParticleController2.h"
#include "game/level/SeasonController.h"
#include "game/level/SpriteEffectController.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/level/TovikTypeController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/AutomaticPageSwipe.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/TopMenuArrowsController.h"
#include "game/menus/TutorialController.h"
#include "game/menus/TutorialMapController.h"
#include "game/missions/CheckpointController.h"
#include "game/missions/InfoCollector.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionEventController.h"
#include "game/missions/Stats.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidLocalization.h"
#include "game/platform/AndroidUtility.h"
#include "game/run/BoostController.h"
#include "game/run/ComboController.h"
#include "game/run/ComboPoints.h"
#include "game/run/EntityController.h"
#include "game/run/Miles.h"
#include "game/run/MilesPanel2.h"
#include "game/run/PointsController.h"
#include "game/run/SpeedController.h"
#include "game/run/Stars.h"
#include "game/run/StarsPanel.h"
#include "game/run/World.h"
#include "game/services/GameCenterInfoController.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasDef.h"
#include "game/xmas/XmasMenuLogicController.h"
#include "game/xmas/XmasMenuViewController.h"
#include "game/xmas/XmasMissionController.h"
#include "game/xmas/XmasStateController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUILabel.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXGuiLabelAjustmentCtrl.h"
#include "runtime/audio/Mixer.h"
#include "runtime/engine/AnimationRegistry.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/Scene.h"

void RunFixture::SetUp() {
    EngineFixture::SetUp();
    // A failed assertion leaves SetUp here. The test body is then skipped but TearDown still runs,
    // and tovik is still null, which delete accepts.
    if (drawing) {
        ASSERT_TRUE(startGL(drawWidth, drawHeight));
    }
    eng::Scene* scene = eng::Scene::create();
    layer = eng::Layer::create();
    scene->addChild(layer);
    // The active layer is set before the scene runs and before the menu view is fetched, so code
    // that asks Globals for it during either finds this one.
    Globals::I()->setActiveLayer(layer);
    eng::Director::get()->runWithScene(scene);
    runFrames(1);
    layer->addChild(MenuViewController::I(), 12);
    tovik = new CounterTovikProbe();
    SoundController::I();
    // Whatever the setup itself played is forgotten, so the first takeSounds answers only what the
    // test caused. The sound controller is fetched before this for the same reason.
    snd::Mixer::get()->getRecorder()->clear();
    log.clear();
}

// Probes go as what they are: the singletons have no virtual destructors.
void RunFixture::TearDown() {
    // Deleting null does nothing, so singletons a test never used can stand in this list as long
    // as existing() answers null for them. A singleton newly used by the run needs its own line
    // here.
    delete EntityController::existing();
    delete MilesPanel2::existing();
    delete StarsPanel::existing();
    delete Miles::existing();
    delete Stars::existing();
    delete ComboController::existing();
    delete ComboPoints::existing();
    delete PointsController::existing();
    delete ParticleController2::existing();
    delete SpriteEffectController::existing();
    delete InfoCollector::existing();
    delete MissionEventController::existing();
    delete MissionController::existing();
    delete XmasMissionController::existing();
    delete MissionDef::existing();
    delete CheckpointController::existing();
    delete Stats::existing();
    delete GameCenterInfoController::existing();
    // Deleted through the fixture's own pointer, which has the probe's full type. Its strings and
    // lists would not be destroyed properly through a base pointer without a virtual destructor.
    delete tovik;
    delete SpeedController::existing();
    delete BoostController::existing();
    delete World::existing();
    delete MenuViewController::existing();
    delete XmasMenuLogicController::existing();
    delete XmasMenuViewController::existing();
    delete XmasStateController::existing();
    delete TopMenuArrowsController::existing();
    delete AutomaticPageSwipe::existing();
    delete AnimationController::existing();
    delete AnimationGenerator_obstacles::existing();
    delete TextureSheet_obstacles::existing();
    // Purged once the animation controller, the obstacle generator and the obstacle sheets are
    // gone, so none of them is left holding on to entries.
    eng::AnimationRegistry::get()->purge();
    delete SoundDef::existing();
    delete PelinoraTalk::existing();
    delete SoundController::existing();
    delete GameSettings::existing();
    delete SessionController::existing();
    delete TutorialController::existing();
    delete TutorialMapController::existing();
    delete MenuLogicController::existing();
    delete GlobalEventController::existing(); // the menu logic subscribes to it
    delete XmasDef::existing();
    delete XmasController::existing();
    delete SeasonController::existing();
    delete TovikTypeController::existing();
    delete VXGuiLabelAjustmentCtrl::existing();
    delete FontController::existing();
    delete FitToScreenController::existing();
    delete AndroidLocalization::existing();
    delete AndroidCommunication::existing();
    delete UtilityController::existing();
    delete AndroidUtility::existing();
    GUISkin::Skin()->Clear();
    EngineFixture::TearDown();
    // The mixer and Globals go after the engine's own teardown, which can still reach them until
    // then.
    delete snd::Mixer::get();
    delete Globals::I();
}

// The numbers are cast to mission types unchecked, so callers must pass valid enumerators. The
// missions are stored for the first day before the event is switched on and that day is chosen, so
// they are already in place when it becomes current.
void RunFixture::playMissions(int a, int b, int c) {
    auto type = [](int t) { return static_cast<MissionDef::MISSION_TYPE>(t); };
    XmasDef::I()->setMissions(XMAS_DAY::FIRST, type(a), type(b), type(c));
    XmasController::I()->setActive(true);
    XmasController::I()->set_xmas_day(XMAS_DAY::FIRST);
}

int RunFixture::progressOf(int type) {
    const MissionBase* mission =
        XmasMissionController::I()->getMission_fromMissionEventIdx(static_cast<MissionDef::MISSION_TYPE>(type));
    // -1 means no mission of that type was found, which keeps it apart from a mission that stands
    // at 0.
    return mission ? mission->getProgress() : -1;
}

void RunFixture::loadObstacleSheets() {
    TextureSheet_obstacles::I()->createAndAttachSheet(TextureSheet_obstacles::SHEET_SURFACE, layer);
    // Fetched for the sake of its creation. The sheet is attached first because the animations are
    // built from it.
    AnimationController::I();
}

// Names and pitches are copied out before the recorder is cleared. The clear drops every recorded
// call, not just effect starts, so a test that also wants other calls must read them first. Two
// effects followed by two takes give two entries, then none.
std::vector<std::pair<std::string, float>> RunFixture::takeSounds() {
    snd::Recorder* recorder = snd::Mixer::get()->getRecorder();
    std::vector<std::pair<std::string, float>> sounds;
    for (const snd::Recorder::Call& call : recorder->callsOf(snd::Recorder::Call::StartEffect))
        sounds.emplace_back(call.fileName(), call.params.pitch);
    recorder->clear();
    return sounds;
}

// Walks depth first, a control before its children and the children by index. A label "A" holding
// "B", followed by its sibling "C", gives A, B, C. The control passed in counts too and must not
// be null.
std::vector<std::string> RunFixture::textsUnder(GUIControl* control) {
    std::vector<std::string> texts;
    // Controls that are not labels add no text, but their children are still visited.
    if (auto* label = dynamic_cast<GUILabel*>(control)) texts.push_back(label->Text.Get());
    for (int i = 0; i < control->Children.Count(); ++i)
        for (const std::string& t : textsUnder(control->Children.Get(i))) texts.push_back(t);
    return texts;
}

GUIControl* RunFixture::guiRoot() { return MenuViewController::I()->getGuiRoot(); }

/*
 * Builds and tears down the small running game that widget tests need: fonts in a temporary
 * folder, a scene with a GUI layer, a sound probe, and on request probes for the scene and the
 * menu state. Touches are given in GUI space and flipped before they reach the dispatcher.
 * Singletons are deleted after each test so that no state leaks into the next one.
 */
#include "tests/libs/GuiSystem2/WidgetFixture.h"

#include <filesystem>

#include "game/core/GlobalEventController.h"
#include "game/core/Globals.h"
#include "game/core/PlaySound.h"
#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/VXGuiLabelAjustmentCtrl.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/TouchDispatcher.h"

namespace {
const float kViewHeight = 480.f;
const char* const kFontFiles[] = {"BrindlemoorFont.fnt", "BrindlemoorFont_02.fnt", "brindlemoor_point_04.fnt"};
} // namespace

int SoundProbe::clicks() const {
    int n = 0;
    for (const PlaySound* cue : cues) n += cue->selectSound() == 68 ? 1 : 0;
    return n;
}

void WidgetFixture::SetUp() {
    EngineFixture::SetUp();
    // One fixture font stands in under all three names, so whichever of them is chosen, the text
    // measures the same.
    for (const char* name : kFontFiles)
        std::filesystem::copy_file(TOVIK_FIXTURES_DIR "/gui_font.fnt", fonts.file(name));
    eng::Files::get()->setResourceRoot(fonts.path());
    setViewSize(320, kViewHeight);
    sound = new SoundProbe();
    eng::Scene* running = eng::Scene::create();
    gui = new GUISystem();
    running->addChild(gui);
    eng::Director::get()->runWithScene(running);
    runFrames(1);
}

// Probes are deleted as what they are: the singletons have no virtual destructors.
void WidgetFixture::TearDown() {
    // Owned controls go while the GUI layer they may hang under still exists.
    for (GUIControl* c : owned) delete c;
    gui->release();
    delete sound;
    // The probes are deleted before the plain controllers. existing() must no longer answer a
    // probe by the time it is called below, or the probe would be deleted twice.
    delete scene;
    delete menu;
    EngineFixture::TearDown();
    delete VXGuiLabelAjustmentCtrl::existing();
    delete FontController::existing();
    delete FitToScreenController::existing();
    delete MenuLogicController::existing();
    delete GlobalEventController::existing(); // the menu logic subscribes to it
    delete SceneController::existing();
    delete UtilityController::existing();
    delete AndroidUtility::existing();
    delete Globals::I();
}

void WidgetFixture::setScene(SCENES::TYPE type) {
    // The first call swaps the plain controller for the probe; later calls only change the probe's
    // value.
    if (!scene) {
        delete SceneController::existing();
        scene = new SceneProbe();
    }
    scene->set(type);
}

void WidgetFixture::setMenuState(MenuLogicController::STATE state) {
    if (!menu) {
        delete MenuLogicController::existing();
        menu = new MenuProbe();
    }
    menu->set(state);
}

void WidgetFixture::down(int id, float x, float y) {
    // With a view height of 480, a GUI y of 100 becomes a view y of 380.
    eng::TouchDispatcher::get()->touchBegan(id, eng::Point(x, kViewHeight - y));
}

void WidgetFixture::move(int id, float x, float y) {
    eng::TouchDispatcher::get()->touchMoved(id, eng::Point(x, kViewHeight - y));
}

void WidgetFixture::up(int id, float x, float y) {
    eng::TouchDispatcher::get()->touchEnded(id, eng::Point(x, kViewHeight - y));
}

void WidgetFixture::cancel(int id, float x, float y) {
    eng::TouchDispatcher::get()->touchCancelled(id, eng::Point(x, kViewHeight - y));
}

void WidgetFixture::tap(float x, float y) {
    // The tap uses touch id 0 and runs no frame between down and up, so a test holding touch 0
    // should not tap.
    down(0, x, y);
    up(0, x, y);
}

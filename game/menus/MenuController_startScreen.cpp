/*
 * Sets up the GUI for the start screen and passes button and update calls on to its menu. The
 * constructor loads atlas and font and joins the active layer, but the menu itself exists only
 * after show. Calls that need the menu check for it, as they can come earlier.
 */
#include "game/menus/MenuController_startScreen.h"

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/level/SeasonController.h"
#include "game/menus/AndroidQuitAppDialogController.h"
#include "game/menus/MenuAnimationController.h"
#include "game/menus/StartScreenMenu.h"
#include "libs/GuiSystem2/GUIFont.h"
#include "libs/GuiSystem2/GUISkin.h"

namespace {
// Given for the normal and the HD image alike, so layout numbers do not depend on which one is
// loaded.
const Vector2 kNominalAtlasSize(2048, 2048);
const int kGuiLayerZ = 12;
const char* const kClass = "MenuController_startScreen::";
} // namespace

MenuController_startScreen::MenuController_startScreen() {
    loadAtlas(SeasonController::I()->getSeason_cur());
    font = new GUIFont();
    font->Load("BrindlemoorFont.fnt");
    font->setAtlasRectName("BrindlemoorFont");
    // Without an active layer the GUI is built but hangs in no scene.
    if (eng::Layer* layer = Globals::I()->getActiveLayer()) layer->addChild(this, kGuiLayerZ);
}

// Deleting a layer detaches it from the active scene layer.
MenuController_startScreen::~MenuController_startScreen() {
    delete font;
    delete mStartScreenMenu;
}

std::string MenuController_startScreen::atlasBaseName(int season) {
    switch (season) {
    case SEASONS::AUTOMN: return "GuiAtlas_start_automn";
    case SEASONS::WINTER: return "GuiAtlas_start_winter";
    default: return "GuiAtlas_start_summer";
    }
}

// MenuLogicController prefetches the image under this name, so it has to match what loadAtlas
// builds: winter on an HD device gives GuiAtlas_start_winterHD.png.
std::string MenuController_startScreen::atlasFile() {
    return atlasBaseName(SeasonController::I()->getSeason_cur()) + (Globals::I()->isHd() ? "HD.png" : ".png");
}

void MenuController_startScreen::loadAtlas(int season) {
    const std::string base = atlasBaseName(season);
    GUISkin* skin = GUISkin::Skin();
    // Both image sizes share one xml file, which is why only the image name gets the HD suffix.
    skin->Load(base + (Globals::I()->isHd() ? "HD.png" : ".png"), base + ".xml", kNominalAtlasSize, false);
    skin->setAtlasScaleFactor(1.0f);
}

void MenuController_startScreen::update() {
    // Stepped before the check, so the quit dialog runs even while there is no menu.
    AndroidQuitAppDialogController::I()->update();
    if (!mStartScreenMenu) return;
    mStartScreenMenu->update();
    // Comes after the menu, so a move created during the menu's update takes its first step in the
    // same frame.
    MenuAnimationController::I()->update();
}

void MenuController_startScreen::show() {
    if (mStartScreenMenu) {
        // A second call keeps the menu that is there; replacing it would lose the pointer the
        // destructor deletes.
        UtilityController::I()->writeWarning(kClass, "show", "mStartScreenMenu != NULL");
        return;
    }
    mStartScreenMenu = new StartScreenMenu();
    mStartScreenMenu->getHolder()->Parent = getGuiRoot();
}

void MenuController_startScreen::ntf_button_click_option() {
    // A click before show is logged and dropped, not kept for later.
    if (!mStartScreenMenu) {
        UtilityController::I()->writeWarning(kClass, "ntf_button_click_option", "ERROR");
        return;
    }
    mStartScreenMenu->ntf_toggle_option_state();
}

void MenuController_startScreen::ntf_button_click_hardware_backbutton() {
    if (!mStartScreenMenu) {
        UtilityController::I()->writeWarning(kClass, "ntf_button_click_hardware_backbutton", "ERROR");
        return;
    }
    mStartScreenMenu->ntf_hardware_backbutton_click();
}

void MenuController_startScreen::ntf_android_device_go_pause() {
    UtilityController::I()->writeInfo("android device go pause (STARTSCREEN)", "");
}

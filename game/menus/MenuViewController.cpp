/*
 * Swaps the views of the game's GUI layer and passes menu calls on to whichever view exists. Each
 * request_show call for a view first deletes the old one through deActivateAllMenu, then builds
 * its own and hangs it below the GUI root. A null pointer means that the view is not shown, and
 * the forwarding methods rely on this to do nothing or give a neutral answer. The fonts and the
 * store wait screen are apart from this and live as long as the controller.
 */
#include "game/menus/MenuViewController.h"

#include <cmath>
#include <string>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/menus/LoadMenu.h"
#include "game/menus/MenuBlackOverlay.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/MenuMenu.h"
#include "game/menus/MenuPauseButton.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/shop/StoreWaitScreen.h"
#include "game/shop/UtilityShopItemSelectedController2.h"
#include "libs/GuiSystem2/GUIFont.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/engine/Layer.h"

namespace {
const Vector2 kNominalAtlasSize(2048, 2048);
const float kAtlasScaleFactor = 0.95f;
const int kGuiLayerZ = 12;
// Below this the page strip has not really moved.
const float kCurlThreshold = 0.01f;

// The caller owns the font. The page name is the font's entry in the GUI atlas.
GUIFont* loadFont(const std::string& file, const std::string& pageName) {
    auto* font = new GUIFont();
    font->Load(file);
    font->setAtlasRectName(pageName);
    return font;
}
} // namespace

std::string MenuViewController::guiAtlasFile() {
    return Globals::I()->isHd() ? "GuiAtlas_ingameHD.png" : "GuiAtlas_ingame.png";
}

MenuViewController::MenuViewController()
    : firstFont(nullptr), secondFont(nullptr), pointFont(nullptr), storeWaitScreen(nullptr) {
    GUISkin* skin = GUISkin::Skin();
    // The HD and the normal image share one xml and one nominal size, so both must keep the same
    // layout.
    skin->Load(guiAtlasFile(), "GuiAtlas_ingame.xml", kNominalAtlasSize, false);
    skin->setAtlasScaleFactor(kAtlasScaleFactor);
    firstFont = loadFont("BrindlemoorFont.fnt", "BrindlemoorFont");
    secondFont = loadFont("BrindlemoorFont_02.fnt", "BrindlemoorFont_02");
    pointFont = loadFont("brindlemoor_point_04.fnt", "brindlemoor_point_04_0");
    storeWaitScreen = new StoreWaitScreen();
    storeWaitScreen->Parent = getGuiRoot();
}

MenuViewController::~MenuViewController() {
    // Deleting a layer detaches it from the active scene layer.
    delete storeWaitScreen;
    delete firstFont;
    delete secondFont;
    delete pointFont;
    deActivateAllMenu();
}

void MenuViewController::setGuiParentLayer(eng::Node* parent) { parent->addChild(this, kGuiLayerZ); }

// The answer changes with the menu logic's state, so ask again instead of keeping the pointer
// across a change of view.
GUIFont* MenuViewController::getFont() { return MenuLogicController::I()->isActive() ? secondFont : firstFont; }

void MenuViewController::request_show_ingame_menu() {
    deActivateAllMenu();
    pauseButton = new MenuPauseButton();
    pauseButton->getHolder()->Parent = getGuiRoot();
}

// The overlay is attached before the page strip, which belongs on top of it. Curling is disabled
// only once the new strip exists.
void MenuViewController::request_show_pause_menu(MenuItem::MENU_TYPE page) {
    deActivateAllMenu();
    overlay = new MenuBlackOverlay();
    overlay->getHolder()->Parent = getGuiRoot();
    menu = new MenuMenu(page, true);
    MenuLogicController::I()->disableCurl();
    menu->getHolder()->Parent = getGuiRoot();
    UtilityShopItemSelectedController2::I()->reset();
}

void MenuViewController::request_show_load_screen() {
    deActivateAllMenu();
    overlay = new MenuBlackOverlay();
    overlay->goSolid();
    overlay->getHolder()->Parent = getGuiRoot();
    mLoadMenu = new LoadMenu();
    mLoadMenu->getHolder()->Parent = getGuiRoot();
}

void MenuViewController::request_show_load_screen_progress(float progress) {
    // Progress may be reported while another view is up; it is then dropped with a warning.
    if (!mLoadMenu) {
        UtilityController::I()->writeWarning("MenuViewController", "request_show_load_screen_progress",
                                             "mLoadMenu == NULL");
        return;
    }
    mLoadMenu->request_show_loadProgress(progress);
}

// The pointers must be nulled, since the other methods test them before use. Repeated calls are
// harmless, because deleting null does nothing.
void MenuViewController::deActivateAllMenu() {
    delete menu;
    menu = nullptr;
    delete pauseButton;
    pauseButton = nullptr;
    delete overlay;
    overlay = nullptr;
    delete mLoadMenu;
    mLoadMenu = nullptr;
}

// At most one of the three exists, as each show request clears the others first.
void MenuViewController::update() {
    if (menu) menu->update();
    if (pauseButton) pauseButton->update();
    if (mLoadMenu) mLoadMenu->update();
}

void MenuViewController::request_show_menu_page(MenuItem::MENU_TYPE page) {
    if (menu) menu->request_show_menu_page(page);
}

void MenuViewController::disableMenuInteraction() {
    if (menu) menu->disableMenuInteraction();
}

void MenuViewController::enableMenuInteraction() {
    if (menu) menu->enableMenuInteraction();
}

// There is no lock for curling alone: this takes the same path as disabling the whole menu
// interaction.
void MenuViewController::disableCurl() { disableMenuInteraction(); }

void MenuViewController::ntf_enableCurl() {
    if (menu) menu->ntf_enableCurl();
}

void MenuViewController::curl(float position) {
    // The sign gives only the direction, so the size is compared: -0.02 counts as a page turn,
    // 0.005 does not. The strip receives the position either way and follows even the smallest
    // drag.
    if (std::fabs(position) > kCurlThreshold) ModalViewMessageController::I()->ntf_user_want_to_change_page();
    if (menu) menu->curl(position);
}

void MenuViewController::ntf_curl_begin() {
    if (menu) menu->ntf_curl_begin();
}

void MenuViewController::ntf_curl_done() {
    if (menu) menu->ntf_curl_done();
}

void MenuViewController::ntf_touch_menu() {
    if (menu) menu->ntf_touch_menu();
}

void MenuViewController::ntf_device_goes_multitasking() {
    if (menu) menu->ntf_device_goes_multitasking();
}

bool MenuViewController::canCurlRight() const { return menu && menu->canCurlRight(); }

bool MenuViewController::canCurlLeft() const { return menu && menu->canCurlLeft(); }

// Without a page strip, as during the run or loading, the answer is MENU_NONE.
MenuItem::MENU_TYPE MenuViewController::getActiveMenu() const {
    return menu ? menu->getActiveMenu() : MenuItem::MENU_NONE;
}

// Without a pause button the request is lost, not remembered: request_show_ingame_menu builds a
// fresh button that knows nothing of it. Disable it after that call.
void MenuViewController::disable_pause_button() {
    if (pauseButton) pauseButton->disable();
}

void MenuViewController::enable_pause_button() {
    if (pauseButton) pauseButton->enable();
}

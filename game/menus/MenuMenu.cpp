/*
 * Builds the strip of menu pages with its top and bottom bars and turns it from page to page. A
 * turn goes through ntf_curl_begin, curl and ntf_curl_done, and moveToMenu uses the same three
 * calls for each page it passes. activeMenu changes when the turn ends; evalMenus then derives
 * leftMenu and rightMenu from it, and these decide where the next turn can land. One list owns
 * pages and bars alike.
 */
#include "game/menus/MenuMenu.h"

#include <cmath>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/menus/BottomMenu.h"
#include "game/menus/MenuScore.h"
#include "game/menus/StatsMenu.h"
#include "game/menus/TopMenu.h"
#include "game/menus/TopMenuArrowsController.h"
#include "game/menus/TouchController_menu2.h"
#include "game/missions/MissionMenu.h"
#include "game/run/TovikController.h"
#include "game/shop/GetStarsMenu.h"
#include "game/shop/ShopMenu.h"
#include "game/xmas/XmasMenuBase.h"
#include "runtime/system/LaunchValue.h"

namespace {
// Below this the strip has not really moved.
const float kMoveThreshold = 0.01f;

// Relies on the page types being consecutive enum values, as evalMenus finds neighbours by adding
// or subtracting one.
bool isPage(int type) { return type >= MenuItem::MENU_STATS && type <= MenuItem::MENU_XMAS; }

// The neighbour of a page, or no page.
MenuItem::MENU_TYPE pageOrNone(int type) {
    return isPage(type) ? static_cast<MenuItem::MENU_TYPE>(type) : MenuItem::MENU_NONE;
}
} // namespace

// The strip starts at the stats page and walks to the requested one. The top bar and the
// neighbours must be set up before moveToMenu, because a turn uses topMenu without a null check
// and takes its target from leftMenu or rightMenu.
MenuMenu::MenuMenu(MenuItem::MENU_TYPE page, bool withTouch) : withTouch(withTouch) {
    init();
    activeMenu = MenuItem::MENU_STATS;
    makeSureMenuExist(MenuItem::MENU_STATS);
    makeSureMenuExist(MenuItem::MENU_BOTTOM);
    makeSureMenuExist(MenuItem::MENU_TOP);
    if (withTouch) {
        TopMenuArrowsController::I()->ntf_touch_controller_created();
        TopMenuArrowsController::I()->getHolder()->Parent = bottomLayer;
    }
    targetMenu = activeMenu;
    evalMenus();
    deactivateAllMenus();
    evalActiveMenu();
    TovikController::I()->tovik_interaction_disable();
    curlState = 0;
    moveToMenu(page);
    if (withTouch) {
        touchController = new TouchController_menu2();
        touchController->enable();
    }
    pendingMenu = MenuItem::MENU_NONE;
    pendingStep = 0;
}

MenuMenu::~MenuMenu() {
    delete holder;
    delete pagesLayer;
    delete topLayer;
    delete bottomLayer;
    for (MenuItem* page : menus) delete page;
    if (touchController) {
        delete touchController;
        if (TopMenuArrowsController* arrows = TopMenuArrowsController::existing()) arrows->ntf_touch_controller_deleted();
    }
}

void MenuMenu::init() {
    holder = new GUIControl();
    pagesLayer = new GUIControl();
    topLayer = new GUIControl();
    bottomLayer = new GUIControl();
    pagesLayer->Parent = holder;
    topLayer->Parent = holder;
    bottomLayer->Parent = holder;
}

MenuItem* MenuMenu::createMenu(MenuItem::MENU_TYPE type) {
    switch (type) {
    case MenuItem::MENU_STATS: return new StatsMenu(type);
    case MenuItem::MENU_MISSIONS: return new MissionMenu(type);
    case MenuItem::MENU_SCORE: return new MenuScore(type);
    case MenuItem::MENU_SHOP: return new ShopMenu(type);
    case MenuItem::MENU_GET_STARS: return new GetStarsMenu(type);
    case MenuItem::MENU_XMAS: return new XmasMenuBase(type);
    case MenuItem::MENU_BOTTOM: return new BottomMenu(type);
    case MenuItem::MENU_TOP: return new TopMenu(type, MenuItem::MENU_NONE);
    default:
        UtilityController::I()->writeWarning("MenuMenu::", "createMenu", "menu type was not recognized");
        return nullptr;
    }
}

// Builds at most one page per type. MENU_NONE is ignored, so callers can pass a missing neighbour
// unchecked.
void MenuMenu::makeSureMenuExist(MenuItem::MENU_TYPE type) {
    if (type == MenuItem::MENU_NONE || doesMenuExist(type)) return;
    MenuItem* page = createMenu(type);
    if (!page) return;
    if (type == MenuItem::MENU_BOTTOM) {
        page->getHolder()->Parent = bottomLayer;
    } else if (type == MenuItem::MENU_TOP) {
        page->getHolder()->Parent = topLayer;
        // A second pointer to a bar the list owns, so the destructor deletes it through the list
        // alone.
        topMenu = static_cast<TopMenu*>(page);
    } else {
        page->getHolder()->Parent = pagesLayer;
        helpPositionMenu(page);
    }
    menus.push_back(page);
}

MenuItem* MenuMenu::findMenu(MenuItem::MENU_TYPE type) {
    for (MenuItem* page : menus) {
        if (page->getMenuType() == MenuItem::MENU_NONE)
            UtilityController::I()->writeWarning("MenuMenu::", "doesMenuExist", "MENU TYPE IS INVALID");
        if (page->getMenuType() == type) return page;
    }
    return nullptr;
}

bool MenuMenu::doesMenuExist(MenuItem::MENU_TYPE type) { return findMenu(type) != nullptr; }

void MenuMenu::helpPositionMenu(MenuItem* page) {
    // Each page keeps a fixed place while the layer moves: type 3 on a screen 320 wide sits at x =
    // 960.
    page->getHolder()->Position = Vector2(page->getMenuType() * Globals::I()->getScreenWidth(), 0);
}

void MenuMenu::evalMenus() {
    leftMenu = pageOrNone(activeMenu - 1);
    rightMenu = pageOrNone(activeMenu + 1);
}

void MenuMenu::update() {
    if (touchController) touchController->update();
    // By index: a page's update may turn the strip, which builds pages into the list.
    for (size_t i = 0; i < menus.size(); ++i) menus[i]->update();
    updateATP();
    TopMenuArrowsController::I()->update();
}

// Calls update itself so that the move happens before this returns. pendingStep is then 2, and the
// next update clears it.
void MenuMenu::request_show_menu_page(MenuItem::MENU_TYPE type) {
    TopMenuArrowsController::I()->request_disable_arrows();
    pendingMenu = type;
    pendingStep = 1;
    if (touchController) touchController->cancel();
    update();
}

void MenuMenu::updateATP() {
    if (pendingStep == 1) {
        moveToMenu(pendingMenu);
        pendingStep = 2;
    } else if (pendingStep == 2) {
        pendingStep = 0;
    }
}

void MenuMenu::moveToMenu(MenuItem::MENU_TYPE type) {
    // Walking past the last page would leave the strip showing nothing.
    if (!isPage(type)) return;
    // Counted before the loop because ntf_curl_done changes activeMenu on each pass. Going from
    // type 1 to type 3 takes two passes of curl(-1), each landing on the current rightMenu.
    const int steps = std::abs(type - activeMenu);
    for (int i = 0; i < steps; ++i) {
        ntf_curl_begin();
        curl(type > activeMenu ? -1.f : 1.f);
        ntf_curl_done();
    }
}

void MenuMenu::ntf_curl_begin() {
    // A begin during a turn is ignored, so curl keeps measuring from where the strip rested.
    if (curlState != 0) return;
    pagesStart = pagesLayer->Position;
    topStart = topLayer->Position;
    makeSureMenuExist(leftMenu);
    makeSureMenuExist(rightMenu);
    topMenu->ntf_focus_changed(-1);
}

void MenuMenu::curl(float p) {
    static sys::LaunchValue<float> widthKept;
    const float width = widthKept.get([&] { return Globals::I()->getScreenWidth(); });
    // The first call only marks the turn as started. Pages are deactivated by a later call past
    // the threshold, so a touch that hardly moves leaves them active.
    if (curlState == 0) {
        curlState = 1;
    } else if (curlState == 1 && std::fabs(p) > kMoveThreshold) {
        curlState = 2;
        deactivateAllMenus();
    }
    // p is the whole offset from the start position, not a step since the last call. With width
    // 800 and p = -0.6 the pages shift 480 left, the top bar 240, and the right page becomes the
    // target; from -0.5 to 0.5 the active page stays the target.
    pagesLayer->Position = pagesStart + Vector2(width * p, 0);
    pagesLayer->MakeVisualizeDirty();
    topLayer->Position = topStart + Vector2(width / 2.f * p, 0);
    targetMenu = activeMenu;
    if (p < -0.5f) targetMenu = rightMenu;
    if (p > 0.5f) targetMenu = leftMenu;
}

// Does not move the layers, so the last curl decides where the strip rests. evalActiveMenu has to
// follow activateAll, since it deactivates the pages that are not shown.
void MenuMenu::ntf_curl_done() {
    activeMenu = targetMenu;
    evalMenus();
    activateAll();
    TopMenuArrowsController::I()->request_enable_arrows();
    evalActiveMenu();
    curlState = 0;
    topMenu->ntf_focus_changed(activeMenu);
    topMenu->activate();
}

void MenuMenu::activateAll() {
    for (MenuItem* page : menus) page->activate();
}

// Also runs through enableMenuInteraction, so a page can get focus again without a turn. The
// handlers called here must not build pages, as that would grow the list being looped over.
void MenuMenu::evalActiveMenu() {
    for (MenuItem* page : menus) {
        const MenuItem::MENU_TYPE type = page->getMenuType();
        if (type == activeMenu) {
            page->activate();
            page->ntf_got_focus();
            if (activeMenu == MenuItem::MENU_XMAS)
                hide_bottomMenu();
            else
                show_bottomMenu();
        } else if (type == MenuItem::MENU_BOTTOM || type == MenuItem::MENU_TOP) {
            page->activate();
        } else {
            page->deActivate();
        }
    }
}

// Covers the bars too; evalActiveMenu activates them again.
void MenuMenu::deactivateAllMenus() {
    for (MenuItem* page : menus) page->deActivate();
    TopMenuArrowsController::I()->request_disable_arrows();
}

void MenuMenu::enableMenuInteraction() {
    evalActiveMenu();
    TopMenuArrowsController::I()->request_enable_arrows();
}

void MenuMenu::ntf_touch_menu() {
    for (MenuItem* page : menus) page->ntf_touch();
}

void MenuMenu::hide_bottomMenu() {
    if (MenuItem* bar = findMenu(MenuItem::MENU_BOTTOM)) bar->moveOffscreen();
}

void MenuMenu::show_bottomMenu() {
    if (MenuItem* bar = findMenu(MenuItem::MENU_BOTTOM)) bar->moveOnscreen();
}

void MenuMenu::ntf_device_goes_multitasking() {
    if (touchController) touchController->cancel();
}

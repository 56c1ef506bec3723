/*
 * Runs the advent page as a small state machine. Page creation, button clicks and the end of the
 * evaluation only set the state; update() acts on it, has XmasMenuViewController build the screen
 * and sets its buttons. Each CREATE state is left in the same step that handles it, so a screen is
 * built once per request. The chosen day lives in XmasController and has to be set before the day
 * page is built, because the page is filled from it.
 */
#include "game/xmas/XmasMenuLogicController.h"

#include "game/core/UtilityController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/services/FlurryController.h"
#include "game/xmas/XmasBoosterController.h"
#include "game/xmas/XmasMenuViewController.h"
#include "game/xmas/XmasMissionController.h"
#include "game/xmas/XmasStateController.h"

void XmasMenuLogicController::basemenu_onCreate(GUIControl* holder) {
    // The calendar and the day page show the day's best count as it stands after the run.
    XmasMissionController::I()->evaluate_accomplished_missions();
    // Only hands over the holder. The screen itself is built by the first update() after the state
    // is chosen below.
    XmasMenuViewController::I()->basemenu_onCreate(holder);
    XmasStateController* flow = XmasStateController::I();
    // A paused run and a finished one both return to the day page; update() tells them apart again
    // to decide whether play is possible at once.
    if (flow->isGameover() || flow->isIngame()) {
        state = CREATE_MENU2_AFTER_RUN;
        return;
    }
    state = CREATE_MENU1;
    // The calendar is the fallback as well: an unexpected origin is warned about but still gets a
    // page.
    if (!flow->is_going_to_xmas_from_startscreen())
        UtilityController::I()->writeWarning("XmasMenuLogicController::", "basemenu_onCreate", "state not recognized");
}

void XmasMenuLogicController::basemenu_destroy() {
    XmasMenuViewController::I()->basemenu_destroy();
    state = NO_PAGE;
}

void XmasMenuLogicController::basemenu_update() {
    // The current screen is updated before the state is handled, so a screen built in this call
    // gets its first update in the next one.
    XmasMenuViewController::I()->basemenu_update();
    update();
}

void XmasMenuLogicController::basemenu_activate() { XmasMenuViewController::I()->basemenu_activate(); }

void XmasMenuLogicController::basemenu_deActivate() {
    XmasMenuViewController::I()->basemenu_deActivate();
    // A day page opened for play gives way to the calendar at the next update(). The after-run
    // states are kept, so a pending evaluation is not dropped.
    if (state == MENU2_SHOWN) state = CREATE_MENU1;
}

void XmasMenuLogicController::basemenu_ntf_got_focus() { XmasMenuViewController::I()->basemenu_ntf_got_focus(); }

void XmasMenuLogicController::ntf_menu1_butclick_play(XMAS_DAY::type day) {
    XmasController::I()->setActive(true);
    XmasController::I()->set_xmas_day(day);
    // Building is left to update(), so the calendar is not deleted from inside its own button's
    // click.
    state = CREATE_MENU2;
}

void XmasMenuLogicController::ntf_menu2_butclick_TEMPPLAY() {
    // A paused run resumes with the boosters it started with.
    if (MenuLogicController::I()->isGameover()) XmasBoosterController::I()->ntf_start_game();
    MenuLogicController::I()->request_play_xmas_level();
    XmasStateController::I()->ntf_gameBegin();
    FlurryController::I()->ntf_xmas_play_challenge(XmasController::I()->get_xmas_day());
}

void XmasMenuLogicController::ntf_menu2_butclick_TEMPBACK() {
    state = CREATE_MENU1;
    XmasController::I()->setActive(false);
}

void XmasMenuLogicController::request_show_all_achievements() {
    ModalViewMessageController::I()->request_create(ModalViewMessageController::XMAS_ACHIEVEMENTS);
}

void XmasMenuLogicController::update() {
    MenuLogicController* menu = MenuLogicController::I();
    XmasMenuViewController* view = XmasMenuViewController::I();
    switch (state) {
    case CREATE_MENU1:
        menu->enableCurl();
        menu->enableMenuInteraction();
        view->request_create_menu1();
        state = MENU1_SHOWN;
        break;
    case CREATE_MENU2_AFTER_RUN: {
        menu->disableCurl();
        menu->disableMenuInteraction();
        view->request_create_menu2();
        view->request_menu2_enable_back_button(false);
        // At a game over the day page evaluates the run and reports when it is done.
        const bool paused = !XmasStateController::I()->isGameover();
        view->request_menu2_enable_play_button(paused);
        // Paused missions can still be finished, so only the done flag is passed and none is
        // marked as not done.
        if (paused) view->request_menu2_show_accomplished_missions(true, false, false);
        state = MENU2_AFTER_RUN_SHOWN;
        break;
    }
    case CREATE_MENU2:
        menu->disableCurl();
        menu->disableMenuInteraction();
        view->request_create_menu2();
        view->request_menu2_enable_back_button(true);
        view->request_menu2_enable_play_button(true);
        state = MENU2_SHOWN;
        break;
    // Reached through ntf_menu2_done_evalution(). The missions are reset before the view is told,
    // because the view then rewrites the mission lines from them and would otherwise show the
    // finished run's counts.
    case MENU2_EVALUATED:
        XmasStateController::I()->ntf_normal();
        XmasMissionController::I()->reset();
        view->ntf_menu2_done_evaluation();
        view->request_menu2_enable_back_button(true);
        view->request_menu2_enable_play_button(true);
        view->request_menu2_show_accomplished_missions(false, false, true);
        state = MENU2_SHOWN;
        break;
    default: break;
    }
}

/*
 * Connects the advent page to the advent flow: creation, updates, focus and destruction are
 * forwarded to XmasMenuLogicController, and activation changes are also reported to
 * XmasStateController.
 */
#include "game/xmas/XmasMenuBase.h"

#include "game/xmas/XmasMenuLogicController.h"
#include "game/xmas/XmasStateController.h"
#include "libs/GuiSystem2/GUIControl.h"

XmasMenuBase::XmasMenuBase(MENU_TYPE type) : XmasPage(type) {
    XmasMenuLogicController::I()->basemenu_onCreate(holder);
}

XmasMenuBase::~XmasMenuBase() {
    // Runs before the XmasPage destructor deletes holder, so the screen parented to it is gone
    // first.
    XmasMenuLogicController::I()->basemenu_destroy();
}

void XmasMenuBase::update() { XmasMenuLogicController::I()->basemenu_update(); }

void XmasMenuBase::activate() {
    XmasMenuLogicController::I()->basemenu_activate();
    XmasStateController::I()->ntf_xmas_menu1_or_menu2_active(true);
}

void XmasMenuBase::deActivate() {
    XmasMenuLogicController::I()->basemenu_deActivate();
    XmasStateController::I()->ntf_xmas_menu1_or_menu2_active(false);
}

void XmasMenuBase::ntf_got_focus() { XmasMenuLogicController::I()->basemenu_ntf_got_focus(); }

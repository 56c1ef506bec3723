/*
 * Owns the advent screen in page and keeps at most one: each create request deletes the old screen
 * before building the next under the holder given by basemenu_onCreate. The day page is filled in
 * one pass, with missions from XmasMissionController and with boosters and title from the chosen
 * day's definition. Later commands reach it through dayPage(), which checks that the day page is
 * the one showing. Missing data leads to a warning and leaves that part of the page unfilled.
 */
#include "game/xmas/XmasMenuViewController.h"

#include "game/core/UtilityController.h"
#include "game/missions/MissionDef.h"
#include "game/shop/Inventory.h"
#include "game/xmas/XmasBoosterDef.h"
#include "game/xmas/XmasDef.h"
#include "game/xmas/XmasMenu1.h"
#include "game/xmas/XmasMenu2.h"
#include "game/xmas/XmasStateController.h"

namespace {
void warn(const char* function, const char* message) {
    UtilityController::I()->writeWarning("XmasMenuViewController::", function, message);
}

// The chosen day's definition, or null after the function's warning.
XmasDayDef* chosenDay(const char* function) {
    const XMAS_DAY::type day = XmasController::I()->get_xmas_day();
    // Checked before the lookup, so NONE is never passed to getDayDef and gets its own warning.
    if (day == XMAS_DAY::NONE) {
        warn(function, "xmas day is not set");
        return nullptr;
    }
    XmasDayDef* def = XmasDef::I()->getDayDef(day);
    if (!def) warn(function, "dayDef == NULL");
    return def;
}
} // namespace

void XmasMenuViewController::basemenu_destroy() {
    // Has to come while the holder still exists, since the screen is parented to it. With holder
    // null afterwards, readyToCreateGui() refuses to build until the next basemenu_onCreate.
    cleanup();
    holder = nullptr;
}

void XmasMenuViewController::basemenu_update() {
    if (page) page->update();
}

void XmasMenuViewController::basemenu_activate() {
    if (page) page->activate();
}

void XmasMenuViewController::basemenu_deActivate() {
    if (page) page->deActivate();
}

void XmasMenuViewController::cleanup() {
    delete page;
    // The forwarding methods and dayPage() test page, so it must not keep pointing at the deleted
    // screen.
    page = nullptr;
}

bool XmasMenuViewController::readyToCreateGui() {
    if (holder) return true;
    warn("readyToCreateGui", "NOT READY (holder is null)");
    return false;
}

void XmasMenuViewController::request_create_menu1() {
    // Tested before cleanup(): without a holder the request changes nothing and an existing screen
    // stays.
    if (!readyToCreateGui()) return;
    cleanup();
    page = new XmasMenu1(MenuItem::MENU_XMAS_CALENDAR);
    page->getHolder()->Parent = holder;
}

void XmasMenuViewController::request_create_menu2() {
    if (!readyToCreateGui()) return;
    cleanup();
    // Kept in a local of the concrete type for the fill calls below, which need XmasMenu2, while
    // page holds it as a MenuItem.
    auto* menu = new XmasMenu2(MenuItem::MENU_XMAS_DAY);
    page = menu;
    page->getHolder()->Parent = holder;
    for (int slot = 0; slot < XmasMissionController::NUM_MISSIONS; ++slot)
        menu2_updateMissionInfo(menu, static_cast<XmasMissionController::MISSIONIDX>(slot));
    menu2_updateBoosterInfo(menu);
    menu2_updateTitle(menu);
    // Only for a finished run; a paused run or a day opened from the calendar skips this.
    if (XmasStateController::I()->isGameover()) menu->requst_update_lights();
}

void XmasMenuViewController::menu2_updateMissionInfo(XmasMenu2* menu, XmasMissionController::MISSIONIDX slot) {
    MissionBase* mission = XmasMissionController::I()->getMission_fromMissionSlotIdx(slot);
    if (!mission) {
        warn("menu2_updateMissionInfo", "mission == NULL");
        return;
    }
    const std::string icon = MissionDef::I()->getMissionIconGfxName(mission->getIconGfxType());
    std::string text = mission->getMissionTitle();
    // A space is put before the number but none after it, so the short text has to bring its own.
    // Title "Collect", 5 to go and short text " stars" give "Collect 5 stars"; without a number
    // the title and short text are joined directly.
    if (mission->showXToGo()) text += " " + UtilityController::I()->intToString(mission->getXToGo(), true);
    text += mission->getMissionShortTxt();
    menu->setMissionInfo_(slot, icon, text);
}

void XmasMenuViewController::menu2_updateBoosterInfo(XmasMenu2* menu) {
    XmasDayDef* def = chosenDay("menu2_updateBoosterInfo");
    if (!def) return;
    const XMAS_DAY::type day = XmasController::I()->get_xmas_day();
    for (int s = 0; s < BOOSTER_SLOT::NUM_SLOTS; ++s) {
        const auto slot = static_cast<BOOSTER_SLOT::TYPE>(s);
        XmasBoosterInfo* offer = def->getBoosterInfo(slot);
        // A slot without an offer is skipped and the remaining slots are still filled.
        if (!offer) continue;
        // The owned count is looked up by day and slot, not by booster type, so the same booster
        // on another day is counted separately.
        const int owned = Inventory::I()->booster_get_number(day, slot);
        menu->setBoosterInfo(slot, XmasBoosterDef::I()->getBoosterIconGfxName(offer->getType()),
                             XmasBoosterDef::I()->getTitle(offer->getType()),
                             UtilityController::I()->intToString(offer->getPrice(), true), owned);
    }
}

void XmasMenuViewController::menu2_updateTitle(XmasMenu2* menu) {
    if (XmasDayDef* def = chosenDay("menu2_updateTitle")) menu->setTitle(def->getTitleA());
}

XmasMenu2* XmasMenuViewController::dayPage(const char* command) {
    // The menu type is what makes the downcast valid: MENU_XMAS_DAY is given to XmasMenu2 in
    // request_create_menu2(), while the calendar gets another type. A new screen class must not
    // reuse it.
    if (page && page->getMenuType() == MenuItem::MENU_XMAS_DAY) return static_cast<XmasMenu2*>(page);
    UtilityController::I()->writeWarning("XmasMenuViewController::::", command, "WAAAAAAARKS");
    return nullptr;
}

void XmasMenuViewController::ntf_menu2_done_evaluation() {
    XmasMenu2* menu = dayPage("ntf_menu2_done_evaluation");
    if (!menu) return;
    // Writes the mission lines again on the existing page. The caller has reset the missions by
    // then, so the lines show the counts for a new attempt.
    for (int slot = 0; slot < XmasMissionController::NUM_MISSIONS; ++slot)
        menu2_updateMissionInfo(menu, static_cast<XmasMissionController::MISSIONIDX>(slot));
}

void XmasMenuViewController::request_menu2_enable_back_button(bool on) {
    if (XmasMenu2* menu = dayPage("request_menu2_enable_back_button")) {
        menu->request_enable_back_button(on);
        // The booster buttons follow the back button, so after a run both stay off until the
        // evaluation is done.
        menu->request_enable_booster_buttons(on);
    }
}

void XmasMenuViewController::request_menu2_enable_play_button(bool on) {
    if (XmasMenu2* menu = dayPage("request_menu2_enable_play_button")) menu->request_enable_play_button(on);
}

void XmasMenuViewController::request_menu2_show_accomplished_missions(bool done, bool notDone, bool clear) {
    if (XmasMenu2* menu = dayPage("request_menu2_show_accomplished_missions"))
        menu->request_show_accomplished_missions(done, notDone, clear);
}

void XmasMenuViewController::BOT_TEST_request_buy_boosters(int n) {
    if (XmasMenu2* menu = dayPage("BOT_TEST_request_buy_boosters")) menu->BOT_TEST_request_buy_boosters(n);
}

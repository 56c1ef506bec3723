/*
 * Puts the advent menu tests on a known footing and gives them short ways into the game's
 * singletons. SetUp runs the base fixture first and then attaches the two recorders; TearDown
 * undoes this in reverse, with the base fixture last. Singletons are looked up through existing(),
 * so one that a test never created is a null pointer, which delete ignores. A derived fixture that
 * overrides either method has to call this one too.
 */
#pragma once
#include <string>
#include <vector>

#include "game/platform/GameServiceManager.h"
#include "game/shop/GiftController.h"
#include "game/shop/Inventory.h"
#include "game/shop/WallPaper.h"
#include "game/xmas/XmasAchievementController.h"
#include "game/xmas/XmasBoosterController.h"
#include "game/xmas/XmasBoosterDef.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasDef.h"
#include "game/xmas/XmasMenuLogicController.h"
#include "game/xmas/XmasMenuViewController.h"
#include "game/xmas/XmasMissionController.h"
#include "game/xmas/XmasStateController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "tests/game/menus/MenuStripFixture.h"
#include "tests/support/QuietModalMessage.h"

// The advent screens in the running game's GUI: day 1 chosen on demand, the analytics events and the
// modal message types shown recorded, and every advent and shop singleton deleted afterwards.
class XmasMenuFixture : public MenuStripFixture {
protected:
    void SetUp() override {
        MenuStripFixture::SetUp();
        modal = new ModalTypeProbe();
        // The callback captures this fixture, so TearDown must clear it before the object goes
        // away. Each event is flattened to one string, such as XMAS_CHALLENGES/PLAYING
        // CHALLENGE/DAY_1.
        GameServiceManager::setAnalyticsWatcher([this](const GameServiceManager::AnalyticsEvent& e) {
            analytics.push_back(e.event + "/" + e.key + "/" + e.value);
        });
    }
    void TearDown() override {
        GameServiceManager::setAnalyticsWatcher(nullptr);
        // The view gets its destroy call while the holder still exists, since the page's controls
        // may hang on it.
        if (XmasMenuViewController* view = XmasMenuViewController::existing()) view->basemenu_destroy();
        delete pageHolder;
        delete modal;
        delete GiftController::existing();
        delete WallPaper::existing();
        delete XmasAchievementController::existing();
        delete XmasBoosterController::existing();
        delete XmasBoosterDef::existing();
        MenuStripFixture::TearDown();
    }

    // The holder the advent page would hand over, on the GUI root.
    GUIControl* holder() {
        // Built on the first call and handed out again after that; the fixture keeps ownership.
        if (!pageHolder) {
            pageHolder = new GUIControl();
            pageHolder->Parent = guiRoot();
        }
        return pageHolder;
    }
    static void chooseDay1() {
        XmasController::I()->setActive(true);
        XmasController::I()->set_xmas_day(XMAS_DAY::FIRST);
    }
    static void accomplish(std::initializer_list<int> slots) {
        // The numbers are slot positions, not mission types: 0 is MISSION_0.
        for (int s : slots) XmasMissionController::I()->forceAccomplishMission(static_cast<XmasMissionController::MISSIONIDX>(s));
    }
    static Box sprite(const std::string& name) { return GUISkin::Skin()->Rect(name); }
    static int stock(int slot) {
        return Inventory::I()->booster_get_number(XMAS_DAY::FIRST, static_cast<BOOSTER_SLOT::TYPE>(slot));
    }

    ModalTypeProbe* modal = nullptr;
    GUIControl* pageHolder = nullptr;
    std::vector<std::string> analytics;
};

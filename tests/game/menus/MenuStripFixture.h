#pragma once
#include <string>
#include <vector>

#include "game/core/SessionController.h"
#include "game/core/SoundDef.h"
#include "game/menus/AutomaticPageSwipe.h"
#include "game/menus/BottomMenu.h"
#include "game/menus/MenuMenu.h"
#include "game/menus/MenuScore.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/TopMenu.h"
#include "game/missions/CheckpointController.h"
#include "game/missions/MissionController.h"
#include "libs/GuiSystem2/VXButton.h"
#include "runtime/engine/Store.h"
#include "runtime/engine/TouchDispatcher.h"
#include "tests/game/menus/MenuFixture.h"

// The in-game menu's strip on a 320 x 480 screen, outside the tutorial, with touches given in
// screen points (y up) and frames that run the strip and the automatic page turn.
class MenuStripFixture : public MenuFixture {
protected:
    static constexpr float W = 320.f;

    void SetUp() override {
        MenuFixture::SetUp();
        SessionController::I()->setTutorialActive(false);
        // Not the first game over of the installation: no shop-unlocked message covers the strip.
        eng::Store::get()->setBool("MenuScoreDID_SHOW_SHOP_MODAL_MESSAGE", true);
    }

    // As the menu logic opens it: page turning off until the pages allow it.
    MenuMenu* open(MenuItem::MENU_TYPE page, MenuLogicController::STATE state = MenuLogicController::GAMEOVER) {
        menuState->set(state);
        MenuViewController::I()->request_show_pause_menu(page);
        menuState->enableCurl();
        takeSounds();
        return strip();
    }
    static MenuMenu* strip() { return MenuViewController::I()->getMenu(); }
    // A game-over strip's score page counts the run up and then hands the menu back, enabling interaction and
    // page turning; tests of the strip itself let it finish first.
    static void finishScorePage() {
        // The medal exchange before the count ends only once the slots hold the rank's missions.
        CheckpointController* ranks = CheckpointController::I();
        if (!MissionController::I()->allSlotMissionsExist()) {
            ranks->request_loadCheckpoint_missions_(ranks->getLatestCheckpoint());
            MissionController::I()->update();
        }
        auto* score = dynamic_cast<MenuScore*>(strip()->findMenu(MenuItem::MENU_SCORE));
        for (int i = 0; score && score->getState() != 12 && i < 300; ++i) frames(1);
    }
    static GUIControl* pagesLayer() { return strip()->getHolder()->Children.Get(0); }
    static GUIControl* topLayer() { return strip()->getHolder()->Children.Get(1); }
    static BottomMenu* bottom() { return static_cast<BottomMenu*>(strip()->findMenu(MenuItem::MENU_BOTTOM)); }
    static TopMenu* top() { return static_cast<TopMenu*>(strip()->findMenu(MenuItem::MENU_TOP)); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            MenuViewController::I()->update();
            AutomaticPageSwipe::I()->update();
        }
    }
    static eng::Point view(float x, float y) { return eng::Point(x, 480.f - y); }
    static void down(float x, float y = 240.f) { eng::TouchDispatcher::get()->touchBegan(1, view(x, y)); }
    static void move(float x, float y = 240.f) { eng::TouchDispatcher::get()->touchMoved(1, view(x, y)); }
    static void up(float x, float y = 240.f) { eng::TouchDispatcher::get()->touchEnded(1, view(x, y)); }

    // How often a sound file started since the last call.
    int played(const std::string& file) {
        // A queued cue starts on the second update.
        SoundDef::I()->update();
        SoundDef::I()->update();
        int n = 0;
        for (const auto& sound : takeSounds()) n += sound.first == file;
        return n;
    }
};

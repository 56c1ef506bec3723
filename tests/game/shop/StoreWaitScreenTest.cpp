/*
 * Checks the screen that covers the menu while a purchase runs. The tests drive the real
 * StoreManager: Buy() brings the screen up, which blocks the menu's input and page turning, and an
 * accepted answer, a tap or the back key takes it down again. Page turning must then be as it was
 * before the purchase. The fixture puts a menu in the game-over state in place of the usual
 * MenuLogicController, because page turning can be switched only there.
 */
#include "game/shop/StoreWaitScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/core/GlobalEventController.h"
#include "game/core/SessionController.h"
#include "game/menus/AndroidQuitAppDialogController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/MenuMenu.h"
#include "game/menus/MenuViewController.h"
#include "game/platform/AndroidCommunication.h"
#include "game/services/FlurryController.h"
#include "game/shop/StoreManager.h"
#include "libs/GuiSystem2/GUIInput.h"
#include "tests/game/run/RunFixture.h"

namespace {

// Page turning is switched only while a menu owns the screen.
struct GameOverMenu : MenuLogicController {
    GameOverMenu() { mState = GAMEOVER; }
};

// The menu host's wait screen, answering the store's events while the game-over menu shows the
// get-stars page.
class StoreWaitScreenTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        delete MenuLogicController::existing();
        // The pointer is not kept: the new object becomes the one that MenuLogicController::I()
        // and existing() return, which is why the previous one is deleted first.
        new GameOverMenu();
        // In the tutorial the play button stays clickable whatever the menu does.
        SessionController::I()->setTutorialActive(false);
        MenuViewController::I()->request_show_pause_menu(MenuItem::MENU_GET_STARS);
        // Page turning starts switched on, so that a test can see the wait screen switch it off.
        MenuLogicController::I()->enableCurl();
        wait = MenuViewController::I()->getStoreWaitScreen();
    }
    void TearDown() override {
        delete StoreManager::existing();
        delete FlurryController::existing();
        // The object was created as a GameOverMenu and is deleted as one, so each test must leave
        // that same menu in place.
        delete static_cast<GameOverMenu*>(MenuLogicController::existing());
        delete GlobalEventController::existing();
        delete AndroidCommunication::existing();
        delete AndroidQuitAppDialogController::existing();
        RunFixture::TearDown();
    }

    static StoreManager* store() { return StoreManager::Instance(); }
    // The shown page's bar answers the play button only while the menu takes input.
    static bool interaction() {
        return MenuViewController::I()->getMenu()->findMenu(MenuItem::MENU_BOTTOM)->getHolder()->Children.Get(0)->Enabled;
    }
    static bool curl() { return MenuLogicController::I()->isCurlEnabled(); }

    StoreWaitScreen* wait = nullptr;
};

TEST_F(StoreWaitScreenTest, ShowsOverEverythingWhileAPurchaseRunsAndTurnsTheCircle) {
    GUIControl* root = MenuViewController::I()->getGuiRoot();
    EXPECT_FALSE(wait->isShowing());
    // While hidden, the container is out of the control tree altogether, so having no parent is
    // the sign of it.
    EXPECT_EQ(wait->getContainer()->Parent(), nullptr);
    store()->Buy("stars_2500");
    ASSERT_TRUE(wait->isShowing());
    EXPECT_EQ(wait->getContainer()->Parent(), root);
    EXPECT_EQ(wait->getContainer()->Size(), root->Size());
    EXPECT_EQ(root->Children.Get(root->Children.Count() - 1), wait) << "the screen stands in front";
    EXPECT_EQ(wait->getCircle()->Position(), root->Size() * Vector2(0.5f, 0.5f));
    EXPECT_FALSE(interaction());
    EXPECT_FALSE(curl());

    const float before = wait->getCircle()->Rotation;
    runFrames(60);
    // Sixty frames make one second, so a turn of -2/60 radians a frame adds up to -2.
    EXPECT_NEAR(wait->getCircle()->Rotation - before, -2.f, 1e-4f) << "two radians a second, backwards";
}

TEST_F(StoreWaitScreenTest, EveryEndOfThePurchaseHidesItAndRestoresPageTurningAsItWas) {
    struct Case {
        const char* end;
        bool curlBefore;
        std::function<void()> answer;
    };
    // The cases with turning off catch a screen that simply switches it on at the end. OnFail
    // fires ItemFailed and then ConnectionFailed, and the earlier state has to survive both.
    const Case cases[] = {
        {"bought", true, [] { store()->OnBuy({"stars_2500", true}); }},
        {"failed", true, [] { store()->OnFail("stars_2500"); }},
        {"cancelled", true, [] { store()->OnCancel("stars_2500"); }},
        {"bought with turning off", false, [] { store()->OnBuy({"stars_2500", true}); }},
        {"connection lost with turning off", false, [] { store()->OnFail("stars_2500"); }},
    };
    for (const Case& c : cases) {
        if (c.curlBefore)
            MenuLogicController::I()->enableCurl();
        else
            MenuLogicController::I()->disableCurl();
        store()->Buy("stars_2500");
        ASSERT_TRUE(wait->isShowing()) << c.end;
        c.answer();
        EXPECT_FALSE(wait->isShowing()) << c.end;
        EXPECT_EQ(wait->getContainer()->Parent(), nullptr) << c.end;
        EXPECT_TRUE(interaction()) << c.end;
        EXPECT_EQ(curl(), c.curlBefore) << c.end;
        const float angle = wait->getCircle()->Rotation;
        runFrames(5);
        // Exact equality is meant here, since a hidden circle must not move at all.
        EXPECT_EQ(wait->getCircle()->Rotation, angle) << c.end << ": hidden, the circle stands still";
    }
}

TEST_F(StoreWaitScreenTest, AStrayAnswerLeavesTheWaitScreenUp) {
    store()->Buy("stars_10000");
    // The store has only stars_10000 running and refuses this answer, so no event reaches the
    // screen.
    store()->OnBuy({"stars_2500", true});
    EXPECT_TRUE(wait->isShowing());
    EXPECT_FALSE(curl());
    store()->OnCancel("stars_10000");
    EXPECT_FALSE(wait->isShowing());
}

// A store that never answers: a tap on the screen or the back key lets the player go on, and only the
// wait ends: the next back key is the menu's again.
TEST_F(StoreWaitScreenTest, ATapOrTheBackKeyEndsAWaitTheStoreNeverAnswers) {
    struct Case {
        const char* leave;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"tap", [this] {
             GUIInput finger;
             const Vector2 middle = wait->Root()->Size() * Vector2(0.5f, 0.5f);
             // Down and up at the same point with the same finger make a tap, here in the middle
             // of the screen.
             finger.Down(wait->Root(), 0, middle);
             finger.Up(0, middle);
         }},
        {"back key", [] { MenuLogicController::I()->hardware_back_button_clicked(); }},
    };
    for (const Case& c : cases) {
        store()->Buy("stars_2500");
        ASSERT_TRUE(wait->isShowing()) << c.leave;
        // Ten seconds at sixty frames a second, to show that the wait has no time limit within
        // that span.
        runFrames(600);
        ASSERT_TRUE(wait->isShowing()) << c.leave << ": no answer, still waiting";
        c.act();
        EXPECT_FALSE(wait->isShowing()) << c.leave;
        EXPECT_TRUE(interaction()) << c.leave;
        EXPECT_TRUE(curl()) << c.leave;
        // The wait screen must use up the back key, or the same press would also open the menu's
        // quit dialog.
        EXPECT_FALSE(AndroidQuitAppDialogController::I()->isShown()) << c.leave << ": only the wait ended";
        // Leaving the wait does not end the purchase, which is still running in the store.
        // Cancelling it here lets the next round begin with none open.
        store()->OnCancel("stars_2500");
    }
    MenuLogicController::I()->hardware_back_button_clicked();
    EXPECT_TRUE(AndroidQuitAppDialogController::I()->isShown()) << "the back key is the menu's again";
}

} // namespace

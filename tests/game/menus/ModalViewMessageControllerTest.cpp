/*
 * Checks the controller that keeps at most one message up and performs stored actions in its
 * update. Some tests let request_create build real messages and count the controls they add to the
 * GUI root; others put a scripted message under a chosen type to look at lifetime, pausing and the
 * back key alone. A tap only sets the pending action, and the next update performs and clears it,
 * whichever message is up by then. The page for an unlock offer is stored separately and follows
 * rules of its own.
 */
#include "game/menus/ModalViewMessageController.h"

#include <gtest/gtest.h>
#include <functional>

#include "game/core/SceneController.h"
#include "game/level/UnloadLoadTextureSheetController.h"
#include "game/menus/MenuController_startScreen.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/ModalMessage_message.h"
#include "game/missions/MissionMenu.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "tests/game/menus/MenuFixture.h"
#include "tests/support/SceneProbe.h"

namespace {

// A message that runs the test's code in its update; it may end its own life there.
struct ScriptedMessage : ModalViewMessage {
    // The callback is stored inside the message and dies with it, so one that gets the message
    // deleted must do that as its last act.
    explicit ScriptedMessage(std::function<void()> onUpdate) : onUpdate(std::move(onUpdate)) {}
    void onDelete() override { ++*deletions; }
    void update() override { onUpdate(); }
    bool hardware_back_button_click() override { return true; }
    std::function<void()> onUpdate;
    // Points to the message's own counter unless a test supplies one. A test that wants to read
    // the count after the deletion needs a counter that outlives the message.
    int* deletions = &spareCount;
    int spareCount = 0;
};

struct ControllerProbe : ModalViewMessageController {
    // Puts up a message without request_create, so no frame is built and the type need not fit the
    // message. The earlier message is deleted first, and the controller takes charge of the new
    // one: tests do not delete what they pass in.
    void show(ModalViewMessage* message, int type) {
        request_delete();
        currentMessage = message;
        currentMessageType = type;
    }
    ModalViewMessage* current() const { return currentMessage; }
    int pending() const { return pendingAction; }
};

class ModalViewMessageControllerTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        modal = new ControllerProbe();
    }
    void TearDown() override {
        delete modal;
        MenuFixture::TearDown();
    }
    // Warnings add up over a test, so the loop over unknown types compares with the number taken
    // just before.
    int unrecognized() const { return warnings("ModalViewMessageController::", "createMessage", "type not recognized"); }
    int pageTold() const { return warnings("MissionMenu::", "callback_unlock_mission_user_accept", " not good "); }
    int rootChildren() { return MenuViewController::I()->getGuiRoot()->Children.Count(); }

    ControllerProbe* modal = nullptr;
};

TEST_F(ModalViewMessageControllerTest, OneMessageAtATimeAndUnknownTypesLeaveNone) {
    const int bare = rootChildren();
    // The 7 at the end repeats an earlier type, and each step replaces a message that is still up;
    // a leftover control would raise the count above two.
    for (int type : {5, 6, 7, 8, 7}) {
        modal->request_create(type);
        EXPECT_EQ(modal->getActiveType(), type);
        EXPECT_TRUE(dynamic_cast<ModalMessage_message*>(modal->current()));
        // The holder and the overlay of exactly one message.
        EXPECT_EQ(rootChildren(), bare + 2);
    }
    for (int type : {12, 13, 14, -1, 15}) {
        SCOPED_TRACE(type);
        // A valid message is put up first to show that an unknown type still removes it instead of
        // leaving it in place.
        modal->request_create(7);
        const int before = unrecognized();
        modal->request_create(type);
        EXPECT_EQ(unrecognized(), before + 1);
        EXPECT_FALSE(modal->modalviewActive());
        EXPECT_EQ(modal->getActiveType(), ModalViewMessageController::NONE);
        EXPECT_EQ(rootChildren(), bare);
    }
}

TEST_F(ModalViewMessageControllerTest, PendingActionsActOnTheNextUpdateWhateverMessageIsUpThen) {
    const struct {
        std::function<void(ModalViewMessageController*)> tap;
        bool closes;
    } rows[] = {
        {[](ModalViewMessageController* c) { c->ntf_message_close_click(); }, true},
        {[](ModalViewMessageController* c) { c->ntf_shopUnlockedMessage_goToShop_click(); }, true},
        {[](ModalViewMessageController* c) { c->ntf_notEnoughMoneyMessage_getMoney_click(); }, true},
        {[](ModalViewMessageController* c) { c->ntf_unlockMissionMessage_unlock_click(); }, true},
        {[](ModalViewMessageController* c) { c->hardware_back_button_clicked(); }, true},
        {[](ModalViewMessageController* c) { c->ntf_user_want_to_change_page(); }, true},
        {[](ModalViewMessageController*) {}, false},
    };
    int i = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(i++);
        modal->request_create(5);
        row.tap(modal);
        EXPECT_TRUE(modal->modalviewActive()) << "a tap only stores the action";
        // Stored before the request, performed on the new message.
        modal->request_create(6);
        modal->update();
        EXPECT_EQ(modal->modalviewActive(), !row.closes);
        EXPECT_EQ(modal->pending(), 0);
        // If the action were kept, this third message would be closed by the update that follows.
        modal->request_create(7);
        modal->update();
        EXPECT_TRUE(modal->modalviewActive()) << "the action is used up";
    }
}

TEST_F(ModalViewMessageControllerTest, CloseAndPageTurnInOneFrameCloseOnce) {
    int deletions = 0;
    auto* message = new ScriptedMessage([] {});
    message->deletions = &deletions;
    // Type 7 is just an ordinary message here; what counts is that onDelete reports to the
    // counter.
    modal->show(message, 7);
    modal->ntf_message_close_click();
    // Turning the page asks for the message to be closed as well, so two requests wait for the
    // same update.
    MenuViewController::I()->curl(0.5f);
    modal->update();
    EXPECT_EQ(deletions, 1);
    EXPECT_FALSE(modal->modalviewActive());
    EXPECT_EQ(modal->pending(), 0);
    modal->update();
    EXPECT_EQ(deletions, 1);
}

// Run under the sanitizers: nothing may touch the message after it deleted itself.
TEST_F(ModalViewMessageControllerTest, AMessageMayDeleteOrReplaceItselfInItsUpdate) {
    modal->show(new ScriptedMessage([this] { modal->request_delete(); }), 7);
    // A close action is waiting too, so the controller has to cope with both: the message ends
    // itself, and the action finds nothing left to close.
    modal->ntf_message_close_click();
    modal->update();
    EXPECT_FALSE(modal->modalviewActive());

    // Here a new message is already in place when the scripted update returns, and it must survive
    // the rest of the controller's update.
    modal->show(new ScriptedMessage([this] { modal->request_create(8); }), 7);
    modal->update();
    EXPECT_EQ(modal->getActiveType(), 8);
    EXPECT_TRUE(dynamic_cast<ModalMessage_message*>(modal->current()));
}

TEST_F(ModalViewMessageControllerTest, FreeStarsOfflineGoToTheGetStarsPage) {
    // Loaded first, since otherwise the check at the end could not show that the sheet was left
    // alone.
    UnloadLoadTextureSheetController::I()->request_load();
    modal->request_create(7);
    modal->ntf_message_get_free_stars();
    EXPECT_EQ(modal->pending(), 3);
    modal->update();
    EXPECT_FALSE(modal->modalviewActive());
    EXPECT_TRUE(UnloadLoadTextureSheetController::I()->isLoaded()) << "offline nothing is unloaded";
}

TEST_F(ModalViewMessageControllerTest, AnAcceptedUnlockReachesTheStoredPageAfterClosing) {
    MissionMenu page;
    // The message is deliberately no unlock offer. Closing a message of another type leaves the
    // stored page in place, so it can still be told.
    modal->request_create(7);
    modal->ntf_mission_menu(&page);
    modal->ntf_unlockMissionMessage_unlock_click();
    modal->update();
    // A page without a pressed skip button says so when it is told.
    EXPECT_EQ(pageTold(), 1);
    EXPECT_FALSE(modal->modalviewActive());
}

TEST_F(ModalViewMessageControllerTest, TheStoredPageGoesWithItsUnlockOffer) {
    MissionMenu page;
    ScriptedMessage* offer = new ScriptedMessage([] {});
    modal->ntf_mission_menu(&page);
    // The page is stored before the offer is shown, and no earlier offer is up that would take it
    // along when it is deleted.
    modal->show(offer, ModalViewMessageController::UNLOCK_MISSION);
    modal->request_delete();
    // The action is stored and performed as usual; only the page to tell is missing.
    modal->ntf_unlockMissionMessage_unlock_click();
    modal->update();
    EXPECT_EQ(pageTold(), 0) << "the forgotten page is not told";

    // Replacing an earlier offer by the new one keeps the page stored for it.
    modal->show(new ScriptedMessage([] {}), ModalViewMessageController::UNLOCK_MISSION);
    // The order matters: the page arrives while the old offer is still up, and the request below
    // then deletes that offer. Dropping the page at this point would leave the new offer with
    // nobody to tell.
    modal->ntf_mission_menu(&page);
    modal->request_create(ModalViewMessageController::UNLOCK_MISSION);
    modal->ntf_unlockMissionMessage_unlock_click();
    modal->update();
    // The count was still 0 above, so the 1 belongs to the replaced offer. The page is told
    // although closing an offer forgets it.
    EXPECT_EQ(pageTold(), 1);
}

TEST_F(ModalViewMessageControllerTest, TheBackKeyDuringARunGoesToTheMessage) {
    // False means the key was not used: first because no message is up, then because the notice of
    // type 7 does not take it. The scripted message answers true, and the controller is expected
    // to return that.
    EXPECT_FALSE(modal->hardware_back_button_clicked_game_running());
    modal->request_create(7);
    EXPECT_FALSE(modal->hardware_back_button_clicked_game_running());
    modal->show(new ScriptedMessage([] {}), ModalViewMessageController::CONTINUE);
    EXPECT_TRUE(modal->hardware_back_button_clicked_game_running());
}

TEST_F(ModalViewMessageControllerTest, OnlyTheContinueOfferAndItsCountdownPauseTheGame) {
    for (int type = 0; type <= 14; ++type) {
        modal->show(new ScriptedMessage([] {}), type);
        // Type 12 pauses as well, although request_create does not recognize it; here show puts
        // the message up under that number.
        EXPECT_EQ(modal->gameShouldBePaused(), type == 10 || type == 11 || type == 12) << type;
    }
    modal->request_delete();
    EXPECT_FALSE(modal->gameShouldBePaused());
}

TEST_F(ModalViewMessageControllerTest, TheFrameTintsDarkRedWithTheCloseButtonAtTheBottomRight) {
    modal->request_create(7);
    GUIControl* root = MenuViewController::I()->getGuiRoot();
    // The frame adds the overlay first and the holder last, so counting from the end finds them
    // whatever the root held before.
    GUIControl* holder = root->Children.Get(root->Children.Count() - 1);
    GUIControl* overlay = root->Children.Get(root->Children.Count() - 2);
    EXPECT_EQ(holder->Children.Count(), 0);
    EXPECT_EQ(overlay->Colour.Get(), GUIColour(0.08f, 0.f, 0.f, 0.92f));
    GUIControl* close = overlay->Children.Get(0);
    // Pivot and position together put the button's lower right corner exactly into that of the
    // screen, as y grows upwards.
    EXPECT_EQ(close->Pivot.Get(), Vector2(1, 0));
    EXPECT_EQ(close->Position.Get(), Vector2(320, 0));
    EXPECT_EQ(close->TextureBox.Get(), GUISkin::Skin()->Rect("inCommon/btn_close"));
}

TEST_F(ModalViewMessageControllerTest, OverTheStartScreenTheMessageHangsOnItsRoot) {
    // The existing scene controller has to go before the probe is created, which can then switch
    // scenes at will.
    delete SceneController::existing();
    auto* scene = new SceneProbe();
    GUIControl* start = MenuController_startScreen::I()->getGuiRoot();
    const int inGame = rootChildren();
    scene->set(SCENES::SCENE_START_SCREEN);
    modal->request_create(7);
    EXPECT_EQ(start->Children.Count(), 2);
    EXPECT_EQ(rootChildren(), inGame);
    modal->request_delete();
    // Deleting has to take both controls off the root they were hung on, here the start screen's,
    // before the scene changes.
    EXPECT_EQ(start->Children.Count(), 0);
    scene->set(SCENES::SCENE_GAME);
    modal->request_create(7);
    EXPECT_EQ(rootChildren(), inGame + 2);
    modal->request_delete();
    delete scene;
}

} // namespace

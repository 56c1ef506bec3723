/*
 * Drives the continue offer and the countdown that follows it by counting calls of update. The
 * fixture news a controller of its own, opens the offer through ContinueController and collects
 * the answers of ContinueResult in decision. The tests then mix taps, purchases and updates, and
 * check the seconds left, the active message type and the recorded answers. A shown second lasts
 * 62 updates, and the dialog spends the first of them in its constructor, so a test that starts
 * from open is already at update 1.
 */
#include "game/menus/ModalMessage_continue2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GlobalEventController.h"
#include "game/core/SessionController.h"
#include "game/core/UtilityController.h"
#include "game/level/SpriteEffectController.h"
#include "game/menus/ModalMessage_countdown.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/shop/ContinueController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/StoreManager.h"
#include "libs/GuiSystem2/Delegate.h"
#include "tests/game/menus/MenuFixture.h"
#include "tests/game/menus/MenuLogicNeighbours.h"

namespace {

// Opens up currentMessage, so that a test can cast it to the concrete dialog and call methods the
// controller does not offer.
struct ModalAccess : ModalViewMessageController {
    ModalViewMessage* current() const { return currentMessage; }
};

// Records the continue offer's decision.
struct Decision {
    void callback(bool obtained) { answers.push_back(obtained); }
    // Answers are appended, never overwritten: comparing the whole vector also catches an offer
    // that decides twice.
    std::vector<bool> answers;
};

class ContinueDialogTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        modal = new ModalAccess();
        // Subscribed before any offer opens, so that an answer given as early as the first update
        // would be recorded too.
        ContinueController::I()->ContinueResult += event_handler(&decision, &Decision::callback);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the controller was made on top of the fixture and
        // goes before it.
        delete modal;
        deleteMenuLogicNeighbours();
        MenuFixture::TearDown();
    }
    // Opens the offer; the dialog's first update runs in its constructor.
    ModalMessage_continue2* open() {
        // askUserToBuy gets no pointer to modal, yet the dialog is read from modal: the test
        // relies on the controller made in SetUp being the one the request reaches.
        SessionController::I()->setTutorialActive(false);
        ContinueController::I()->askUserToBuy();
        return dialog();
    }
    // Null when no message is up or when it is of another kind, for example after the countdown
    // has replaced the offer.
    ModalMessage_continue2* dialog() const { return dynamic_cast<ModalMessage_continue2*>(modal->current()); }
    // Updates until the dialog is gone or the limit is reached; answers the updates run, counting the one in
    // the constructor when the dialog was opened just before.
    int updatesUntilGone(int limit, int already) {
        // A dialog that stays up makes the result equal to the limit, which is how tests express
        // that the offer is held. The loop also stops when another message takes the offer's
        // place, since only the CONTINUE type keeps it going.
        int n = already;
        while (modal->getActiveType() == ModalViewMessageController::CONTINUE && n < limit) {
            modal->update();
            ++n;
        }
        return n;
    }

    ModalAccess* modal = nullptr;
    Decision decision;
};

// The seconds 5, 4, 3, 2, 1 and 0 take 62 updates each: 4 appears on update 62, 0 on update 310,
// and the offer ends on 6 * 62 = 372.
TEST_F(ContinueDialogTest, WithoutTapsTheOfferRunsOutOnUpdate372) {
    ModalMessage_continue2* d = open();
    ASSERT_TRUE(d);
    EXPECT_TRUE(modal->gameShouldBePaused());
    EXPECT_EQ(d->getSecondsLeft(), 5);
    for (int i = 2; i <= 61; ++i) modal->update();
    EXPECT_EQ(d->getSecondsLeft(), 5);
    modal->update(); // update 62
    EXPECT_EQ(d->getSecondsLeft(), 4);
    EXPECT_EQ(updatesUntilGone(1000, 62), 372);
    EXPECT_FALSE(modal->modalviewActive());
    EXPECT_FALSE(modal->gameShouldBePaused());
    EXPECT_EQ(decision.answers, std::vector<bool>{false});
    EXPECT_FALSE(ContinueController::I()->active());
}

// Halving is integer division, so 5 becomes 2, then 1, then 0. The shortened 0 lasts two updates
// instead of the usual 62.
TEST_F(ContinueDialogTest, TheBackKeyHalvesTheSecondsAndTheOfferEndsTwoUpdatesAfterReachingZero) {
    ModalMessage_continue2* d = open();
    const int halves[] = {2, 1, 0};
    for (int expected : halves) {
        EXPECT_TRUE(modal->hardware_back_button_clicked_game_running());
        EXPECT_EQ(d->getSecondsLeft(), expected);
    }
    EXPECT_EQ(updatesUntilGone(1000, 0), 2);
    EXPECT_EQ(decision.answers, std::vector<bool>{false});
}

TEST_F(ContinueDialogTest, APurchaseRunningFreezesTheCountAndDecliningGoesOnFromThere) {
    ModalMessage_continue2* d = open();
    // These 61 updates and the one in the constructor make 62, the moment the label changes from 5
    // to 4.
    for (int i = 2; i <= 62; ++i) modal->update();
    ASSERT_EQ(d->getSecondsLeft(), 4);
    d->callback_select_click(SelectBox::BUY); // no stars in the wallet
    // The click alone is not checked for an effect; the purchase is expected to be running only
    // after the dialog's next update.
    modal->update();
    ASSERT_TRUE(ContinueController::I()->isIapInProcess());
    // An unheld count would need 5 * 62 = 310 updates from here to run out, so 500 would have
    // closed the offer.
    for (int i = 0; i < 500; ++i) modal->update();
    EXPECT_EQ(d->getSecondsLeft(), 4);
    EXPECT_EQ(modal->getActiveType(), ModalViewMessageController::CONTINUE);
    d->ButtonUpBg(nullptr); // halves even while the purchase runs
    EXPECT_EQ(d->getSecondsLeft(), 2);
    GlobalEventController::I()->ntf_native_message_box_dismissed(false);
    // The prompt's answer is given first and GlobalEventController updated after it; only then is
    // the end of the purchase checked.
    GlobalEventController::I()->update();
    EXPECT_FALSE(ContinueController::I()->isIapInProcess());
    // 2, 1 and 0 shown for 62 updates each, then the end.
    EXPECT_EQ(updatesUntilGone(1000, 0), 3 * 62);
    EXPECT_EQ(decision.answers, std::vector<bool>{false});
}

// A store that never answers: the held count does not keep the player, who taps it down to 0 and
// leaves; stars the store reports bought afterwards are kept, and a late yes to the prompt buys nothing.
TEST_F(ContinueDialogTest, WhileAPurchaseGetsNoAnswerTappingToZeroEndsTheOffer) {
    // The two places where a purchase can hang: the player has not answered the prompt, or has
    // said yes and the store stays silent.
    struct Case {
        const char* what;
        bool promptAnswered;
    };
    for (const Case c : {Case{"prompt unanswered", false}, Case{"store unanswered", true}}) {
        decision.answers.clear();
        // Both cases share one fixture, so the answers and the controller's state from the case
        // before are dropped first.
        ContinueController::I()->reset();
        ModalMessage_continue2* d = open();
        ASSERT_TRUE(d) << c.what;
        d->callback_select_click(SelectBox::BUY);
        modal->update();
        if (c.promptAnswered) {
            GlobalEventController::I()->ntf_native_message_box_dismissed(true);
            GlobalEventController::I()->update();
        }
        ASSERT_TRUE(ContinueController::I()->isIapInProcess()) << c.what;
        // Two presses take 5 to 2 and then to 1, one step short of leaving.
        for (int i = 0; i < 2; ++i) EXPECT_TRUE(modal->hardware_back_button_clicked_game_running());
        // 100 updates are more than the 62 a second lasts, so a count that was not held would have
        // moved on to 0.
        EXPECT_EQ(updatesUntilGone(100, 0), 100) << c.what << ": at 1 the purchase still holds the count";
        d->ButtonUpBg(nullptr);
        EXPECT_EQ(updatesUntilGone(100, 0), 2) << c.what;
        EXPECT_EQ(decision.answers, std::vector<bool>{false}) << c.what;
        EXPECT_FALSE(ContinueController::I()->active()) << c.what;
    }
    const int before = IngameValutaController::I()->getTotal();
    // The total is compared with the one taken just before, so the check holds whatever the wallet
    // contained.
    StoreManager::Instance()->OnBuy({"stars_2500", true});
    EXPECT_EQ(IngameValutaController::I()->getTotal(), before + 2500) << "paid for, so kept";
    GlobalEventController::I()->ntf_native_message_box_dismissed(true);
    GlobalEventController::I()->update();
    EXPECT_EQ(decision.answers, std::vector<bool>{false}) << "nothing more is decided";
}

// The tap on BUY halves the seconds as well: reaching 0 so, before the purchase, is no wish to leave.
TEST_F(ContinueDialogTest, TapsThatReachZeroBeforeThePurchaseLeaveItHoldingTheOffer) {
    ModalMessage_continue2* d = open();
    for (int i = 0; i < 3; ++i) d->ButtonUpBg(nullptr);
    ASSERT_EQ(d->getSecondsLeft(), 0);
    d->callback_select_click(SelectBox::BUY);
    modal->update();
    ASSERT_TRUE(ContinueController::I()->isIapInProcess());
    // Returning the full limit of 200 means the dialog never went away, although a tapped 0
    // otherwise ends after two updates.
    EXPECT_EQ(updatesUntilGone(200, 0), 200);
    EXPECT_TRUE(decision.answers.empty());
}

TEST_F(ContinueDialogTest, BuyingWithEnoughStarsReplacesTheDialogByTheCountdownInItsOwnUpdate) {
    const int price = ContinueController::I()->getPrice();
    // Seven stars beyond the price leave a remainder that proves the price was taken exactly once.
    IngameValutaController::I()->ntf_earned(price + 7);
    ModalMessage_continue2* d = open();
    d->callback_select_click(SelectBox::BUY);
    // One update pays, answers true and puts up the countdown. The old dialog has been replaced by
    // then, so d must not be used below this line.
    modal->update();
    EXPECT_EQ(modal->getActiveType(), ModalViewMessageController::COUNTDOWN);
    EXPECT_TRUE(dynamic_cast<ModalMessage_countdown*>(modal->current()));
    EXPECT_TRUE(modal->gameShouldBePaused());
    EXPECT_EQ(IngameValutaController::I()->getTotal(), 7);
    EXPECT_EQ(decision.answers, std::vector<bool>{true});
    // The next offer of the run costs twice as much.
    EXPECT_EQ(ContinueController::I()->getPrice(), 2 * price);
}

TEST_F(ContinueDialogTest, TheOfferShowsItsTitleSecondsAndTheDoubledPriceOfASecondContinue) {
    ContinueController::I()->reset();
    const int first = ContinueController::I()->getPrice();
    // Counts one continue as bought without opening an offer, which doubles the price the dialog
    // has to show.
    ContinueController::I()->ntf_continue_bought_from_normal_menu();
    open();
    const std::vector<std::string> texts = textsUnder(guiRoot());
    const std::string price = UtilityController::I()->intToString(2 * first, true);
    for (const std::string& text : {std::string("CONTINUE?"), std::string("5"), std::string("Cost"), price,
                                    std::string("BUY")})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    // The offer has a price, so the label for a free continue must be absent.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "FREE"), texts.end());
    // Halved by the back key, the label follows.
    modal->hardware_back_button_clicked_game_running();
    const std::vector<std::string> after = textsUnder(guiRoot());
    EXPECT_NE(std::find(after.begin(), after.end(), "2"), after.end());
}

// Reuses the offer's fixture for its controller and its teardown; these tests request the
// countdown directly, without buying.
class CountdownTest : public ContinueDialogTest {
protected:
    // Each digit is a sprite effect, so a change in the number of effects marks the update on
    // which a digit appeared.
    size_t digits() { return SpriteEffectController::I()->getEffects().size(); }
};

TEST_F(CountdownTest, DigitsOnUpdates2And64And126ThenItClosesOn188) {
    modal->request_create(ModalViewMessageController::COUNTDOWN);
    std::vector<int> digitAt;
    int closedAt = 0;
    // Counts from 1 because, unlike in the offer's tests, only updates made here are counted. The
    // limit of 300 ends the loop if the countdown never closes.
    for (int n = 1; n <= 300 && !closedAt; ++n) {
        const size_t before = digits();
        modal->update();
        if (digits() != before) digitAt.push_back(n);
        if (!modal->modalviewActive()) closedAt = n;
    }
    EXPECT_EQ(digitAt, (std::vector<int>{2, 64, 126}));
    EXPECT_EQ(closedAt, 188);
}

// Untouched, the three digits take 2 + 3 * 62 = 188 updates; with a tap after each it is 2 + 3 * 2
// = 8. No digit is skipped, as the three effects at the end show.
TEST_F(CountdownTest, ATapAfterEachDigitEndsItOnUpdate8) {
    modal->request_create(ModalViewMessageController::COUNTDOWN);
    int closedAt = 0;
    for (int n = 1; n <= 300 && !closedAt; ++n) {
        const size_t before = digits();
        modal->update();
        if (digits() != before) {
            EXPECT_TRUE(modal->hardware_back_button_clicked_game_running());
        }
        if (!modal->modalviewActive()) closedAt = n;
    }
    EXPECT_EQ(closedAt, 8);
    EXPECT_EQ(digits(), 3u);
}

} // namespace

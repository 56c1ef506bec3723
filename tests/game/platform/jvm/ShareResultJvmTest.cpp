/*
 * Opens the share-result message by its type number, 9, steps the message controller until the
 * panel has arrived, and then taps its buttons. A tap that posts leaves an entry in the activity's
 * record; the answer is then given by calling the social service's success or failure method. The
 * message type now showing tells the outcome: 7 when offline, 5 after a paid success, 6 after a
 * failure, and still 9 when the answer does not concern this message.
 */
#include "game/services/MpModalMessage_shareTournamentResult.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Globals.h"
#include "game/level/ParticleController2.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/run/PointsController.h"
#include "game/services/FacebookController.h"
#include "game/services/FlurryController.h"
#include "game/services/MpSharemenu_sharePanel.h"
#include "game/shop/IngameValutaController.h"
#include "libs/GuiSystem2/VXButton.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "tests/game/platform/jvm/JavaTestVM.h"
#include "tests/game/platform/jvm/StandInActivity.h"
#include "tests/game/run/RunFixture.h"

// The share-result message, requested directly (no flow of the game asks for it), on the in-game GUI
// of a drawn 320 x 480 frame, posting through the stand-in activity.
namespace {

using Lines = std::vector<std::string>;

class ShareResultJvmTest : public RunFixture {
protected:
    void SetUp() override {
        // Set before the base class prepares the run, so that the choice is already in place
        // there.
        drawing = true;
        RunFixture::SetUp();
        activity.reset();
        JavaTestVM::takeOutput();
        // A five-digit score, so that the grouping of thousands shows in the posted text.
        PointsController::I()->set(12345);
    }
    void TearDown() override {
        delete ModalViewMessageController::existing();
        delete FacebookController::existing();
        delete IngameValutaController::existing();
        delete FlurryController::existing();
        RunFixture::TearDown();
        EXPECT_EQ(JavaTestVM::takeOutput(), "");
    }

    static ModalViewMessageController* modal() { return ModalViewMessageController::I(); }
    // Requests the message and returns it in its own type. The checks here do not stop the test,
    // so null can come back and each caller has to assert on the pointer before using it.
    static MpModalMessage_shareTournamentResult* open() {
        modal()->request_create(9);
        EXPECT_EQ(modal()->getActiveType(), 9);
        auto* message = dynamic_cast<MpModalMessage_shareTournamentResult*>(modal()->getCurrentMessage());
        EXPECT_NE(message, nullptr);
        return message;
    }
    static void click(GUIControl* button) {
        GUIControl::EventData data;
        data.sender = button;
        button->InvokeEvent(&button->Click, &data);
    }
    // Steps the message controller alone, with no other part of the game moving; the slide-in is
    // counted in these steps.
    static void updates(int n) {
        for (int i = 0; i < n; ++i) modal()->update();
    }
    static int stars() { return IngameValutaController::I()->getTotal(); }
    // The Java calls recorded, without the online questions.
    Lines posts() {
        // Entries are kept whole, with their arguments, because the tests search the posted text.
        Lines calls;
        for (const std::string& call : activity.takeCalls())
            if (call.rfind("post", 0) == 0) calls.push_back(call);
        return calls;
    }

    StandInActivity activity;
};

// The slide takes ten updates: after nine the buttons are still off, after the tenth they are on
// and the panel stands at half the screen's width. Vertical positions grow upwards, so the close
// button starts above the screen's height and comes down to it. Tests that tap a button must run
// the ten updates first.
TEST_F(ShareResultJvmTest, ThePanelSlidesInAndItsButtonsWakeWhenItArrives) {
    MpModalMessage_shareTournamentResult* share = open();
    ASSERT_NE(share, nullptr);
    GUIControl* panel = share->getSharePanel()->getHolder();
    EXPECT_LT(panel->Position().x, 0.f) << "beyond the left edge";
    EXPECT_FALSE(share->getSharePanel()->getFacebookButton()->Enabled);
    EXPECT_GT(share->getShareCloseButton()->Position().y, Globals::I()->getScreenHeight()) << "above the top edge";
    EXPECT_EQ(ParticleController2::I()->getSystems().size(), 1u) << "the high-score sparkle";
    updates(9);
    EXPECT_FALSE(share->getSharePanel()->getTwitterButton()->Enabled);
    updates(1);
    EXPECT_TRUE(share->getSharePanel()->getTwitterButton()->Enabled);
    EXPECT_FLOAT_EQ(panel->Position().x, 0.5f * Globals::I()->getScreenWidth());
    EXPECT_FLOAT_EQ(share->getShareCloseButton()->Position().y, Globals::I()->getScreenHeight());
}

TEST_F(ShareResultJvmTest, OfflineEveryPostButtonGivesTheNeedInternetMessage) {
    activity.setOnline(false);
    // The message is opened anew for each button, because the first tap replaces it with message
    // 7; the share and panel pointers are fetched again and not carried over.
    for (bool facebook : {true, false}) {
        MpModalMessage_shareTournamentResult* share = open();
        ASSERT_NE(share, nullptr);
        updates(10);
        MpSharemenu_sharePanel* panel = share->getSharePanel();
        click(facebook ? panel->getFacebookButton() : panel->getTwitterButton());
        EXPECT_EQ(modal()->getActiveType(), 7) << facebook;
        EXPECT_TRUE(posts().empty()) << facebook;
    }
    EXPECT_EQ(stars(), 0);
}

TEST_F(ShareResultJvmTest, ASucceededFacebookPostSavesTheDiplomaPaysOnceAndGivesMessage5) {
    MpModalMessage_shareTournamentResult* share = open();
    ASSERT_NE(share, nullptr);
    updates(10);
    click(share->getSharePanel()->getFacebookButton());
    EXPECT_FALSE(share->getSharePanel()->getFacebookButton()->Enabled);
    // The record can be read only once, so the list is kept for the three checks on it.
    const Lines sent = posts();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rfind("postOnFacebook(", 0), 0u);
    // 12345 points appear in the text with a dot between the thousands.
    EXPECT_NE(sent[0].find("12.345"), std::string::npos);

    eng::Image diploma;
    // The picture is read before any answer is given: saving it belongs to the tap, not to the
    // success. Its size is that of the drawn frame.
    ASSERT_TRUE(diploma.loadPng(eng::Files::get()->readAll(eng::Files::get()->writablePath() + "/share_diplom.png")));
    EXPECT_EQ(diploma.width(), 320);
    EXPECT_EQ(diploma.height(), 480);

    FacebookController::Instance()->PostScoresSucced();
    EXPECT_EQ(stars(), 100);
    EXPECT_EQ(modal()->getActiveType(), 5);
    // The first success settled the post, so the second leaves the wallet at 100.
    FacebookController::Instance()->PostScoresSucced();
    EXPECT_EQ(stars(), 100) << "paid once";
    EXPECT_FALSE(log.contains("WARNING")) << "every sprite and text is there";
}

// The tap did send a post, so the empty wallet is due to the failure and not to a post that never
// left.
TEST_F(ShareResultJvmTest, AFailedPostGivesMessage6AndPaysNothing) {
    MpModalMessage_shareTournamentResult* share = open();
    ASSERT_NE(share, nullptr);
    updates(10);
    click(share->getSharePanel()->getTwitterButton());
    const Lines sent = posts();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rfind("postOnTwitter(", 0), 0u);
    FacebookController::Instance()->PostScoresFailed();
    EXPECT_EQ(modal()->getActiveType(), 6);
    EXPECT_EQ(stars(), 0);
}

// The Everyplay button changes the channel without starting a post whose success is rewarded here.
// The success must then leave message 9 showing and the wallet empty, as it would for a post begun
// elsewhere in the game.
TEST_F(ShareResultJvmTest, ASuccessOfAPostNotStartedHerePaysNothing) {
    MpModalMessage_shareTournamentResult* share = open();
    ASSERT_NE(share, nullptr);
    updates(10);
    click(share->getSharePanel()->getEveryplayButton());
    EXPECT_EQ(share->getChannel(), MpModalMessage_shareTournamentResult::EVERYPLAY);
    FacebookController::Instance()->PostScoresSucced();
    EXPECT_EQ(modal()->getActiveType(), 9);
    EXPECT_EQ(stars(), 0);
}

} // namespace

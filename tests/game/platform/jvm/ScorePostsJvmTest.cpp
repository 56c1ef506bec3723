/*
 * Presses the post buttons of the score panel and then plays the answers of the social service by
 * calling its success and failure methods directly. A press marks its post as pending, and a
 * success settles all pending marks with a single reward, while a failure leaves them. Wallet,
 * message type, sounds and button states are read after each answer.
 */
#include "game/menus/MenuScoreInfoPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/menus/ModalViewMessageController.h"
#include "game/run/PointsController.h"
#include "game/services/FacebookController.h"
#include "game/services/FlurryController.h"
#include "game/shop/IngameValutaController.h"
#include "libs/GuiSystem2/VXButton.h"
#include "tests/game/menus/ScoreSounds.h"
#include "tests/game/platform/jvm/JavaTestVM.h"
#include "tests/game/platform/jvm/StandInActivity.h"
#include "tests/game/run/RunFixture.h"

// The score page's post buttons, posting through the stand-in activity.
namespace {

using Lines = std::vector<std::string>;

class ScorePostsJvmTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        activity.reset();
        JavaTestVM::takeOutput();
        delete SoundDef::existing();
        sounds = new SoundCueProbe();
        cues = NewSoundCues(sounds);
        PointsController::I()->set(4321);
        panel = std::make_unique<MenuScoreInfoPanel>();
        panel->activate();
    }
    // The panel is destroyed before the controllers and the sound probe, so nothing it uses is
    // gone while it still exists. The VM's output is read at the very end to include warnings from
    // this cleanup.
    void TearDown() override {
        panel.reset();
        delete ModalViewMessageController::existing();
        delete FacebookController::existing();
        delete IngameValutaController::existing();
        delete FlurryController::existing();
        delete sounds;
        RunFixture::TearDown();
        EXPECT_EQ(JavaTestVM::takeOutput(), "");
    }
    static void click(GUIControl* button) {
        GUIControl::EventData data;
        button->InvokeEvent(&button->Click, &data);
    }
    static int stars() { return IngameValutaController::I()->getTotal(); }
    static int shownType() { return ModalViewMessageController::I()->getActiveType(); }
    // Reduces the record to the names of the post calls: "postOnTwitter(812 m!)" becomes
    // "postOnTwitter", and an online question is left out. Reading empties the record, so a second
    // call returns only newer posts.
    Lines posts() {
        Lines calls;
        for (const std::string& call : activity.takeCalls())
            if (call.rfind("post", 0) == 0) calls.push_back(call.substr(0, call.find('(')));
        return calls;
    }
    static FacebookController* social() { return FacebookController::Instance(); }

    StandInActivity activity;
    SoundCueProbe* sounds = nullptr;
    NewSoundCues cues;
    std::unique_ptr<MenuScoreInfoPanel> panel;
};

// Two posts are pending but the success pays 100 in total, the same as for one post: the reward
// belongs to the success and not to each post.
TEST_F(ScorePostsJvmTest, OneSuccessPaysEveryPendingPostOnceAndDisablesBoth) {
    click(panel->getFacebookButton());
    click(panel->getTwitterButton());
    EXPECT_EQ(posts(), (Lines{"postOnFacebook", "postOnTwitter"}));
    EXPECT_TRUE(panel->isFacebookPending());
    EXPECT_TRUE(panel->isTwitterPending());
    // Discards the sounds of the two presses, so that the next read holds only the reward's.
    cues.take();

    social()->PostScoresSucced();
    EXPECT_EQ(stars(), 100);
    EXPECT_EQ(shownType(), ModalViewMessageController::SHARE_POST_SUCCESS);
    EXPECT_EQ(cues.take(), std::vector<SOUND_ID>{kSoundMoreStars});
    EXPECT_FALSE(panel->getFacebookButton()->Enabled.Get());
    EXPECT_FALSE(panel->getTwitterButton()->Enabled.Get());
    // No mark is pending any more, so the repeated success finds nothing to pay for.
    social()->PostScoresSucced();
    EXPECT_EQ(stars(), 100) << "paid once";

    // Rewarded, the buttons stay off on this panel.
    panel->deActivate();
    panel->activate();
    EXPECT_FALSE(panel->getFacebookButton()->Enabled.Get());
    EXPECT_FALSE(panel->getTwitterButton()->Enabled.Get());
    EXPECT_TRUE(panel->getShopButton()->Enabled.Get());
}

// The mark outlives the failure, so the success that follows pays without another press. Only the
// button whose post was rewarded goes off.
TEST_F(ScorePostsJvmTest, AFailureKeepsTheMarkSoALaterSuccessStillPays) {
    click(panel->getTwitterButton());
    social()->PostScoresFailed();
    EXPECT_EQ(shownType(), ModalViewMessageController::SHARE_POST_FAILED);
    EXPECT_EQ(stars(), 0);
    EXPECT_TRUE(panel->isTwitterPending());
    EXPECT_TRUE(panel->getFacebookButton()->Enabled.Get());
    social()->PostScoresSucced();
    EXPECT_EQ(stars(), 100);
    EXPECT_FALSE(panel->getTwitterButton()->Enabled.Get());
    EXPECT_TRUE(panel->getFacebookButton()->Enabled.Get()) << "not posted, still offered";
}

TEST_F(ScorePostsJvmTest, OfflineNothingIsSent) {
    activity.setOnline(false);
    click(panel->getFacebookButton());
    EXPECT_EQ(shownType(), ModalViewMessageController::YOU_NEED_INTERNET);
    EXPECT_TRUE(posts().empty());
    // A mark set without a post would let a later success pay for something never sent.
    EXPECT_FALSE(panel->isFacebookPending());
}

} // namespace

#include "game/core/GlobalEventController.h"

#include <gtest/gtest.h>
#include <vector>

#include "game/core/Globals.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidUtility.h"
#include "game/shop/StoreManager.h"
#include "libs/GuiSystem2/Delegate.h"
#include "tests/game/core/PauseSourceProbes.h"

namespace {

// What each event fired, in order.
struct Recorder {
    std::vector<bool> paused, adFailed, adBegan, dialog;
    void onPaused(bool v) { paused.push_back(v); }
    void onAdFailed(bool v) { adFailed.push_back(v); }
    void onAdBegan(bool v) { adBegan.push_back(v); }
    void onDialog(bool v) { dialog.push_back(v); }
};

class GlobalEventControllerTest : public ::testing::Test {
protected:
    void SetUp() override { subscribe(); }
    void TearDown() override {
        delete StoreManager::existing();
        delete AndroidCommunication::existing();
        delete AndroidUtility::existing();
        delete Globals::I();
    }

    void subscribe() {
        events = GlobalEventController::I();
        events->gameLogicPausedEvent += event_handler(&rec, &Recorder::onPaused);
        events->adFailedToShowEvent += event_handler(&rec, &Recorder::onAdFailed);
        events->gameoverAdBeganEvent += event_handler(&rec, &Recorder::onAdBegan);
        events->dialogAnsweredEvent += event_handler(&rec, &Recorder::onDialog);
    }

    // One frame with the given pause sources.
    void frame(MenuLogicController::STATE menu, bool modal) {
        sources.menu->set(menu);
        sources.modal->show(modal);
        events->update();
    }

    PauseSources sources;
    Recorder rec;
    GlobalEventController* events = nullptr;
};

const auto GAME = MenuLogicController::GAME;
const auto PAUSED = MenuLogicController::GAME_PAUSED;

TEST_F(GlobalEventControllerTest, NoticesFireOnTheNextUpdateOnlyOnce) {
    events->ntf_adService_failed_to_show();
    events->ntf_adService_begin_show_gameover_ad();
    events->ntf_native_message_box_dismissed(true);
    EXPECT_TRUE(rec.adFailed.empty() && rec.adBegan.empty() && rec.dialog.empty());

    events->update();
    EXPECT_EQ(rec.adFailed, std::vector<bool>{true});
    EXPECT_EQ(rec.adBegan, std::vector<bool>{true});
    EXPECT_EQ(rec.dialog, std::vector<bool>{true});

    events->update();
    EXPECT_EQ(rec.adFailed.size() + rec.adBegan.size() + rec.dialog.size(), 3u);
}

TEST_F(GlobalEventControllerTest, TwoDialogAnswersBeforeAFrameFireOnceWithTheSecond) {
    events->ntf_native_message_box_dismissed(true);
    events->ntf_native_message_box_dismissed(false);
    events->update();
    events->update();
    EXPECT_EQ(rec.dialog, std::vector<bool>{false});
}

TEST_F(GlobalEventControllerTest, WithoutTheCharacterOnlyDialogAndAdEventsFire) {
    frame(PAUSED, false);
    frame(GAME, true);
    events->ntf_native_message_box_dismissed(true);
    events->ntf_adService_begin_show_gameover_ad();
    frame(MenuLogicController::GAMEOVER, false);
    frame(GAME, false);
    EXPECT_TRUE(rec.paused.empty());
    EXPECT_EQ(rec.dialog, std::vector<bool>{true});
    EXPECT_EQ(rec.adBegan, std::vector<bool>{true});
}

// The first frame with the character fires whatever the sources say.
TEST_F(GlobalEventControllerTest, TheFirstFrameWithTheCharacterAlwaysFires) {
    struct Case {
        MenuLogicController::STATE menu;
        bool modal;
        bool fired;
    };
    const Case cases[] = {
        {GAME, false, false},  {PAUSED, false, true}, {MenuLogicController::LOAD, false, true},
        {GAME, true, true},    {PAUSED, true, true},  {MenuLogicController::INIT, false, false},
    };
    for (const Case& c : cases) {
        delete GlobalEventController::existing();
        rec = Recorder();
        subscribe();
        frame(c.menu, c.modal); // before the character: nothing
        events->ntf_tovik_exist(true);
        frame(c.menu, c.modal);
        frame(c.menu, c.modal); // no change: nothing more
        EXPECT_EQ(rec.paused, std::vector<bool>{c.fired}) << c.menu << " modal " << c.modal;
    }
}

// Every change of either source fires, even when the combined value stays the same.
TEST_F(GlobalEventControllerTest, EachChangeOfEitherSourceFiresTheCombinedValue) {
    events->ntf_tovik_exist(true);
    frame(GAME, false);   // first sight: false
    frame(PAUSED, false); // paused: true
    frame(PAUSED, true);  // a modal opens while paused: true again
    frame(GAME, true);    // menu resumes under the modal: still true
    frame(GAME, true);    // nothing changed
    frame(GAME, false);   // modal closes: false
    EXPECT_EQ(rec.paused, (std::vector<bool>{false, true, true, true, false}));
}

// The last seen values survive the character, so a rebuilt one fires only on a real change.
TEST_F(GlobalEventControllerTest, ARebuiltCharacterFiresOnlyOnARealChange) {
    events->ntf_tovik_exist(true);
    frame(PAUSED, false);
    events->ntf_tovik_exist(false);
    frame(GAME, false); // unseen while gone
    frame(PAUSED, false);
    events->ntf_tovik_exist(true);
    frame(PAUSED, false);
    EXPECT_EQ(rec.paused, std::vector<bool>{true});
    frame(GAME, false);
    EXPECT_EQ(rec.paused, (std::vector<bool>{true, false}));
}

// The tutorial's shop prompt freezes the run through the session's pause query.
TEST_F(GlobalEventControllerTest, TheTutorialPromptPausesWhileTheTutorialRuns) {
    SessionController* session = SessionController::I(); // starts in the tutorial
    events->ntf_tovik_exist(true);
    frame(GAME, false);
    sources.tutorial->setPaused(true);
    frame(GAME, false);
    session->setTutorialActive(false); // the prompt stays up but no longer counts
    frame(GAME, false);
    EXPECT_EQ(rec.paused, (std::vector<bool>{false, true, false}));
}

// A subscriber that raises the same notice again gets it on the next frame, not never.
TEST_F(GlobalEventControllerTest, ANoticeRaisedWhileItsEventFiresIsKeptForTheNextFrame) {
    struct Again {
        GlobalEventController* events;
        int calls = 0;
        void on(bool) {
            if (++calls == 1) events->ntf_adService_begin_show_gameover_ad();
        }
    } again{events};
    events->gameoverAdBeganEvent += event_handler(&again, &Again::on);
    events->ntf_adService_begin_show_gameover_ad();
    events->update();
    events->update();
    events->update();
    EXPECT_EQ(again.calls, 2);
}

} // namespace

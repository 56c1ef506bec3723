/*
 * Checks, with no Java VM present, how page visits become granted likes and follows, how score
 * texts are built, how posting results reach their events and how the weighted selector draws. The
 * fixture creates the bridge and the controller, hooks a recorder to the two grant events and
 * deletes the singletons after each test. Outgoing calls are seen only as log lines. Random draws
 * are pinned through sys::Random::override48, which stays in force until it is reset with nullptr.
 */
#include "game/services/FacebookController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidUtility.h"
#include "game/services/ProbabilitySelector.h"
#include "libs/GuiSystem2/Delegate.h"
#include "runtime/engine/Store.h"
#include "runtime/system/Random.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Lines = std::vector<std::string>;

// Keeps the grants in the order they fire, so a single comparison checks both their kind and their
// number. The event handlers hold its address, so it has to live as long as the controller that
// fires them.
struct Granted {
    Lines lines;
    void like(FacebookController*) { lines.push_back("like"); }
    void follow(FacebookController*) { lines.push_back("follow"); }
};

class FacebookControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const LogCapture quiet;
        AndroidCommunication::I();
        fb = FacebookController::Instance();
        fb->LikeGranted += event_handler(&granted, &Granted::like);
        fb->FollowGranted += event_handler(&granted, &Granted::follow);
    }
    void TearDown() override {
        // The score test leaves its last override in place and relies on this reset.
        sys::Random::override48(nullptr);
        // The controller is looked up rather than deleted through fb, because a test may already
        // have deleted and rebuilt it, which leaves fb dangling.
        delete FacebookController::existing();
        delete AndroidCommunication::existing();
        delete AndroidUtility::existing();
        delete UtilityController::existing();
        EngineFixture::TearDown();
    }

    // The pages opened in the browser while the log was captured: Java is absent, so the bridge
    // logs the call it skips.
    static int pagesOpened(const LogCapture& log) {
        // Each comparison adds 0 or 1, and only a text equal to the whole line counts.
        int n = 0;
        for (const std::string& text : log.texts()) n += text == "No Java VM present: invokeBrowser is skipped";
        return n;
    }
    // The key is the prefix joined to the flag's name, as in FaceBookControllerLiked, and a
    // missing entry reads as false.
    static bool stored(const char* name) { return eng::Store::get()->getBool(std::string("FaceBookController") + name, false); }

    FacebookController* fb = nullptr;
    Granted granted;
};

TEST_F(FacebookControllerTest, ALikeIsGrantedOnReturnStoredAndNotAskedAgain) {
    const LogCapture log;
    fb->AppGotFocus();
    EXPECT_TRUE(granted.lines.empty()) << "nothing pending, nothing granted";

    fb->Like();
    EXPECT_EQ(pagesOpened(log), 1);
    EXPECT_FALSE(fb->Liked);
    // The first return of focus uses up the pending request, so the second must not grant again:
    // the list holds exactly one like.
    fb->AppGotFocus();
    fb->AppGotFocus();
    EXPECT_EQ(granted.lines, Lines{"like"});
    EXPECT_TRUE(fb->Liked);
    EXPECT_TRUE(stored("Liked"));
    EXPECT_FALSE(stored("Liked_twitter"));

    fb->Like();
    EXPECT_EQ(pagesOpened(log), 1) << "a second like opens nothing";
    EXPECT_FALSE(fb->isLikePending());

    // Deleting the singleton plays the part of a restart: the next Instance() builds a controller
    // whose Liked can only come from the store. From here on fb must not be used.
    delete FacebookController::existing();
    EXPECT_TRUE(FacebookController::Instance()->Liked) << "loaded at the next launch";
    EXPECT_FALSE(FacebookController::Instance()->Following);
}

TEST_F(FacebookControllerTest, OpeningTheOtherPageDropsThePendingRequest) {
    const LogCapture log;
    fb->Like();
    fb->Like_twitter();
    EXPECT_EQ(pagesOpened(log), 2);
    fb->AppGotFocus();
    EXPECT_EQ(granted.lines, Lines{"follow"});
    EXPECT_FALSE(fb->Liked);
    EXPECT_TRUE(fb->Following);
    // Following is kept under the name Liked_twitter, apart from Liked.
    EXPECT_TRUE(stored("Liked_twitter"));
    EXPECT_FALSE(stored("Liked"));
}

TEST_F(FacebookControllerTest, TheScoreTakesThePlaceOfTheMarkWithDotsBetweenThousands) {
    const LogCapture log;
    struct Case {
        int score;
        const char* text;
    };
    const Case cases[] = {{0, "0"},           {999, "999"},         {1000, "1.000"},
                          {12345, "12.345"},  {100000, "100.000"}, {1234567, "1.234.567"}};
    // Draws below half pick the first template in text order, the others the second.
    const std::string link = GameServiceManager::FacebookPostLink;
    const std::string tlink = GameServiceManager::TwitterPostLink;
    for (const Case& c : cases) {
        const std::string n = c.text;
        sys::Random::override48([] { return 0L; });
        EXPECT_EQ(fb->GetScoreString(c.score, true), "I just got " + n + " Hi-score escaping Pelinora in Brindlemoor! " +
                                                         link + " I would challenge you to beat me, but I doubt you ever could.");
        EXPECT_EQ(fb->GetScoreString(c.score, false),
                  "Hey Guys, I scored " + n + " in #Brindlemoor before being caught again by Pelinora...can you beat that? " + tlink);
        sys::Random::override48([] { return (1L << 31) - 1; });
        EXPECT_EQ(fb->GetScoreString(c.score, true),
                  "Pelinora tried to catch me in Brindlemoor and I got " + n +
                      " Hi-score! Think you can beat me or does a little girl scare you? " + link);
        EXPECT_EQ(fb->GetScoreString(c.score, false),
                  "Woohoo I scored " + n + " while escaping Pelinora in #Brindlemoor. Try beating that " + tlink);
    }
}

TEST_F(FacebookControllerTest, PostsHandTheTextToJavaAndResultsFireTheirEvents) {
    const LogCapture log;
    int succeeded = 0, failed = 0;
    struct Counter {
        int* n;
        void hit(FacebookController*) { ++*n; }
    } ok{&succeeded}, bad{&failed};
    fb->PostSucceeded += event_handler(&ok, &Counter::hit);
    fb->PostFailed += event_handler(&bad, &Counter::hit);
    fb->PostScores(12345, true);
    fb->TweetScores(12345);
    EXPECT_TRUE(log.contains("No Java VM present: postOnFacebook is skipped"));
    EXPECT_TRUE(log.contains("No Java VM present: postOnTwitter is skipped"));
    EXPECT_EQ(succeeded + failed, 0) << "a post changes nothing until Java answers";
    fb->PostScoresSucced();
    // Nothing here starts a posting, so the flag is set as one under way would have it.
    fb->IsCommunicating.GetValue() = true;
    fb->PostOnTwitterCompleted(0);
    EXPECT_FALSE(fb->IsCommunicating) << "a completed microblog post ends the posting";
    fb->IsCommunicating.GetValue() = true;
    fb->PostOnTwitterFailed(0);
    EXPECT_FALSE(fb->IsCommunicating) << "so does a failed one";
    fb->PostScoresFailed();
    // PostScoresSucced and PostOnTwitterCompleted add one success each, which makes 2; of the two
    // failure calls only PostScoresFailed counts.
    EXPECT_EQ(succeeded, 2);
    EXPECT_EQ(failed, 1) << "a failed microblog post fires no failure of its own";
}

TEST(ProbabilitySelectorTest, EmptyGivesNothingOneNeedsNoDrawTwoPickInTextOrder) {
    ProbabilitySelector<std::string> selector;
    int draws = 0;
    long next = 0;
    // The lambda refers to draws and next, so the loop below steers each draw by writing next. A
    // plain TEST has no TearDown, so the override is cleared at the end, before these locals go
    // away.
    sys::Random::override48([&] {
        ++draws;
        return next;
    });
    EXPECT_EQ(selector.Get(), "");
    selector.Add("only", 3.0);
    EXPECT_EQ(selector.Get(), "only");
    EXPECT_EQ(draws, 0);

    // "b" weighs 1 and "a" 3: "a" comes first in text order and covers [0, 3) of [0, 4). The draw
    // is single precision: the largest one rounds up to the total itself, which no running sum
    // exceeds, and falls to the last entry.
    ProbabilitySelector<std::string> two;
    two.Add("b", 1.0);
    two.Add("a", 1.0);
    // Adding a key again replaces its weight. If the weights were summed, "a" would cover 4 of 5
    // and the draw at three quarters of the range would still pick it.
    two.Add("a", 3.0);
    struct Case {
        long draw;
        const char* picked;
    };
    const long range = 1L << 31;
    // 1610612480 scales to just under 3 and picks "a"; 1610612736 scales to exactly 3, which is
    // outside [0, 3), and picks "b".
    const Case cases[] = {{0, "a"}, {range / 4 * 3 - 256, "a"}, {range / 4 * 3, "b"}, {range - 1, "b"}};
    for (const Case& c : cases) {
        next = c.draw;
        EXPECT_EQ(two.Get(), c.picked) << c.draw;
    }
    EXPECT_EQ(draws, 4);
    sys::Random::override48(nullptr);
}

} // namespace

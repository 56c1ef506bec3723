#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "tests/host/Playthrough.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/WindowKeys.h"

namespace {

const char kPrompt[] = "Message";
const char kStore[] = "Test store";
const char kBrowser[] = "Browser";
const char kPost[] = "Post";

// A key pressed in one of the host's boxes.
struct Press {
    const char* box;
    const char* key;
};

// Playthroughs in a window under a display of their own, where the host shows the player what the phone
// would and waits for the answer; the test presses the keys a player would, while the game runs.
class PhoneDialogsWindowTest : public Playthrough {
protected:
    // False when the run failed; each press that found no box is a failure of its own.
    bool playInWindow(const std::string& script, long frames, const std::vector<Press>& presses) {
        VirtualDisplay display(1280, 1100);
        if (!display.ready()) {
            err = display.error();
            return false;
        }
        auto run = std::async(std::launch::async, [&] {
            return play(script, frames, 1000,
                        "--window --audio silent --no-vsync --java-calls " + dir.file("calls.txt"));
        });
        WindowKeys keys;
        EXPECT_TRUE(keys.ready());
        std::string missed;
        for (const Press& p : presses) {
            if (!missed.empty()) break;
            // Each box belongs to the game's window, so that a window manager keeps it over the game.
            EXPECT_EQ(keys.ownerOf(p.box, 300), "Tovik") << p.box;
            if (!keys.press(p.box, p.key, 300)) missed = p.box;
        }
        // A box nobody expected would hold the run for good: the player declines it.
        while (run.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
            for (const char* box : {kPrompt, kStore, kBrowser, kPost})
                if (keys.isOpen(box)) {
                    ADD_FAILURE() << "an unexpected box \"" << box << "\"";
                    keys.press(box, "Escape", 1);
                }
        const bool played = run.get();
        EXPECT_EQ(missed, "") << "no box came: " << err;
        EXPECT_FALSE(keys.isOpen(kPrompt) || keys.isOpen(kStore) || keys.isOpen(kBrowser) || keys.isOpen(kPost))
            << "a box is left";
        return played;
    }
};

// Each tap on the offer's buy box asks through the phone's prompt: a no, then a yes and a cancel in the
// test store, give the countdown back; a yes and a purchase pay the continue, and the run goes on.
TEST_F(PhoneDialogsWindowTest, TheContinueOffersPromptAndTheTestStoreAnswerAsThePlayerChooses) {
    seedPlayer(0);
    ASSERT_TRUE(playInWindow("window-continue-buy.txt", 3100,
                             {{kPrompt, "Escape"}, {kPrompt, "Return"}, {kStore, "Escape"}, {kPrompt, "Return"},
                              {kStore, "Return"}}))
        << err;
    std::vector<std::string> answers;
    for (const std::string& call : javaCalls())
        if (call.rfind("answer ", 0) == 0 || call.rfind("showNativeMessageBox", 0) == 0) answers.push_back(call);
    // The test store gives the pack its price, which the prompt quotes.
    const std::string prompt =
        "showNativeMessageBox(You need 800 more Stars to complete your purchase. Buy 2,500 for $0.99)";
    const std::vector<std::string> expected{
        prompt, "answer nativeNtfDialogBoxNo()",                                           // no
        prompt, "answer nativeNtfDialogBoxYes()", "answer nativeCancelItem(stars_2500)", // yes, cancel
        prompt, "answer nativeNtfDialogBoxYes()", "answer nativeBuyItem(stars_2500)",    // yes, buy
    };
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(storedInt(kStarsKey, -1), 2500 - 800);
    // The run that was continued is still going.
    EXPECT_EQ(storedInt("StatsDIVODUVIV_LIFETIME_NUMGAMES", -1), -1);
    EXPECT_EQ(summary.frames, 3100);
    EXPECT_EQ(summary.scene, "game");
}

// The like and the follow open the browser, which the player leaves again, and are paid on the return; the
// star pack's purchase in the test store ends the store's wait and pays the pack.
TEST_F(PhoneDialogsWindowTest, TheBrowserAndTheTestStoreAnswerTheGetStarsPage) {
    seedPlayer(0);
    ASSERT_TRUE(playInWindow("window-get-stars.txt", 4000,
                             {{kBrowser, "Return"}, {kBrowser, "Return"}, {kStore, "Return"}}))
        << err;
    const std::vector<std::string> calls = javaCalls();
    EXPECT_EQ(count(calls, "ntfAppEnterForeground()"), 2) << "each browser came and went";
    EXPECT_EQ(count(calls, "answer nativeBuyItem(stars_2500)"), 1);
    EXPECT_TRUE(storedBool("FaceBookControllerLiked", false));
    EXPECT_TRUE(storedBool("FaceBookControllerLiked_twitter", false));
    const int runStars = storedInt("StatsDIVODUVIV_SINGLESESSION_MOSTSTARS", -1);
    EXPECT_EQ(storedInt(kStarsKey, -1), runStars + 500 + 500 + 1500);
    // The wait screen is gone: the page's pack button shows again.
    EXPECT_TRUE(shows(4000, Box{470, 605, 560, 665}, spriteColour("GuiAtlas_ingame", "get stars menu/btn_buy")));
}

// The score page's tweet and post each ask the player in the host's box: a tweet the player says is done earns
// its stars, a post the player says failed earns none, and the menu goes on to the next message.
TEST_F(PhoneDialogsWindowTest, TheScorePagesPostsAskThePlayerWhoseAnswerDecidesTheStars) {
    seedPlayer(0);
    ASSERT_TRUE(playInWindow("window-score-posts.txt", 3500, {{kPost, "Return"}, {kPost, "Escape"}})) << err;
    const std::vector<std::string> calls = javaCalls();
    EXPECT_EQ(count(calls, "postOnTwitter("), 1);
    EXPECT_EQ(count(calls, "postOnFacebook("), 1);
    EXPECT_EQ(count(calls, "answer nativeTwitterSucces()"), 1);
    EXPECT_EQ(count(calls, "answer nativeFacebookFailed()"), 1);
    EXPECT_EQ(storedInt(kStarsKey, -1), storedInt("StatsDIVODUVIV_SINGLESESSION_MOSTSTARS", -1) + 100);
    EXPECT_EQ(summary.frames, 3500);
}

} // namespace

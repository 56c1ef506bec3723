/*
 * Follows purchases through StoreManager, from Buy() to the answer given by OnBuy, OnFail or
 * OnCancel. The fixture connects a Journal to the store's four events and to the analytics
 * watcher, and the journal weaves in the skipped Java calls it finds in the log, so a test can
 * compare one ordered list of strings. A test creates a LogCapture, passes it to watch(), acts,
 * and detaches the journal before that capture is destroyed. The store keeps a list of running
 * purchases, and an answer counts only if it matches one of them.
 */
#include "game/shop/StoreManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidUtility.h"
#include "game/platform/GameServiceManager.h"
#include "game/services/FlurryController.h"
#include "libs/GuiSystem2/Delegate.h"
#include "tests/support/LogCapture.h"

// The store's events, the analytics and the calls out to Java in one list, in the order they
// happened. This program has no Java VM: the bridge logs each call it skips, which stands for Java.
namespace {

using Lines = std::vector<std::string>;

struct Journal {
    Lines lines;
    // Borrowed from the running test, and null while no log is watched.
    const LogCapture* log = nullptr;
    // Index of the first log text not looked at yet, so that a Java call enters the journal once.
    size_t logSeen = 0;

    // The skipped Java calls logged since the last entry go first.
    void add(const std::string& line) {
        static const std::string head = "No Java VM present: ";
        if (log) {
            const std::vector<std::string> texts = log->texts();
            for (; logSeen < texts.size(); ++logSeen)
                if (texts[logSeen].rfind(head, 0) == 0) lines.push_back("java " + texts[logSeen].substr(head.size()));
        }
        lines.push_back(line);
    }
    void started(StoreManager*) { add("BuyStarted"); }
    void bought(std::string id) { add("ItemBought " + id); }
    void failed(std::string id) { add("ItemFailed " + id); }
    void connectionFailed(StoreManager*) { add("ConnectionFailed"); }
};

class StoreManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const LogCapture quiet;
        // The watcher holds this fixture's address, so TearDown() has to unset it before the
        // fixture is gone.
        GameServiceManager::setAnalyticsWatcher(
            [this](const GameServiceManager::AnalyticsEvent& e) { journal.add("analytics " + e.key + " " + e.value); });
        store = StoreManager::Instance();
        store->BuyStarted += event_handler(&journal, &Journal::started);
        store->ItemBought += event_handler(&journal, &Journal::bought);
        store->ItemFailed += event_handler(&journal, &Journal::failed);
        store->ConnectionFailed += event_handler(&journal, &Journal::connectionFailed);
    }
    void TearDown() override {
        GameServiceManager::setAnalyticsWatcher(nullptr);
        // The store's handlers point into the journal, a member that outlives this delete.
        delete StoreManager::existing();
        delete FlurryController::existing();
        delete AndroidCommunication::existing();
        delete AndroidUtility::existing();
        delete UtilityController::existing();
    }

    // Starts the journal over, watching the log from now on.
    void watch(const LogCapture& log) {
        journal.lines.clear();
        journal.log = &log;
        // Texts already in the capture are skipped, so calls made before watch() do not show up as
        // new entries.
        journal.logSeen = log.texts().size();
    }

    Journal journal;
    StoreManager* store = nullptr;
};

TEST_F(StoreManagerTest, BuyAnnouncesThenAsksTheStoreThenReportsTheStart) {
    const LogCapture log;
    watch(log);
    store->Buy("");
    EXPECT_TRUE(journal.lines.empty());
    // The journal picks up Java calls only when something else is added, so an empty journal alone
    // would not prove that Java was left out; the log is checked as well.
    EXPECT_TRUE(log.lines().empty()) << "an empty id calls nothing";

    store->Buy("stars_2500");
    store->Buy("stars_10000");
    // This closing entry makes add() read the rest of the log, so a Java call made after the last
    // analytics report would show up before "end".
    journal.add("end");
    EXPECT_EQ(journal.lines, (Lines{"BuyStarted", "java invokeBuy is skipped", "analytics BEGIN stars_2500",
                                    "analytics OVERVIEW BEGIN", "BuyStarted", "java invokeBuy is skipped",
                                    "analytics BEGIN stars_10000", "analytics OVERVIEW BEGIN", "end"}));
    // The pending product is just the latest one asked for, while the running list keeps both
    // purchases in the order of their Buy() calls.
    EXPECT_EQ(store->getPendingProduct(), "stars_10000");
    EXPECT_EQ(store->getRunningPurchases(), (Lines{"stars_2500", "stars_10000"})) << "the first is not lost";
    // The capture ends with this test body, but the journal lives on through TearDown() and must
    // not keep a pointer to it.
    journal.log = nullptr;
}

TEST_F(StoreManagerTest, AnswersFireTheirEventsAroundTheAnalyticsReports) {
    struct Case {
        const char* answer;
        std::function<void(StoreManager&)> call;
        Lines lines;
    };
    // The order differs by answer: a success or a cancel fires the item's event before the
    // reports, while a failure is reported first, then fires ItemFailed, and ends with a retry
    // report and ConnectionFailed.
    const Case cases[] = {
        {"bought", [](StoreManager& s) { s.OnBuy({"stars_2500", false}); },
         {"ItemBought stars_2500", "analytics SUCCESS stars_2500", "analytics OVERVIEW SUCCESS",
          "analytics BEGIN_PORT NOT SET"}},
        {"failed", [](StoreManager& s) { s.OnFail("stars_2500"); },
         {"analytics FAILED stars_2500", "analytics OVERVIEW FAILED", "ItemFailed stars_2500",
          "analytics RETRY stars_2500", "ConnectionFailed"}},
        {"cancelled", [](StoreManager& s) { s.OnCancel("stars_2500"); },
         {"ItemFailed stars_2500", "analytics CANCEL stars_2500", "analytics OVERVIEW CANCEL"}},
    };
    for (const Case& c : cases) {
        const LogCapture log;
        store->Buy("stars_2500");
        // Watching starts after Buy(), since the purchase must be running for the answer to count
        // but its own entries do not belong in the expected list.
        watch(log);
        c.call(*store);
        EXPECT_EQ(journal.lines, c.lines) << c.answer;
        EXPECT_TRUE(store->getRunningPurchases().empty()) << c.answer;
        // The next round's Buy() adds to the journal before watch() is called again, and by then
        // this capture is gone.
        journal.log = nullptr;
    }
}

// Each purchase is answered once, for its own product; every other answer is refused with a
// warning that names its id, and fires and reports nothing.
TEST_F(StoreManagerTest, OnlyAnAnswerToARunningPurchaseOfItsProductIsAccepted) {
    struct Answer {
        char kind; // b bought, f failed, c cancelled
        const char* id;
        bool accepted;
    };
    struct Case {
        const char* name;
        Lines bought;
        std::vector<Answer> answers;
        Lines stillRunning;
    };
    // Purchases are tracked one by one, not by id: after two of stars_2500, a success uses up the
    // first and a cancel the second, and a third answer finds none left. Two different products
    // may be answered in either order.
    const Case cases[] = {
        {"a repeated answer", {"stars_2500"}, {{'b', "stars_2500", true}, {'b', "stars_2500", false}}, {}},
        {"an answer after a failure", {"stars_2500"}, {{'f', "stars_2500", true}, {'b', "stars_2500", false}}, {}},
        {"another id", {"stars_2500"}, {{'b', "stars_10000", false}, {'c', "stars_10000", false}, {'b', "stars_2500", true}}, {}},
        {"an empty id", {"stars_2500"}, {{'b', "", false}, {'f', "", false}, {'c', "", false}}, {"stars_2500"}},
        {"before any Buy", {}, {{'b', "stars_2500", false}, {'f', "stars_2500", false}, {'c', "stars_2500", false}}, {}},
        {"two purchases of one id", {"stars_2500", "stars_2500"},
         {{'b', "stars_2500", true}, {'c', "stars_2500", true}, {'b', "stars_2500", false}}, {}},
        {"two products answered out of order", {"stars_2500", "stars_10000"},
         {{'b', "stars_10000", true}, {'b', "stars_2500", true}, {'b', "stars_10000", false}}, {}},
    };
    const char* const names[] = {"OnBuy", "OnFail", "OnCancel"};
    for (const Case& c : cases) {
        for (const std::string& id : c.bought) {
            const LogCapture quiet;
            store->Buy(id);
        }
        for (const Answer& a : c.answers) {
            const LogCapture log;
            watch(log);
            // The index picks both the call and the name expected in the warning.
            const int which = a.kind == 'b' ? 0 : a.kind == 'f' ? 1 : 2;
            if (which == 0) store->OnBuy({a.id, true});
            if (which == 1) store->OnFail(a.id);
            if (which == 2) store->OnCancel(a.id);
            const std::string warning =
                std::string(names[which]) + " refused for \"" + a.id + "\": no purchase of it is running";
            // The two checks work as a pair: an accepted answer leaves entries and no warning, a
            // refused one leaves the warning and no entries.
            EXPECT_EQ(log.contains(warning), !a.accepted) << c.name << " " << names[which] << " " << a.id;
            EXPECT_EQ(journal.lines.empty(), !a.accepted) << c.name << " " << names[which] << " " << a.id;
            journal.log = nullptr;
        }
        EXPECT_EQ(store->getRunningPurchases(), c.stillRunning) << c.name;
        // A case may leave a purchase running, as the one with the empty id does, so the next gets
        // a new store. SetUp() then connects the journal again, because the old connections went
        // with the old store.
        delete StoreManager::existing();
        SetUp();
    }
}

TEST_F(StoreManagerTest, WithoutJavaThePriceIsEmptyAndTheStoreCountsAsOnline) {
    const LogCapture log;
    // No Java side can report a connection state or a price here, so these are the values a caller
    // has to cope with: online, able to buy, items fetched, but a price text that is empty.
    EXPECT_TRUE(store->IsOnline);
    EXPECT_TRUE(store->CanBuy());
    EXPECT_TRUE(store->itemsFetched());
    EXPECT_EQ(store->GetItemPrice("stars_2500"), "");
}

} // namespace

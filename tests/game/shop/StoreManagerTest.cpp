#include "game/shop/StoreManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidUtility.h"
#include "game/platform/GameServiceManager.h"
#include "game/services/FlurryController.h"
#include "libs/GuiSystem2/Delegate.h"
#include "tests/support/LogCapture.h"

// The store's answers as its listeners and the analytics see them, in one list; no purchase was
// started, so the analytics name none.
namespace {

using Lines = std::vector<std::string>;

struct Journal {
    Lines lines;
    void bought(std::string id) { lines.push_back("ItemBought " + id); }
    void failed(std::string id) { lines.push_back("ItemFailed " + id); }
    void connectionFailed(StoreManager*) { lines.push_back("ConnectionFailed"); }
};

class StoreManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const LogCapture quiet;
        GameServiceManager::setAnalyticsWatcher([this](const GameServiceManager::AnalyticsEvent& e) {
            journal.lines.push_back("analytics " + e.key + " " + e.value);
        });
        store = StoreManager::Instance();
        store->ItemBought += event_handler(&journal, &Journal::bought);
        store->ItemFailed += event_handler(&journal, &Journal::failed);
        store->ConnectionFailed += event_handler(&journal, &Journal::connectionFailed);
    }
    void TearDown() override {
        GameServiceManager::setAnalyticsWatcher(nullptr);
        delete StoreManager::existing();
        delete FlurryController::existing();
        delete AndroidCommunication::existing();
        delete AndroidUtility::existing();
        delete UtilityController::existing();
    }

    Journal journal;
    StoreManager* store = nullptr;
};

TEST_F(StoreManagerTest, AnswersFireTheirEventsAroundTheAnalyticsReports) {
    struct Case {
        const char* answer;
        std::function<void(StoreManager&)> call;
        Lines lines;
    };
    const Case cases[] = {
        {"bought", [](StoreManager& s) { s.OnBuy({"stars_2500", false}); },
         {"ItemBought stars_2500", "analytics SUCCESS NOT SET", "analytics OVERVIEW SUCCESS", "analytics BEGIN_PORT NOT SET"}},
        {"failed", [](StoreManager& s) { s.OnFail("stars_10000"); },
         {"analytics FAILED NOT SET", "analytics OVERVIEW FAILED", "ItemFailed stars_10000", "analytics RETRY NOT SET",
          "ConnectionFailed"}},
        {"cancelled", [](StoreManager& s) { s.OnCancel("stars_25000"); },
         {"ItemFailed stars_25000", "analytics CANCEL NOT SET", "analytics OVERVIEW CANCEL"}},
    };
    for (const Case& c : cases) {
        const LogCapture log;
        journal.lines.clear();
        c.call(*store);
        EXPECT_EQ(journal.lines, c.lines) << c.answer;
    }
}

TEST_F(StoreManagerTest, WithoutJavaThePriceIsEmptyAndTheStoreCountsAsOnline) {
    const LogCapture log;
    EXPECT_TRUE(store->IsOnline);
    EXPECT_EQ(store->GetItemPrice("stars_2500"), "");
}

} // namespace

/*
 * Checks a Collection of ints by its contents and by the events it raises. The fixture hooks a
 * Watcher to Added and Removed before each test, and the signed values in its log show which
 * events came and in what order. Contents are read back by index through Count and Get.
 */
#include "libs/GuiSystem2/Collection.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/core/UtilityController.h"
#include "libs/GuiSystem2/Delegate.h"
#include "tests/support/LogCapture.h"
#include "tests/support/CommonSingletons.h"

namespace {

struct Watcher {
    std::vector<std::string> log;
    void added(int v) { log.push_back("+" + std::to_string(v)); }
    void removed(int v) { log.push_back("-" + std::to_string(v)); }
};

class CollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        items.Added += event_handler(&watcher, &Watcher::added);
        items.Removed += event_handler(&watcher, &Watcher::removed);
    }
    void TearDown() override {
        delete UtilityController::I();
        deleteCommonSingletons();
    }

    std::vector<int> contents() const {
        std::vector<int> out;
        for (int i = 0; i < items.Count(); ++i) out.push_back(items.Get(i));
        return out;
    }

    Collection<int> items;
    Watcher watcher;
};

TEST_F(CollectionTest, AddAndAddFirstReportEachItem) {
    items.Add(1);
    items.Add(2);
    items.AddFirst(0);
    EXPECT_EQ(contents(), (std::vector<int>{0, 1, 2}));
    // The log follows the calls, not the positions: 0 stands first in the contents but was
    // reported last.
    EXPECT_EQ(watcher.log, (std::vector<std::string>{"+1", "+2", "+0"}));
}

TEST_F(CollectionTest, RemoveErasesTheFirstOccurrenceAndAlwaysReports) {
    items.Add(5);
    items.Add(6);
    items.Add(5);
    items.Remove(5);
    // Nothing matches 9, yet "-9" is logged, so a Removed event does not prove that the item was
    // held.
    items.Remove(9);
    EXPECT_EQ(contents(), (std::vector<int>{6, 5}));
    EXPECT_EQ(watcher.log, (std::vector<std::string>{"+5", "+6", "+5", "-5", "-9"}));
}

TEST_F(CollectionTest, AnIndexOutOfRangeWarnsAndAnswersTheNeutralValue) {
    LogCapture log;
    items.Add(4);
    // With one item stored, index 1 is the first one past the end.
    EXPECT_EQ(items.Get(1), 0);
    EXPECT_EQ(items.Get(-1), 0);
    EXPECT_TRUE(log.contains("Collection::Get index out of range: 1"));
}

} // namespace

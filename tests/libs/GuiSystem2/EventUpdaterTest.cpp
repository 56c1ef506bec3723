/*
 * Follows an event that tells its owner about subscriptions and removals, by comparing a node's
 * log with the expected order, up to the entry written on destruction.
 */
#include "libs/GuiSystem2/EventUpdater.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "libs/GuiSystem2/Delegate.h"

namespace {

struct Node {
    std::vector<std::string> log;
    // The question mark would show that the event passed on something other than its owner.
    void added(Node* n) { log.push_back(n == this ? "added" : "added?"); }
    void removed(Node* n) { log.push_back(n == this ? "removed" : "removed?"); }
    void tick(float dt) { log.push_back("tick" + std::to_string(static_cast<int>(dt))); }
    void other(float) {}
};

TEST(EventUpdaterTest, ReportsEveryComingAndGoingToTheOwner) {
    Node node;
    {
        // Declared inside the node's scope because its destructor still calls the node's
        // removed().
        EventUpdater<float, Node*> update;
        update.SetOwner(&node);
        update.Added += event_handler(&node, &Node::added);
        update.Removed += event_handler(&node, &Node::removed);
        update += event_handler(&node, &Node::tick);
        EXPECT_EQ(update.Count(), 1);
        update(2.f);
        update -= event_handler(&node, &Node::other); // not subscribed: still reported
        EXPECT_EQ(update.Count(), 1);
        update -= event_handler(&node, &Node::tick);
        EXPECT_EQ(update.Count(), 0);
        update(3.f);
        update += event_handler(&node, &Node::tick);
        // Reports one removal here. The destructor reports another although the count is already
        // 0.
        update.Clear();
        EXPECT_EQ(update.Count(), 0);
    }
    EXPECT_EQ(node.log, (std::vector<std::string>{"added", "tick2", "removed", "removed", "added", "removed",
                                                  "removed"})); // the last one from the destructor
}

} // namespace

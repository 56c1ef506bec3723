#include <gtest/gtest.h>

#include "libs/GuiSystem2/Delegate.h"
#include "libs/GuiSystem2/Event.h"

namespace {

// An owner whose handler deletes the owner, and with it the event being fired.
struct SelfClosing {
    Event<int> ev;
    std::vector<int>* calls;
    bool refire = false;
    void close(int v) {
        calls->push_back(v);
        if (refire) {
            refire = false;
            ev(v + 1); // the same event again, further down the stack
            return;
        }
        delete this;
    }
    void after(int v) { calls->push_back(-v); }
};

TEST(EventDestructionTest, AHandlerMayDeleteTheEventsOwnerWhileItFires) {
    std::vector<int> calls;
    auto* owner = new SelfClosing{{}, &calls};
    owner->ev += event_handler(owner, &SelfClosing::close);
    owner->ev += event_handler(owner, &SelfClosing::after);
    EXPECT_FALSE(owner->ev(1)); // the firing answers that the event is gone
    EXPECT_EQ(calls, std::vector<int>{1}); // nothing after the owner is gone
    SelfClosing kept{{}, &calls};
    kept.ev += event_handler(&kept, &SelfClosing::after);
    EXPECT_TRUE(kept.ev(2));
}

TEST(EventDestructionTest, AnOuterFiringStopsToo) {
    std::vector<int> calls;
    auto* owner = new SelfClosing{{}, &calls};
    owner->refire = true;
    owner->ev += event_handler(owner, &SelfClosing::close);
    owner->ev += event_handler(owner, &SelfClosing::after);
    owner->ev(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

} // namespace

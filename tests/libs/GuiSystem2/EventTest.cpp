/*
 * Fires events whose handlers write to a shared log, then compares the log with the expected order
 * of calls. The fixture owns one event and one log, and each Listener made from it points to both,
 * so a handler can record its call and also change the event in the middle of a firing.
 * Subscriptions go in with += and are taken out by giving -= a newly made delegate for the same
 * object and method. Separate tests cover who deletes delegates, how class arguments are passed,
 * and use from two threads.
 */
#include "libs/GuiSystem2/Event.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "libs/GuiSystem2/Delegate.h"

namespace {

// Records every call; some handlers change the event while it fires.
struct Listener {
    Event<int>* event = nullptr;
    std::vector<std::string>* calls = nullptr;
    std::string name;

    // Joins name, tag and argument into one entry: listener "1" called through onA with 7 logs
    // "1.a7".
    void record(const std::string& what, int v) { calls->push_back(name + what + std::to_string(v)); }
    void onA(int v) { record(".a", v); }
    void onB(int v) { record(".b", v); }
    void subscribeB(int v) {
        record(".subscribeB", v);
        *event += event_handler(this, &Listener::onB);
    }
    // Logs first, because the next statement takes away the very subscription that is running.
    void unsubscribeSelf(int v) {
        record(".unsubscribeSelf", v);
        *event -= event_handler(this, &Listener::unsubscribeSelf);
    }
    void clearAll(int v) {
        record(".clearAll", v);
        event->Clear();
    }
};

struct Other {
    void onA(int) {}
};

// Counts its own deletion, so tests can see that the event frees what it owns.
class CountingDelegate : public IDelegate<int> {
public:
    explicit CountingDelegate(int* deleted) : deleted(deleted) {}
    ~CountingDelegate() override { ++*deleted; }
    void Invoke(int) override {}
    bool Match(IDelegate<int>*) override { return false; }

private:
    // Borrowed: the destructor writes through it, so the int must outlive the delegate and any
    // event that holds it.
    int* deleted;
};

class EventTest : public ::testing::Test {
protected:
    Listener make(const std::string& name) { return Listener{&event, &calls, name}; }

    // Outlives the listeners, which are locals of each test body. Its delegates then point at dead
    // objects, so destroying the event must not call them.
    Event<int> event;
    std::vector<std::string> calls;
};

TEST_F(EventTest, FiresInSubscriptionOrderAndTwiceForADoubleSubscription) {
    Listener one = make("1"), two = make("2");
    event += event_handler(&one, &Listener::onA);
    event += event_handler(&two, &Listener::onA);
    event += event_handler(&one, &Listener::onA);
    event(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"1.a7", "2.a7", "1.a7"}));
    EXPECT_EQ(event.Count(), 3);
}

TEST_F(EventTest, MinusRemovesOnlyTheFirstEqualDelegate) {
    Listener one = make("1"), two = make("2");
    event += event_handler(&one, &Listener::onA);
    event += event_handler(&two, &Listener::onA);
    event += event_handler(&one, &Listener::onA);
    // The probe is equal to the first and third entries. Only the first goes, which leaves two
    // before one; dropping the last instead would log "1.a1" before "2.a1".
    event -= event_handler(&one, &Listener::onA);
    event(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"2.a1", "1.a1"}));
}

TEST_F(EventTest, MinusOfWhatWasNeverSubscribedChangesNothing) {
    Listener one = make("1"), two = make("2");
    Other other;
    event += event_handler(&one, &Listener::onA);
    event -= event_handler(&two, &Listener::onA); // other object
    event -= event_handler(&one, &Listener::onB); // other method
    event -= event_handler(&other, &Other::onA);  // other class with the same argument type
    event -= nullptr;
    EXPECT_EQ(event.Count(), 1);
}

TEST_F(EventTest, MatchComparesOnlyDelegatesOfTheSameKind) {
    Listener one = make("1");
    int deleted = 0;
    IDelegate<int>* own = event_handler(&one, &Listener::onA);
    IDelegate<int>* same = event_handler(&one, &Listener::onA);
    // Lives on the stack, so it must not be given to an event, which would delete it.
    CountingDelegate foreign(&deleted);
    EXPECT_TRUE(own->Match(same));
    EXPECT_FALSE(own->Match(&foreign));
    EXPECT_FALSE(own->Match(nullptr));
    // These two were never handed to an event, so the test has to delete them itself.
    delete own;
    delete same;
}

TEST_F(EventTest, AHandlerSubscribedWhileFiringRunsInTheSameFiring) {
    Listener one = make("1");
    event += event_handler(&one, &Listener::subscribeB);
    // The firing has to notice that the list grew: onB is appended while the only entry runs and
    // is still reached, with the same argument 3.
    event(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"1.subscribeB3", "1.b3"}));
}

// Unsubscribing at or before the current place must not make the next subscriber miss the firing.
TEST_F(EventTest, AHandlerThatUnsubscribesItselfOrAnEarlierOneSkipsNoOther) {
    Listener one = make("1"), two = make("2"), three = make("3");
    event += event_handler(&one, &Listener::unsubscribeSelf);
    event += event_handler(&two, &Listener::onA);
    event += event_handler(&three, &Listener::onA);
    // When the first entry removes itself, two slides from place 1 to place 0. Simply stepping on
    // to place 1 would reach three and miss two.
    event(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"1.unsubscribeSelf1", "2.a1", "3.a1"}));
    calls.clear();
    event(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"2.a2", "3.a2"}));

    struct Remover {
        Event<int>* event;
        Listener* victim;
        void removeVictim(int) { *event -= event_handler(victim, &Listener::onA); }
    } remover{&event, &two};
    event += event_handler(&remover, &Remover::removeVictim);
    // The order is now two, three, remover, one. Removing two from place 0 while the remover runs
    // at place 2 moves one from 3 to 2, so stepping on to 3 would lose "1.b3".
    event += event_handler(&one, &Listener::onB);
    calls.clear();
    event(3); // two runs, then is removed from before the remover's place
    EXPECT_EQ(calls, (std::vector<std::string>{"2.a3", "3.a3", "1.b3"}));
}

TEST_F(EventTest, AHandlerMayClearTheEventWhileItFires) {
    Listener one = make("1"), two = make("2");
    event += event_handler(&one, &Listener::clearAll);
    event += event_handler(&two, &Listener::onA);
    event(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"1.clearAll5"}));
    EXPECT_EQ(event.Count(), 0);
}

TEST_F(EventTest, ClearAndDestructionDeleteEveryDelegate) {
    int deleted = 0;
    {
        Event<int> local;
        local += new CountingDelegate(&deleted);
        local += new CountingDelegate(&deleted);
        local.Clear();
        EXPECT_EQ(deleted, 2);
        // Left in the event on purpose: Clear accounts for the first two deletions, the end of the
        // scope for the third.
        local += new CountingDelegate(&deleted);
    }
    EXPECT_EQ(deleted, 3);
}

TEST_F(EventTest, AProbeIsDeletedWhetherOrNotItMatched) {
    int deleted = 0;
    // The event is empty, so nothing can match, yet -= still takes over the probe and deletes it.
    event -= new CountingDelegate(&deleted);
    EXPECT_EQ(deleted, 1);
}

struct TextSink {
    std::vector<std::string> seen;
    void take(std::string s) {
        seen.push_back(s);
        s += "!"; // each delegate gets its own copy
    }
};

TEST(EventArgumentTest, ClassArgumentsArePassedByValueToEachDelegate) {
    Event<std::string> event;
    TextSink a, b;
    event += event_handler(&a, &TextSink::take);
    event += event_handler(&b, &TextSink::take);
    event(std::string("hi"));
    EXPECT_EQ(a.seen, (std::vector<std::string>{"hi"}));
    EXPECT_EQ(b.seen, (std::vector<std::string>{"hi"}));
}

// Delegates are kept for reuse on the game's thread only: events made, fired and cleared on other threads at the
// same time, and delegates made on one thread and deleted on another, each call the handler they were made for.
TEST(EventThreadsTest, DelegatesMadeAndDeletedOnSeveralThreadsCallTheirOwnHandlers) {
    // The plain int needs no lock because just one thread at a time calls on() for a given
    // counter.
    struct Counter {
        int calls = 0;
        void on(int v) { calls += v; }
    };
    // Adds 2000 rounds x 4 subscriptions x 1 = 8000 to the counter, making and deleting the
    // delegates again in each round.
    const auto churn = [](Counter* counter) {
        for (int round = 0; round < 2000; ++round) {
            Event<int> event;
            for (int i = 0; i < 4; ++i) event += event_handler(counter, &Counter::on);
            event(1);
        }
    };
    Counter main, worker;
    auto handedOver = std::make_unique<Event<int>>();
    *handedOver += event_handler(&main, &Counter::on);
    std::thread other([&] {
        churn(&worker);
        // Deletes on this thread a delegate made on the main thread, then leaves one made here to
        // be fired and deleted over there.
        handedOver.reset();
        *(handedOver = std::make_unique<Event<int>>()) += event_handler(&worker, &Counter::on);
    });
    churn(&main);
    // Must come before handedOver is used again: until the join, the pointer and the worker
    // counter belong to the other thread.
    other.join();
    (*handedOver)(5);
    handedOver.reset();
    EXPECT_EQ(main.calls, 8000);
    EXPECT_EQ(worker.calls, 8005);
}

} // namespace

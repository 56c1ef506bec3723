/*
 * Checks when the release pool gives up the references handed to it by autorelease. Objects count
 * themselves in and out through a shared alive counter, so a test can tell what was destroyed
 * without touching freed memory.
 */
#include "runtime/engine/ReleasePool.h"

#include <gtest/gtest.h>

#include "runtime/engine/Ref.h"

namespace {

struct Tracked : eng::Ref {
    explicit Tracked(int* alive) : alive(alive) { ++*alive; }
    ~Tracked() override { --*alive; }
    int* alive;
};

// Autoreleases a fresh object when it dies, as a node tree letting go of its parts would.
struct Chain : Tracked {
    Chain(int* alive, int more) : Tracked(alive), more(more) {}
    ~Chain() override {
        if (more > 0) (new Chain(alive, more - 1))->autorelease();
    }
    int more;
};

TEST(ReleasePoolTest, DrainFreesWhatNothingRetains) {
    int alive = 0;
    auto* loose = new Tracked(&alive);
    auto* kept = new Tracked(&alive);
    loose->autorelease();
    kept->autorelease();
    // The count is now 2, and the drain takes one away; loose has just the one and dies.
    kept->retain();
    eng::ReleasePool::get()->drain();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(kept->refCount(), 1);
    kept->release();
    EXPECT_EQ(alive, 0);
}

TEST(ReleasePoolTest, ObjectsAutoreleasedDuringTheDrainAreDrainedToo) {
    // Four objects die in turn, with more at 3, 2, 1 and 0, each but the last adding its successor
    // while the pool is draining.
    int alive = 0;
    (new Chain(&alive, 3))->autorelease();
    eng::ReleasePool::get()->drain();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(eng::ReleasePool::get()->size(), 0u);
}

TEST(ReleasePoolTest, AnObjectDeletedDirectlyWhilePendingIsForgotten) {
    int alive = 0;
    auto* doomed = new Tracked(&alive);
    doomed->autorelease();
    // Pending twice, so both entries must go when the object is deleted.
    doomed->autorelease();
    delete doomed;
    eng::ReleasePool::get()->drain(); // must not touch the deleted object
    EXPECT_EQ(alive, 0);
}

} // namespace

/*
 * Checks how the two shared registries, one for animations and one for texture frames, answer
 * lookups by name and how long they keep what they were given. The tests read reference counts, so
 * they drain the release pool first to leave just the lasting holders.
 */
#include <gtest/gtest.h>

#include "runtime/engine/AnimationRegistry.h"
#include "runtime/engine/FrameList.h"
#include "runtime/engine/FrameRegistry.h"
#include "runtime/engine/ReleasePool.h"
#include "runtime/engine/TextureFrame.h"

namespace {

class AnimationRegistryTest : public ::testing::Test {
protected:
    // The registries and the pool outlive a test, so they are emptied here; the registries let go
    // first and the pool is drained last.
    void TearDown() override {
        eng::AnimationRegistry::get()->purge();
        eng::FrameRegistry::get()->removeAll();
        eng::ReleasePool::get()->drain();
    }
    static eng::Animation* make(int frames, float delay) {
        eng::FrameList* list = eng::FrameList::create();
        for (int i = 0; i < frames; ++i) list->add(eng::TextureFrame::create(nullptr, eng::Rect(0, 0, 1, 1)));
        eng::Animation* a = eng::Animation::create(list, delay);
        list->release();
        return a;
    }
};

TEST_F(AnimationRegistryTest, FindsByNameAndAnswersNullWhenAbsent) {
    eng::AnimationRegistry* cache = eng::AnimationRegistry::get();
    eng::Animation* walk = make(3, 0.5f);
    cache->add(walk, "walk");
    EXPECT_EQ(cache->find("walk"), walk);
    EXPECT_EQ(cache->find("run"), nullptr);
    EXPECT_EQ(walk->frameCount(), 3u);
    EXPECT_FLOAT_EQ(walk->duration(), 1.5f);

    eng::Animation* other = make(1, 1.f);
    // Adding under a name already in use replaces the earlier entry.
    cache->add(other, "walk");
    EXPECT_EQ(cache->find("walk"), other);
    // A null animation is not stored, and the name stays absent.
    cache->add(nullptr, "none");
    EXPECT_EQ(cache->find("none"), nullptr);
}

TEST_F(AnimationRegistryTest, PurgeDropsTheCachesReferences) {
    eng::Animation* walk = make(2, 0.1f);
    eng::AnimationRegistry::get()->add(walk, "walk");
    walk->retain();
    // Draining takes away the pool's own reference, so the 2 below are the registry's and the
    // test's.
    eng::ReleasePool::get()->drain();
    EXPECT_EQ(walk->refCount(), 2);
    eng::AnimationRegistry::get()->purge();
    EXPECT_EQ(walk->refCount(), 1);
    EXPECT_EQ(eng::AnimationRegistry::get()->find("walk"), nullptr);
    walk->release();
}

TEST_F(AnimationRegistryTest, UnusedFramesAreRemovedUsedOnesKept) {
    eng::FrameRegistry* frames = eng::FrameRegistry::get();
    eng::TextureFrame* kept = eng::TextureFrame::create(nullptr, eng::Rect(0, 0, 2, 2));
    frames->add(kept, "kept");
    frames->add(eng::TextureFrame::create(nullptr, eng::Rect(0, 0, 1, 1)), "loose");
    kept->retain();
    eng::ReleasePool::get()->drain();
    // "loose" is held by the registry alone at this point, while "kept" has the test's reference
    // too, which is what marks it as used.
    frames->removeUnused();
    EXPECT_EQ(frames->find("kept"), kept);
    EXPECT_EQ(frames->find("loose"), nullptr);
    kept->release();
}

} // namespace

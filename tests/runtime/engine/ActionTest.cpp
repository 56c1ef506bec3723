/*
 * Steps timed actions on a sprite in ticks of a sixtieth of a second and checks when they take
 * effect, when they end and what they leave behind. SetUp puts the sprite on a scene that already
 * runs; the tests start actions on it and move time on through runFrames, so timings are counted
 * in updates. Animation tests use frames of growing width, which shownIndex turns back into an
 * index. Callback tests use a Probe, whose call and reference counts show when an action reaches
 * its target and how long it holds it.
 */
#include <gtest/gtest.h>

#include "runtime/engine/ActionRunner.h"
#include "runtime/engine/Animation.h"
#include "runtime/engine/CallMember.h"
#include "runtime/engine/Chain.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/EndGridEffect.h"
#include "runtime/engine/FrameList.h"
#include "runtime/engine/Glide.h"
#include "runtime/engine/Loop.h"
#include "runtime/engine/PlayFrames.h"
#include "runtime/engine/Reveal.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/SmoothEnds.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/TextureFrame.h"
#include "tests/support/EngineFixture.h"

namespace {

// A callback target that counts its calls and can take its node off the scene.
struct Probe : eng::Node {
    int calls = 0;
    int refsInCall = 0;
    eng::Node* victim = nullptr;
    void hit() {
        ++calls;
        refsInCall = refCount();
    }
    void removeVictim() { victim->removeFromParentAndCleanup(true); }
};

class ActionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = eng::Scene::create();
        eng::Director::get()->runWithScene(scene);
        // The scene is entered during this frame and gets no update from it, so the counts in the
        // tests start at the first real update.
        runFrames(1);
        sprite = eng::Sprite::createWithTexture(nullptr, eng::Rect(0, 0, 1, 1));
        scene->addChild(sprite);
    }

    // Frame i is a rectangle i + 1 wide, so the shown width tells the index.
    static eng::Animation* numbered(int frames, float delay) {
        // The list is given back below once the animation is built from it; the animation itself
        // is returned without a reference for the caller to release.
        eng::FrameList* list = eng::FrameList::create();
        for (int i = 0; i < frames; ++i) list->add(eng::TextureFrame::create(nullptr, eng::Rect(0, 0, i + 1.f, 1)));
        eng::Animation* a = eng::Animation::create(list, delay);
        list->release();
        return a;
    }
    int shownIndex() const { return static_cast<int>(sprite->getTextureRect().size.width) - 1; }

    eng::Scene* scene = nullptr;
    eng::Sprite* sprite = nullptr;
};

TEST_F(ActionTest, AnimationsEndOnWholeFramesAndKeepTheLastFrame) {
    struct Case {
        int frames;
        float delay;
        int updates;
    };
    // Updates are frames times delay times 60: 12 frames at 1/30 s take 24 updates, 88 at 1/20 s
    // take 264. The mix of lengths catches rounding that would end an animation one update early
    // or late.
    const Case cases[] = {{1, 1.f / 60, 1},   {16, 1.f / 60, 16}, {52, 1.f / 60, 52}, {72, 1.f / 60, 72},
                          {105, 1.f / 60, 105}, {12, 1.f / 30, 24}, {88, 1.f / 20, 264}, {7, 1.f / 20, 21}};
    for (const Case& c : cases) {
        sprite->startAction(eng::PlayFrames::create(numbered(c.frames, c.delay)));
        // Starting the action shows frame 0 at once, before an update has run; this also clears
        // the last frame left by the case before.
        EXPECT_EQ(shownIndex(), 0);
        // Stops one update short of the end, where the action must still be running.
        runFrames(c.updates - 1);
        EXPECT_EQ(sprite->actionCount(), 1u) << c.frames << " frames";
        runFrames(1);
        EXPECT_EQ(sprite->actionCount(), 0u) << c.frames << " frames";
        EXPECT_EQ(shownIndex(), c.frames - 1);
        runFrames(3);
        EXPECT_EQ(shownIndex(), c.frames - 1);
    }
}

TEST_F(ActionTest, EachFrameShowsForItsDelay) {
    sprite->startAction(eng::PlayFrames::create(numbered(7, 1.f / 20)));
    for (int update = 1; update <= 20; ++update) {
        runFrames(1);
        // A delay of 1/20 s is three updates, so integer division gives the index: updates 1 and 2
        // show frame 0, update 3 shows frame 1 and update 20 shows frame 6.
        EXPECT_EQ(shownIndex(), update / 3) << "update " << update;
    }
}

// A frame shown for several ticks is shown again at each of them: a sprite repainted in between gets it back.
TEST_F(ActionTest, AFrameStillDueIsShownAgainOverWhatWasPaintedMeanwhile) {
    sprite->startAction(eng::PlayFrames::create(numbered(7, 1.f / 20)));
    runFrames(4);
    ASSERT_EQ(shownIndex(), 1);
    // Width 6 would read as index 5. Frame 1 is due from update 3 to update 5, so the fifth update
    // has to put it back without a change of frame.
    sprite->setTextureRect(eng::Rect(0, 0, 6, 1));
    runFrames(1);
    EXPECT_EQ(shownIndex(), 1);
}

TEST_F(ActionTest, ALoopStartsEachPassOnTime) {
    sprite->startAction(eng::Loop::create(eng::PlayFrames::create(numbered(16, 1.f / 60))));
    runFrames(15);
    EXPECT_EQ(shownIndex(), 15);
    // The sixteenth update both ends the first pass and shows frame 0 of the second; a loop that
    // spent an update on restarting would still show frame 15.
    runFrames(1);
    EXPECT_EQ(shownIndex(), 0);
    // Forty whole passes and three updates more: a drift of even one update per pass would leave
    // another index than 3.
    runFrames(16 * 40 + 3);
    EXPECT_EQ(shownIndex(), 3);
    EXPECT_EQ(sprite->actionCount(), 1u);
}

TEST_F(ActionTest, SequenceRunsItsPartsInOrderAndCallsOnce) {
    Probe* probe = new Probe();
    sprite->setVisible(false);
    sprite->startAction(eng::Chain::create({eng::Glide::create(0.5f, eng::Point(30, 0)),
                                             eng::CallMember::create(probe, &Probe::hit), eng::Reveal::create()}));
    EXPECT_EQ(probe->refCount(), 1); // a call not yet reached holds nothing
    // The glide lasts 0.5 s, or 30 updates. The call and the reveal take no time, so both happen
    // in update 30, together with the glide's end.
    runFrames(29);
    EXPECT_EQ(probe->calls, 0);
    EXPECT_FALSE(sprite->isVisible());
    runFrames(1);
    EXPECT_FLOAT_EQ(sprite->getPosition().x, 30.f);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(probe->refsInCall, 2); // held while it runs
    EXPECT_TRUE(sprite->isVisible());
    runFrames(5);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(probe->refCount(), 1);
    probe->release();
}

TEST_F(ActionTest, AGridEffectEndClosesAOneShotSequenceInItsLastFrame) {
    Probe* probe = new Probe();
    sprite->startAction(eng::Chain::create({eng::Reveal::create(), eng::PlayFrames::create(numbered(72, 1.f / 60)),
                                             eng::CallMember::create(probe, &Probe::hit), eng::EndGridEffect::create()}));
    // The instant parts add nothing to the length, so the sequence lasts the 72 updates of its
    // animation and is still alive after 71.
    runFrames(71);
    EXPECT_EQ(probe->calls, 0);
    EXPECT_EQ(sprite->actionCount(), 1u);
    runFrames(1);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(shownIndex(), 71); // the last frame stays
    EXPECT_EQ(sprite->actionCount(), 0u);
    EXPECT_EQ(eng::EndGridEffect::create()->getDuration(), 0.f);
    probe->release();
}

TEST_F(ActionTest, RepeatedCallsOncePerPass) {
    Probe* probe = new Probe();
    sprite->startAction(eng::Loop::create(eng::Chain::create(
        {eng::PlayFrames::create(numbered(4, 1.f / 60)), eng::CallMember::create(probe, &Probe::hit)})));
    // A pass is four updates long with the call in its last one, so 40 updates give calls at 4, 8
    // and so on up to 40.
    runFrames(4 * 10);
    EXPECT_EQ(probe->calls, 10);
    sprite->stopActions();
    // Long enough for two more passes, had the loop survived the stop.
    runFrames(8);
    EXPECT_EQ(probe->calls, 10);
    probe->release();
}

// The stopped sequence stays in the release pool to the end of the frame; its call must not reach back.
TEST_F(ActionTest, AnOwnerMayDeleteTheObjectOnceItStoppedTheCall) {
    Probe* probe = new Probe();
    sprite->startAction(eng::Chain::create(
        {eng::PlayFrames::create(numbered(4, 1.f / 60)), eng::CallMember::create(probe, &Probe::hit)}));
    runFrames(2);
    sprite->stopActions();
    // Deleting directly works because the unreached call took no reference, which leaves the test
    // as the sole holder.
    delete probe;
    // Runs beyond the fourth update, in which the call would have come.
    runFrames(4);
    EXPECT_EQ(sprite->actionCount(), 0u);
}

TEST_F(ActionTest, EasingSlowsBothEnds) {
    eng::Action* move = eng::Glide::create(1.f, eng::Point(100, 0));
    sprite->startAction(eng::SmoothEnds::create(move, 2.f));
    // With a rate of 2 the first half follows half of (2t) squared and the second half mirrors it:
    // t = 0.25 gives 0.125 of the way, or 12.5, and t = 0.75 gives 87.5.
    const float expected[] = {12.5f, 50.f, 87.5f, 100.f};
    for (float x : expected) {
        runFrames(15);
        EXPECT_NEAR(sprite->getPosition().x, x, 1e-3f);
    }
    EXPECT_EQ(sprite->actionCount(), 0u);
}

TEST_F(ActionTest, ACallbackMayRemoveItsOwnNode) {
    Probe* probe = new Probe();
    probe->victim = sprite;
    sprite->setVisible(false);
    // The callback makes the parent drop its reference, so the test takes one to be able to read
    // the sprite afterwards.
    sprite->retain();
    sprite->startAction(eng::Chain::create({eng::CallMember::create(probe, &Probe::removeVictim), eng::Reveal::create()}));
    runFrames(2);
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_FALSE(sprite->isVisible()); // the rest of the sequence was stopped with the node
    EXPECT_EQ(sprite->actionCount(), 0u);
    sprite->release();
    probe->release();
}

TEST_F(ActionTest, PausedAndDetachedNodesWait) {
    sprite->startAction(eng::Glide::create(1.f, eng::Point(60, 0)));
    // Sixty units in one second is one unit per update: 10 before the pause, none during its 20
    // updates, and the other 50 after it.
    runFrames(10);
    sprite->pauseSchedulerAndActions();
    runFrames(20);
    EXPECT_NEAR(sprite->getPosition().x, 10.f, 1e-3f);
    sprite->resumeSchedulerAndActions();
    runFrames(50);
    EXPECT_NEAR(sprite->getPosition().x, 60.f, 1e-3f);

    // This sprite has no parent and so is never entered; its action is accepted but does not
    // advance. The extra reference keeps it alive across the frames.
    eng::Sprite* loose = eng::Sprite::createWithTexture(nullptr, eng::Rect(0, 0, 1, 1));
    loose->retain();
    loose->startAction(eng::Glide::create(1.f, eng::Point(60, 0)));
    runFrames(10);
    EXPECT_EQ(loose->getPosition().x, 0.f);
    loose->release();
}

TEST_F(ActionTest, CleanupStopsActions) {
    sprite->startAction(eng::Glide::create(1.f, eng::Point(60, 0)));
    sprite->startAction(eng::Loop::create(eng::PlayFrames::create(numbered(3, 1.f / 60))));
    EXPECT_EQ(sprite->actionCount(), 2u);
    sprite->retain();
    sprite->removeFromParentAndCleanup(true);
    EXPECT_EQ(sprite->actionCount(), 0u);
    sprite->release();
    // Steps on after the sprite's last reference is gone, so an action still queued for it would
    // show here.
    runFrames(2);
}

} // namespace

/*
 * Steps the overlay controller update by update and compares scales, positions, opacities and
 * child counts with numbers worked out beforehand. A test asks for an overlay by type, advances it
 * with updates(n), and may then ask it to go away, after which the controller finishes and
 * destroys it during later updates. The controller's list and the body's children are the shared
 * state, so creation and removal are checked on both. Animation notices for the parent feed in the
 * vertical offsets of a jump or a dive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/run/TovikOverlay.h"
#include "game/run/TovikOverlayRing.h"
#include "game/run/TovikOverlay_destructive.h"
#include "tests/game/run/OverlayFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using TYPE = TovikOverlayBase::TYPE;

class TovikOverlayControllerTest : public OverlayFixture {
protected:
    // The downcast holds because a SHIELD request builds a plain TovikOverlay. The destructive
    // type and the rings have classes of their own and need other casts.
    TovikOverlay* shield() { return static_cast<TovikOverlay*>(overlays()->request_create(TovikOverlayBase::SHIELD, body)); }
    // Half the texture rect, in the body's own coordinates. Overlays are children of the body, so
    // this is their expected base position wherever the body itself stands.
    eng::Point centre() const {
        const eng::Size s = body->getTextureRect().size;
        return eng::Point(s.width * 0.5f, s.height * 0.5f);
    }
};

// Types 0 to 5 are the whole valid range. A type may be requested again while one of its kind is
// alive, which gives a second overlay and not the existing one.
TEST_F(TovikOverlayControllerTest, EachTypeBuildsItsClassOnTheParentAndOthersNothing) {
    for (int t = 0; t <= 5; ++t) {
        TovikOverlayBase* o = overlays()->request_create(static_cast<TYPE>(t), body);
        ASSERT_NE(o, nullptr) << t;
        EXPECT_EQ(o->getType(), t);
    }
    EXPECT_NE(dynamic_cast<TovikOverlay*>(overlays()->request_create(TovikOverlayBase::SUPERSTAR, body)), nullptr);
    EXPECT_NE(dynamic_cast<TovikOverlay_destructive*>(overlays()->request_create(TovikOverlayBase::DESTRUCTIVE, body)),
              nullptr);
    // Six from the loop and two from the casts above.
    EXPECT_EQ(overlays()->getNumberOfOverlays(), 8);
    EXPECT_EQ(body->getChildren().size(), 8u);
    // Values on both sides of the range, and a null parent, give null and leave the list as it
    // was.
    for (int t : {-1, 6, 40}) EXPECT_EQ(overlays()->request_create(static_cast<TYPE>(t), body), nullptr) << t;
    EXPECT_EQ(overlays()->request_create(TovikOverlayBase::SHIELD, nullptr), nullptr);
    EXPECT_EQ(overlays()->getNumberOfOverlays(), 8);

    overlays()->request_destroy_all();
    EXPECT_EQ(overlays()->getNumberOfOverlays(), 0);
    EXPECT_TRUE(body->getChildren().empty());
}

// The expected scales are absolute, with a resting scale of 2. The first update gives 0.55, which
// is 0.275 of the rest, and the tenth gives 3.612, about 1.8 times the rest.
TEST_F(TovikOverlayControllerTest, ShieldPopsInWithAnOvershootAndSettlesAtTwo) {
    TovikOverlay* o = shield();
    eng::Sprite* s = o->getSprite();
    EXPECT_EQ(s->getParent(), body);
    EXPECT_EQ(s->getPosition(), centre());
    const std::vector<float> first = {0.55f, 1.117f, 1.672f, 2.188f, 2.643f, 3.020f, 3.309f, 3.503f, 3.602f, 3.612f,
                                      3.540f};
    // The eleventh value is there to show the fall after the peak: 3.602, 3.612, 3.540 puts the
    // maximum at index 9, which is update 10.
    float peak = 0.f;
    int peakUpdate = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        updates(1);
        EXPECT_NEAR(s->getScale(), first[i], 1e-3f) << "update " << i + 1;
        if (s->getScale() > peak) {
            peak = s->getScale();
            peakUpdate = static_cast<int>(i) + 1;
        }
    }
    EXPECT_EQ(peakUpdate, 10);
    updates(300);
    EXPECT_NEAR(s->getScale(), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(s->getRotation(), 0.f);
    EXPECT_FALSE(o->done());
}

TEST_F(TovikOverlayControllerTest, GoAwaySwellsThenShrinksThroughZeroAndIsDestroyedInThatUpdate) {
    TovikOverlay* o = shield();
    eng::Sprite* s = o->getSprite();
    // The overlay is destroyed inside the 13th update, but the scale and parent of its sprite are
    // read afterwards. This reference keeps the sprite alive until the release at the end.
    s->retain();
    // The pop-in has to settle first. The departure values are multiples of the resting scale, so
    // starting from anything but 2 would shift them all.
    updates(400);
    overlays()->requst_goAway(o, body);
    const std::vector<float> values = {1.4f, 1.69f, 1.867f, 1.932f, 1.894f, 1.766f, 1.562f,
                                       1.3f, 1.0f,  0.679f, 0.357f, 0.049f};
    for (size_t i = 0; i < values.size(); ++i) {
        updates(1);
        ASSERT_TRUE(overlays()->doesOverlayExist(o)) << "update " << i + 1;
        // Dividing by the resting scale gives the spring's own value: a sprite scale of 2.8 in the
        // first update reads as 1.4. The swell peaks in the fourth at 1.932.
        EXPECT_NEAR(s->getScale() / 2.0f, values[i], 1.5e-3f) << "update " << i + 1;
    }
    updates(1); // the 13th: the spring reaches -0.231, the scale stops at 0
    EXPECT_FALSE(overlays()->doesOverlayExist(o));
    EXPECT_FLOAT_EQ(s->getScale(), 0.f);
    EXPECT_EQ(s->getParent(), nullptr);
    EXPECT_TRUE(body->getChildren().empty());
    s->release();
}

// One update removes one finished overlay, so two that finish together leave in consecutive
// updates, here in the order of their creation. Rings are done as soon as they are asked to go,
// without the 13 updates a shield takes.
TEST_F(TovikOverlayControllerTest, TwoOverlaysDoneInOneUpdateGoInTwo) {
    TovikOverlayBase* a = overlays()->request_create(TovikOverlayBase::COMBO, body);
    TovikOverlayBase* b = overlays()->request_create(TovikOverlayBase::OVERLAY_ENDS, body);
    TovikOverlayBase* c = shield();
    overlays()->requst_goAway(a, body);
    overlays()->requst_goAway(b, body);
    updates(1);
    EXPECT_FALSE(overlays()->doesOverlayExist(a));
    EXPECT_TRUE(overlays()->doesOverlayExist(b));
    updates(1);
    EXPECT_FALSE(overlays()->doesOverlayExist(b));
    EXPECT_TRUE(overlays()->doesOverlayExist(c));
    EXPECT_EQ(overlays()->getNumberOfOverlays(), 1);
}

TEST_F(TovikOverlayControllerTest, UnlistedOverlaysAndBadIndicesChangeNothing) {
    TovikOverlayBase* o = shield();
    // Built directly and not through the controller, so it is in no list and a request to send it
    // away must be ignored.
    TovikOverlay stranger(TovikOverlayBase::SHIELD, nullptr);
    overlays()->requst_goAway(&stranger, body);
    overlays()->requst_goAway(nullptr, body);
    // Far more than the 13 updates a departure takes, so a shield wrongly sent away would be gone
    // by now.
    updates(500);
    EXPECT_TRUE(overlays()->doesOverlayExist(o));
    EXPECT_FALSE(stranger.done());

    LogCapture log;
    // With one overlay listed, only index 0 is valid. One below, one past the end and one far
    // beyond are each refused with a log line, hence three matches.
    for (int idx : {-1, 1, 7}) overlays()->destroy_overlay_at_index(idx);
    const std::vector<std::string> texts = log.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "TovikOverlayController::destroy_overlay_at_indexidx is not okay"),
              3);
    EXPECT_EQ(overlays()->getNumberOfOverlays(), 1);
    // The controller does not hold this stack object, so the test calls its onDestroy itself.
    stranger.onDestroy();
}

// Both ring types start at scale 0 and live equally long, but grow at different rates: after one
// update the combo ring is at 0.104 and the ending ring at 0.285.
TEST_F(TovikOverlayControllerTest, RingsGrowAndFadeOutInTheir32ndUpdate) {
    struct Case {
        TYPE type;
        float firstScale;
    };
    for (const Case& c : {Case{TovikOverlayBase::COMBO, 0.104f}, Case{TovikOverlayBase::OVERLAY_ENDS, 0.285f}}) {
        auto* ring = static_cast<TovikOverlayRing*>(overlays()->request_create(c.type, body));
        eng::Sprite* s = ring->getSprite();
        // Needed for the opacity check after the ring has been destroyed.
        s->retain();
        EXPECT_EQ(s->getPosition(), centre());
        EXPECT_FLOAT_EQ(s->getScale(), 0.f);
        updates(1);
        EXPECT_NEAR(s->getScale(), c.firstScale, 1e-5f) << c.type;
        EXPECT_EQ(s->getOpacity(), 254) << c.type;
        int last = s->getOpacity();
        // Updates 2 to 31 must each lower the opacity, with no plateau, while the ring stays
        // unfinished.
        for (int u = 2; u <= 31; ++u) {
            updates(1);
            EXPECT_LT(s->getOpacity(), last) << c.type << " update " << u;
            last = s->getOpacity();
            ASSERT_FALSE(ring->done()) << c.type << " update " << u;
        }
        updates(1);
        EXPECT_TRUE(overlays()->getNumberOfOverlays() == 0) << c.type; // finished and destroyed in the 32nd
        EXPECT_EQ(s->getOpacity(), 0);
        s->release();
    }
}

TEST_F(TovikOverlayControllerTest, CollisionPunchesOnlyTheGlove) {
    // Each type is created twice and only the first of the pair gets the collision. Both receive
    // the same updates, so an effect of the collision would show as a difference, and exact
    // equality can be asked for.
    std::vector<TovikOverlay*> plain, twins;
    for (TYPE t : {TovikOverlayBase::SHIELD, TovikOverlayBase::MAGNET, TovikOverlayBase::SUPERSTAR}) {
        plain.push_back(static_cast<TovikOverlay*>(overlays()->request_create(t, body)));
        twins.push_back(static_cast<TovikOverlay*>(overlays()->request_create(t, body)));
    }
    auto* glove = static_cast<TovikOverlay_destructive*>(overlays()->request_create(TovikOverlayBase::DESTRUCTIVE, body));
    updates(7);
    for (TovikOverlay* o : plain) o->ntf_collision();
    glove->ntf_collision();
    // The punch is set by the notice itself, before an update runs. Three updates later the arm is
    // squeezed below half its length, well under its idle range of 0.9 to 1.1.
    EXPECT_FLOAT_EQ(glove->getPunch(), 0.25f);
    updates(3);
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(plain[i]->getSprite()->getScale(), twins[i]->getSprite()->getScale());
        EXPECT_EQ(plain[i]->getSprite()->getRotation(), twins[i]->getSprite()->getRotation());
        EXPECT_EQ(plain[i]->getSprite()->getPosition(), twins[i]->getSprite()->getPosition());
    }
    EXPECT_LT(glove->getArm()->getScaleY(), 0.5f);
}

TEST_F(TovikOverlayControllerTest, MagnetRunsItsAnimationAndTheSuperstarSpins) {
    auto* magnet = static_cast<TovikOverlay*>(overlays()->request_create(TovikOverlayBase::MAGNET, body));
    auto* star = static_cast<TovikOverlay*>(overlays()->request_create(TovikOverlayBase::SUPERSTAR, body));
    EXPECT_EQ(magnet->getSprite()->actionCount(), 1u);
    EXPECT_EQ(star->getSprite()->actionCount(), 0u);
    updates(1);
    // The same first spring step as the shield's, 0.275, but towards a resting scale of 4, which
    // gives 1.1.
    EXPECT_NEAR(magnet->getSprite()->getScale(), 4.0f * 0.275f, 1e-5f);
    updates(9);
    // Ten updates have run in all, so the star turns by -6.3 per update on average.
    EXPECT_NEAR(star->getSprite()->getRotation(), -63.f, 1e-3f);
    EXPECT_FLOAT_EQ(magnet->getSprite()->getRotation(), 0.f);
}

TEST_F(TovikOverlayControllerTest, GloveSitsOnTheArmTipAndPulses) {
    auto* glove = static_cast<TovikOverlay_destructive*>(overlays()->request_create(TovikOverlayBase::DESTRUCTIVE, body));
    eng::Sprite* arm = glove->getArm();
    const float armHeight = arm->getTextureRect().size.height;
    EXPECT_EQ(glove->getHolder()->getParent(), body);
    EXPECT_EQ(arm->getParent(), glove->getHolder());
    // Anchored at its bottom centre, the arm stretches upwards from the holder. Its tip is
    // therefore at height times vertical scale, and the glove has to be moved there in every
    // update.
    EXPECT_EQ(arm->getAnchorPoint(), eng::Point(0.5f, 0.f));
    EXPECT_EQ(glove->getHolder()->getPosition(), eng::Point(0, 0.1f * armHeight));
    EXPECT_FLOAT_EQ(glove->getGlove()->getPosition().y, armHeight);
    float low = 2.f, high = 0.f;
    for (int i = 0; i < 300; ++i) {
        updates(1);
        EXPECT_FLOAT_EQ(glove->getGlove()->getPosition().y, armHeight * arm->getScaleY());
        // The first 151 updates are left out so that the pop-in does not widen the measured range
        // of the pulse.
        if (i > 150) {
            low = std::min(low, arm->getScaleY());
            high = std::max(high, arm->getScaleY());
        }
    }
    EXPECT_NEAR(low, 0.9f, 0.01f);
    EXPECT_NEAR(high, 1.1f, 0.01f);
    EXPECT_NEAR(glove->getHolder()->getScale(), 1.f, 1e-3f);
    overlays()->requst_goAway(glove, body);
    updates(13);
    EXPECT_EQ(overlays()->getNumberOfOverlays(), 0);
    EXPECT_TRUE(body->getChildren().empty());
}

TEST_F(TovikOverlayControllerTest, OverlaysFollowTheJumpDisplacementAndTheEndRingDoesNot) {
    TovikOverlay* o = shield();
    TovikOverlayBase* ends = overlays()->request_create(TovikOverlayBase::OVERLAY_ENDS, body);
    eng::Sprite* endSprite = static_cast<TovikOverlayRing*>(ends)->getSprite();
    overlays()->ntf_ani_begin_on_parent(ANIMATIONS::ANI_TOVIK_JUMP);
    // The jump's list, written out from its entries.
    std::vector<float> jump;
    // Pairs of update count and height. {6, 10} after {6, 0} means that updates 7 to 12 stand 10
    // above the base; the counts add up to 72.
    const int entries[][2] = {{6, 0},  {6, 10}, {6, 20}, {5, 30}, {7, 40}, {6, 45}, {6, 50},
                              {6, 45}, {6, 35}, {4, 30}, {4, 25}, {5, 15}, {5, 5}};
    for (const auto& e : entries) jump.insert(jump.end(), e[0], static_cast<float>(e[1]));
    ASSERT_EQ(jump.size(), 72u);
    const eng::Point base = centre();
    // Stops one short of the list: the 72nd update returns to the base and the final 5 is not
    // shown.
    for (size_t i = 0; i + 1 < jump.size(); ++i) {
        updates(1);
        EXPECT_EQ(o->getSprite()->getPosition(), base + eng::Point(0, jump[i])) << i;
        EXPECT_EQ(endSprite->getPosition(), base) << i;
    }
    // The scale is kept to show that the spring pauses for the update in which the list runs out
    // and moves again in the next.
    const float scale = o->getSprite()->getScale();
    updates(1); // the list runs out: back at the base, and nothing else in this update
    EXPECT_EQ(o->getSprite()->getPosition(), base);
    EXPECT_EQ(o->getSprite()->getScale(), scale);
    updates(1);
    EXPECT_EQ(o->getSprite()->getPosition(), base);
    EXPECT_NE(o->getSprite()->getScale(), scale);

    overlays()->ntf_ani_begin_on_parent(ANIMATIONS::ANI_TOVIK_DIVE);
    updates(5); // 0, 0, -10, -10, -20
    EXPECT_EQ(o->getSprite()->getPosition(), base + eng::Point(0, -20));
    // An animation without a list ends the movement but does not reset the offset, so the dive's
    // -20 stays.
    overlays()->ntf_ani_begin_on_parent(ANIMATIONS::ANI_TOVIK_SWIM); // no list: it stops where it is
    updates(2);
    EXPECT_EQ(o->getSprite()->getPosition(), base + eng::Point(0, -20));
}

TEST_F(TovikOverlayControllerTest, TheControllerTakesItsOverlaysWithIt) {
    shield();
    overlays()->request_create(TovikOverlayBase::DESTRUCTIVE, body);
    // One direct child per overlay: the glove's arm hangs under its holder and not under the body.
    ASSERT_EQ(body->getChildren().size(), 2u);
    delete TovikOverlayController::existing();
    EXPECT_TRUE(body->getChildren().empty());
}

} // namespace

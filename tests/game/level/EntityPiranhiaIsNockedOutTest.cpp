/*
 * Tests the flight of a piranhia that has been knocked out: random values drawn at construction, a
 * fixed number of updates along a curve, and one splash at the end. The constructor already
 * performs the first update, so every count here is one less than the length of the flight.
 * Entities made on the stack are closed with onDestroy by the test, while the last test lets the
 * entity controller create and remove one.
 */
#include "game/level/EntityPiranhiaIsNockedOut.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/run/Entity_animation.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/SpriteBatch.h"
#include "tests/game/level/ChaserTestSupport.h"

namespace {

using Nocked = EntityPiranhiaIsNockedOut;

class NockedOutTest : public ChaserTest {
protected:
    // Takes one value from the seeded generator and scales it by 2 to the power 31, the same way
    // the entity gets its fractions. Each call moves the sequence on, so the order of calls
    // matters.
    static float uniform() { return static_cast<float>(sys::Random::next48()) / 2147483648.f; }
    static int splashes() { return entitiesOf<Entity_animation>(); }
    const eng::Point kAt = eng::Point(120, 640);
};

TEST_F(NockedOutTest, ItDrawsItsFlightInOrder) {
    struct Case {
        // The rows fit a rule of draw modulo 100 below 50: 349 gives 49 and a negative spin, 60 a
        // positive one; 149 gives 49 and a mirrored sprite, 50 an unmirrored one.
        std::deque<uint32_t> halves; // sign of x, sign of spin, mirror
        float xSign, spinSign;
        bool mirrored;
    };
    const Case cases[] = {{{10, 60, 149}, -1.f, 1.f, true}, {{99, 0, 50}, 1.f, -1.f, false}, {{49, 349, 0}, -1.f, -1.f, true}};
    ASSERT_TRUE(Globals::I()->isHd()); // every device is taken for HD: the flight is twice as far
    for (const Case& c : cases) {
        sys::Random::seed(77);
        // These four lines must stay in the order in which the entity draws: peak, x, y, spin. A
        // fraction of 0.5 would give a peak of 1.75 and an x of 15, doubled to 30 by k.
        const float peak = 1.5f + 0.5f * uniform();
        const float vx = 10.f + 10.f * uniform();
        const float vy = 100.f + 100.f * uniform();
        const float spin = 20.f + 40.f * uniform();
        // Rewinds the generator, so the entity gets the very fractions just used for the expected
        // values.
        sys::Random::seed(77);
        draws = c.halves;
        Nocked n(kAt);
        const float k = 2.f;
        EXPECT_FLOAT_EQ(n.getPeakScale(), peak);
        EXPECT_FLOAT_EQ(n.getVelocity().x, c.xSign * vx * k);
        EXPECT_FLOAT_EQ(n.getVelocity().y, vy * k);
        EXPECT_FLOAT_EQ(n.getSpin(), c.spinSign * spin);
        ASSERT_NE(n.getSprite(), nullptr);
        EXPECT_EQ(n.getSprite()->isFlipX(), c.mirrored);
        n.onDestroy();
    }
}

TEST_F(NockedOutTest, ItShowsFrame55InFrontOnTheSurfaceSheet) {
    Nocked n(kAt);
    eng::Sprite* s = n.getSprite();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getParent(), TextureSheet_obstacles::I()->getSheet(TextureSheet_obstacles::SHEET_SURFACE));
    EXPECT_EQ(s->getZOrder(), 9);
    EXPECT_EQ(s->getTextureRect(), TextureSheet_obstacles::I()->getRect(55));
    n.onDestroy();
    EXPECT_EQ(n.getSprite(), nullptr);
}

TEST_F(NockedOutTest, ItFlies32UpdatesUpTheRiverThenSplashesOnce) {
    Nocked n(kAt); // its first update
    const eng::Point v = n.getVelocity();
    float biggest = 0.f;
    // Updates 2 to 31. The largest scale is only sampled once an update, so it comes near the peak
    // but need not hit it exactly.
    for (int i = 2; i <= 31; ++i) {
        n.update();
        biggest = std::max(biggest, n.getSprite()->getScale());
        EXPECT_GT(n.getSprite()->getPosition().y, kAt.y) << i;
    }
    EXPECT_FALSE(n.done());
    EXPECT_EQ(splashes(), 0);
    EXPECT_NEAR(biggest, n.getPeakScale(), 0.01f);
    n.update();
    EXPECT_TRUE(n.done());
    EXPECT_EQ(splashes(), 1);
    const eng::Point landed = n.getSprite()->getPosition();
    // The angle grows by 0.1 an update, and 3.2 is the first value past pi, hence 32 updates. Here
    // k is about 0.99915, so the velocity is in effect the offset of the whole flight, not a
    // distance per update.
    const float k = (1.f - std::cos(3.2f)) * 0.5f;
    EXPECT_NEAR(landed.x, kAt.x + v.x * k, 1e-3f);
    EXPECT_NEAR(landed.y, kAt.y + v.y * k, 1e-3f);
    EXPECT_GT(landed.y, kAt.y);
    EXPECT_NEAR(n.getSprite()->getRotation(), n.getSpin() * k, 1e-3f);
    n.update(); // the controller may step it again before it deletes it
    EXPECT_EQ(splashes(), 1);
    n.onDestroy();
}

TEST_F(NockedOutTest, TheEntityControllerMakesAndEndsIt) {
    EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_PIRANHIA_IS_NOCKED_OUT, 0, "", kAt.x, kAt.y, 0, 0, 0);
    // With the update inside the constructor, 31 rounds make the 32 of a full flight. The round
    // after that removes the entity.
    for (int i = 0; i < 31; ++i) EntityController::I()->update();
    EXPECT_EQ(splashes(), 1);
    EntityController::I()->update();
    EXPECT_EQ(EntityController::I()->getNumberOfEntities(), 1); // only the splash is left
    EXPECT_EQ(splashes(), 1);
}

} // namespace

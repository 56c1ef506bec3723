/*
 * Checks how a cue that holds several sounds turns one random draw into one of them.
 */
#include "game/core/PlaySound.h"

#include <gtest/gtest.h>

#include "runtime/system/Random.h"

namespace {

TEST(PlaySoundTest, ADrawPicksTheAlternativeAtItsFractionOfTheList) {
    PlaySound cue(68, 0);
    cue.addSound(70);
    cue.addSound(70); // twice: picked twice as often
    struct Case {
        uint32_t draw;
        // With three entries, 33 still falls in the first third and 34 in the second; 100 picks as
        // 0 does.
        SOUND_ID picked;
    } cases[] = {{0, 68}, {33, 68}, {34, 70}, {99, 70}, {100, 68}, {166, 70}};
    for (const Case& c : cases) {
        sys::Random::override32([&c] { return c.draw; });
        EXPECT_EQ(cue.selectSound(), c.picked) << c.draw;
    }
    // The override refers to the local table, so it has to go before the test returns.
    sys::Random::override32(nullptr);
    EXPECT_FALSE(cue.done());
}

} // namespace

/*
 * Checks the key table from name to index to keycode and back, then drives one DesktopKeys through
 * presses and releases and reads the events it appends. Keys stay held from step to step, so the
 * second test's steps depend on their order.
 */
#include "host/DesktopKeys.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

namespace {

using Event = InputScript::Event;

// The keys a person uses at a desk, written out here rather than read from the table.
TEST(DesktopKeysTest, NamesAndKeycodesOfTheKeys) {
    const struct {
        const char* name;
        int keycode;
    } keys[] = {{"left", SDLK_LEFT}, {"right", SDLK_RIGHT},   {"a", SDLK_a},
                {"d", SDLK_d},       {"escape", SDLK_ESCAPE}, {"backspace", SDLK_BACKSPACE}};
    // The index links the lookups, so a name not found (-1) ends the test before it is used to
    // fetch a keycode.
    for (const auto& k : keys) {
        const int index = DesktopKeys::indexOfName(k.name);
        ASSERT_GE(index, 0) << k.name;
        EXPECT_EQ(DesktopKeys::keycodeAt(index), k.keycode) << k.name;
        EXPECT_EQ(DesktopKeys::indexOfKeycode(k.keycode), index) << k.name;
    }
    EXPECT_EQ(DesktopKeys::indexOfName("space"), -1);
    EXPECT_EQ(DesktopKeys::indexOfKeycode(SDLK_SPACE), -1);
}

// A held tilt key gives a tilted sample every frame; letting go gives one level sample, then none.
TEST(DesktopKeysTest, TiltKeysTiltWhileHeldAndTheBackKeysPressBack) {
    DesktopKeys keys;
    std::vector<Event> out;
    keys.sample(1, &out);
    EXPECT_TRUE(out.empty()) << "level and never tilted: no samples";
    keys.press(DesktopKeys::indexOfName("left"), 2, &out);
    EXPECT_TRUE(out.empty());
    // Frames 2, 3 and 4 are sampled, hence three events; the press itself added none.
    for (long frame = 2; frame < 5; ++frame) keys.sample(frame, &out);
    ASSERT_EQ(out.size(), 3u);
    for (const Event& e : out) {
        EXPECT_EQ(e.kind, InputScript::Tilt);
        EXPECT_LT(e.x, -0.2f) << "a clear tilt to the left";
    }
    // Emptying the list drops only the events: left is still held when d goes down.
    out.clear();
    keys.press(DesktopKeys::indexOfName("d"), 5, &out);
    keys.sample(5, &out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].x, 0.f) << "left and right at once cancel out";
    out.clear();
    keys.release(DesktopKeys::indexOfName("left"));
    keys.sample(6, &out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_GT(out[0].x, 0.2f) << "right alone";
    out.clear();
    keys.release(DesktopKeys::indexOfName("d"));
    // Frame 7 gives the level sample and frame 8 nothing, so two calls leave one event.
    keys.sample(7, &out);
    keys.sample(8, &out);
    ASSERT_EQ(out.size(), 1u) << "one level sample after the last key";
    EXPECT_EQ(out[0].x, 0.f);
    out.clear();
    // Back is reported by the press itself, so both events are there before frame 11 is sampled.
    keys.press(DesktopKeys::indexOfName("escape"), 9, &out);
    keys.press(DesktopKeys::indexOfName("backspace"), 10, &out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, InputScript::Back);
    EXPECT_EQ(out[1].kind, InputScript::Back);
    keys.sample(11, &out);
    EXPECT_EQ(out.size(), 2u) << "the back key does not tilt";
}

} // namespace

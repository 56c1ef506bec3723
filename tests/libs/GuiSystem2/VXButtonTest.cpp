/*
 * Touches a button and checks its size, colour, click events and click sounds after each phase. A
 * press changes the button's own Size and Colour, so the end of the press has to put both back.
 * The sound goes with that end, so a release off the button or a cancelled touch plays it too,
 * while the click event needs a release on the enabled button.
 */
#include "libs/GuiSystem2/VXButton.h"

#include <gtest/gtest.h>

#include "tests/libs/GuiSystem2/WidgetFixture.h"
#include "tests/support/Colours.h"

namespace {

const GUIColour kWhite = bytes(255, 255, 255, 255);
const GUIColour kPressed = bytes(153, 153, 153, 229); // 0.6, 0.6, 0.6, 0.9
const GUIColour kDisabled = bytes(127, 127, 127, 255);

// A 100 x 40 button at (10, 10) of the GUI layer, counting its clicks.
class VXButtonTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        button = own(new VXButton());
        button->Position = Vector2(10, 10);
        button->Size = Vector2(100, 40);
        button->Parent = gui->Root();
        button->Click += event_handler(this, &VXButtonTest::onClick);
    }
    void onClick(GUIControl::EventData*) { ++clicks; }
    // The colour the next frame draws the button in.
    GUIColour drawn() {
        // Room for one quad: four corners and two triangles of three indices. The first corner's
        // colour stands for all four.
        short indices[6];
        Vector2 vertices[4], texCoords[4];
        GUIColour colours[4];
        int vertexCount = 0, indexCount = 0;
        button->Visualize(indices, vertices, texCoords, colours, vertexCount, indexCount);
        return colours[0];
    }
    void expectAtRest(const GUIColour& colour) {
        EXPECT_EQ(button->Size.Get(), Vector2(100, 40));
        EXPECT_EQ(button->Colour.Get(), colour);
        EXPECT_EQ(drawn(), colour);
    }
    VXButton* button = nullptr;
    int clicks = 0;
};

TEST_F(VXButtonTest, APressGrowsAndGreysItAndEveryReleaseRestoresItWithAClickSound) {
    down(0, 50, 30);
    // Grown by 2.5 %: 100 * 1.025 = 102.5 and 40 * 1.025 = 41.
    EXPECT_EQ(button->Size.Get(), Vector2(102.5f, 41));
    EXPECT_EQ(drawn(), kPressed);
    EXPECT_EQ(sound->clicks(), 0);
    up(0, 50, 30);
    expectAtRest(kWhite);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sound->clicks(), 1);

    down(0, 50, 30);
    up(0, 300, 300); // far off the button: no click, but the release sounds all the same
    expectAtRest(kWhite);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sound->clicks(), 2);
}

TEST_F(VXButtonTest, DisabledItIsGreyTakesNoTouchAndEnabledAgainWhite) {
    button->Enabled = false;
    expectAtRest(kDisabled);
    tap(50, 30);
    expectAtRest(kDisabled);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(sound->clicks(), 0);
    button->Enabled = true;
    expectAtRest(kWhite);
}

TEST_F(VXButtonTest, DisabledDuringAPressItReturnsGreyNotWhite) {
    down(0, 50, 30);
    button->Enabled = false;
    // The release has to pick the colour by Enabled as it is now; putting back the colour from
    // before the press would show white.
    up(0, 50, 30);
    expectAtRest(kDisabled);
    EXPECT_EQ(clicks, 0);
    button->Enabled = true;
    tap(50, 30);
    expectAtRest(kWhite);
    EXPECT_EQ(clicks, 1);
}

TEST_F(VXButtonTest, TwoFingersGrowItOnceAndTheLastReleaseRestoresIt) {
    down(0, 40, 30);
    down(1, 60, 30);
    // Growing again for the second finger would make it 105.0625 wide.
    EXPECT_EQ(button->Size.Get(), Vector2(102.5f, 41));
    up(0, 40, 30);
    EXPECT_EQ(button->Size.Get(), Vector2(102.5f, 41));
    EXPECT_EQ(button->Colour.Get(), kPressed);
    up(1, 60, 30);
    expectAtRest(kWhite);
    // The fingers share one pressed look, but the release of each is a click of its own.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(sound->clicks(), 2);
}

TEST_F(VXButtonTest, ACancelledTouchRestoresItWithoutAClick) {
    down(0, 50, 30);
    cancel(0, 50, 30);
    expectAtRest(kWhite);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(sound->clicks(), 1); // a cancelled touch ends like a release
}

TEST_F(VXButtonTest, DetachedWhilePressedItLetsGoOfThePress) {
    down(0, 50, 30);
    button->Parent = nullptr;
    up(0, 50, 30); // the touch no longer reaches it
    // Losing the parent has to restore the look, since no release arrives afterwards to do it.
    expectAtRest(kWhite);
    button->Parent = gui->Root();
    tap(50, 30);
    expectAtRest(kWhite);
    // Exactly one click: nothing of the broken-off press is left over, and the button works again
    // once attached.
    EXPECT_EQ(clicks, 1);
}

} // namespace

/*
 * Checks the credits table and the roll that scrolls it. CreateText makes one label per table
 * line; MoveText shifts them all and sets each one's visibility and alpha from its height in the
 * roll; MoveLoop advances the offset with time and wraps it. Some tests call these methods
 * directly with chosen values, while the last one runs whole frames, to show that the roll is
 * driven through the menu's control tree and only while visible.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/menus/Credits.h"
#include "game/menus/CreditsScreen.h"
#include "game/menus/MenuController_startScreen.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "tests/game/menus/StartScreenFixture.h"

namespace {

// On the 320 x 480 screen the roll is 336 high, 144 above the bottom.
const float kRollHeight = 0.7f * 480;

class CreditsScreenTest : public StartScreenFixture {
protected:
    void SetUp() override {
        StartScreenFixture::SetUp();
        // Creates the start screen's controller, whose GUI root becomes the roll's parent below.
        MenuController_startScreen::I();
        roll = new CreditsScreen();
        roll->Parent = MenuController_startScreen::I()->getGuiRoot();
        roll->Position = Vector2(0, 0.3f * 480);
        roll->Size = Vector2(320, kRollHeight);
        roll->CreateText();
    }
    void TearDown() override {
        // Deleted while its parent root still exists, before the base fixture tears the start
        // screen down.
        delete roll;
        StartScreenFixture::TearDown();
    }
    // The text control at the end of the label's chain carries its colour.
    static GUIColour colourOf(VXGuiLabel* label) {
        return label->getHolder()->Children.Get(0)->Children.Get(0)->Children.Get(0)->Colour.Get();
    }
    VXGuiLabel* line(int i) { return roll->getLines().at(static_cast<size_t>(i)); }
    // Only the frame time is filled in; MoveLoop gets null for the other two fields.
    static GUIControl::UpdateData step(float dt) { return GUIControl::UpdateData{nullptr, dt, nullptr}; }

    CreditsScreen* roll = nullptr;
};

TEST_F(CreditsScreenTest, TheTableHoldsSeventyEightLinesOfTheGivenKinds) {
    Credits* credits = Credits::I();
    ASSERT_EQ(credits->getNumLines(), 78);
    EXPECT_EQ(credits->getLine(0), "Brindlemoor v.Unknown");
    // Role headings by their line number.
    const struct {
        int line;
        const char* text;
    } roles[] = {{7, "-Producer-"},
                 {10, "-Creative Director-"},
                 {13, "-Game Design-"},
                 {16, "-Lead Programmer-"},
                 {19, "-Graphics-"},
                 {24, "-Programming-"},
                 {28, "-Level Design-"},
                 {33, "-PR & Marketing-"},
                 {36, "-Special Thanks-"},
                 {59, "-Project Lead & Producer-"},
                 {62, "-Creative Director-"},
                 {65, "-Junior Producers-"},
                 {69, "-Additional QA-"},
                 {73, "-Publishing & Marketing-"},
                 {76, "-PR Manager-"}};
    for (const auto& r : roles) EXPECT_EQ(credits->getLine(r.line - 1), r.text) << r.line;
    // The numbers here and in the role table count from 1, while getLine counts from 0, hence the
    // n - 1. Every number missing from this set must have text, so a shifted or dropped line
    // fails.
    const std::set<int> blanks = {4, 6, 9, 12, 15, 18, 23, 27, 32, 35, 55, 56, 58, 61, 64, 68, 72, 75};
    for (int n = 1; n <= 78; ++n) EXPECT_EQ(credits->getLine(n - 1).empty(), blanks.count(n) == 1) << n;
    // An index just past either end gives an empty string.
    EXPECT_EQ(credits->getLine(78), "");
    EXPECT_EQ(credits->getLine(-1), "");
}

TEST_F(CreditsScreenTest, LinesStandOneStepApartBelowTheLowerEdge) {
    ASSERT_EQ(roll->getLines().size(), 78u);
    const float step = 39.f * 480 / 1024; // 18.28125
    EXPECT_FLOAT_EQ(step, 18.28125f);
    for (int i : {0, 1, 77}) {
        EXPECT_FLOAT_EQ(line(i)->getHolder()->Position.Get().y, -i * step) << i;
        EXPECT_FLOAT_EQ(line(i)->getHolder()->Position.Get().x, 160) << i;
    }
    EXPECT_FLOAT_EQ(roll->getTextHeight(), 78 * step);
}

TEST_F(CreditsScreenTest, LinesFadeInOverTheLowestTenthAndOutUpToNineTenths) {
    const float h = kRollHeight;
    // Heights are fractions of 336. The fade in runs from 0 to 33.6, so 16.8 gives half of 255;
    // the fade out runs from 268.8 to 302.4. Both ends of the range are still visible at alpha 0,
    // and a line is hidden only beyond them.
    const struct {
        float y;
        bool shown;
        int alpha;
    } cases[] = {{-0.01f, false, 0},    {0, true, 0},        {0.05f * h, true, 127}, {0.1f * h, true, 255},
                 {0.5f * h, true, 255}, {0.8f * h, true, 255}, {0.85f * h, true, 127}, {0.9f * h, true, 0},
                 {0.9f * h + 0.5f, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        roll->MoveText(Vector2(0, c.y));
        EXPECT_EQ(line(0)->getHolder()->Visible.Get(), c.shown);
        // A hidden line's colour is not checked; the alpha in those rows is just a filler.
        if (!c.shown) continue;
        const GUIColour colour = colourOf(line(0));
        EXPECT_EQ(colour.r, 253);
        EXPECT_EQ(colour.g, 112);
        EXPECT_EQ(colour.b, 0);
        EXPECT_NEAR(colour.a, c.alpha, 1);
    }
}

TEST_F(CreditsScreenTest, TheRollRisesFromZeroWhenShownAndWrapsAfterTheLastLine) {
    roll->Visible = true;
    EXPECT_EQ(roll->getOffset(), 0.f);
    roll->MoveLoop(step(1.f));
    EXPECT_FLOAT_EQ(roll->getOffset(), 46.875f);
    // One loop is the roll's height plus the text's, 336 + 1425.9375 = 1761.9375, so the last line
    // has left the top before the first one returns.
    const float loop = kRollHeight + roll->getTextHeight();
    // Long enough to move exactly one loop, about 37.6 seconds. Starting from 46.875, the offset
    // must come back to 46.875.
    roll->MoveLoop(step(loop / 46.875f));
    EXPECT_NEAR(roll->getOffset(), 46.875f, 1e-2f) << "a large frame time wraps";
    EXPECT_LT(roll->getOffset(), loop);
    roll->Visible = false;
    roll->Visible = true;
    EXPECT_EQ(roll->getOffset(), 0.f) << "showing again starts from the beginning";
}

TEST_F(CreditsScreenTest, OnlyAShownRollMovesAndNoLabelIsBuiltWhileItDoes) {
    // Counted after CreateText, so an equal count later means that scrolling reuses the labels.
    const int controls = GUIControl::ControlCount();
    runFrames(3);
    EXPECT_EQ(roll->getOffset(), 0.f) << "hidden, it does no work";
    roll->Visible = true;
    runFrames(60);
    // Sixty frames add up to one second, which at 46.875 per second gives this offset.
    EXPECT_NEAR(roll->getOffset(), 46.875f, 0.01f);
    EXPECT_EQ(GUIControl::ControlCount(), controls);
    const float reached = roll->getOffset();
    roll->Visible = false;
    runFrames(3);
    // Hiding freezes the offset; the return to zero happens on showing.
    EXPECT_EQ(roll->getOffset(), reached);
}

} // namespace

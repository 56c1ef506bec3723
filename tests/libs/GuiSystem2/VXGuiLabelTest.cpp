/*
 * Checks how a text label fits its box: the scale it picks, where the scaled text lands, its
 * colour, and the scale shared by the labels of one group. The tests hang labels under the
 * fixture's GUI root and read the outcome from getScale, from the controls nested below the
 * label's holder, from the quads the text control draws, or from the log. The labels are locals of
 * the test bodies, so they are gone before TearDown releases the GUI layer and deletes the font
 * and group controllers.
 */
#include "libs/GuiSystem2/VXGuiLabel.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUILabel.h"
#include "libs/GuiSystem2/VXGuiLabelAjustmentCtrl.h"
#include "tests/libs/GuiSystem2/WidgetFixture.h"
#include "tests/support/Colours.h"

namespace {

// The fixture font at the labels' font size 24: "A" is 12 x 24, "AB" 25.5 x 24.
const char* const kFont = "FontWithStrokeHD";

class VXGuiLabelTest : public WidgetFixture {
protected:
    // The holder is hung under the GUI root by hand, since the constructor is given no parent. The
    // caller owns the label and decides when it leaves its group by resetting the pointer.
    std::unique_ptr<VXGuiLabel> label(const std::string& text, Vector2 box, int alignment = 1,
                                      LABEL_SCALE_GROUP::type group = LABEL_SCALE_GROUP::NO_SCALEGROUP,
                                      Vector2 anchor = Vector2(0.5f), const GUIColour* colour = nullptr) {
        auto l = std::make_unique<VXGuiLabel>(text, kFont, alignment, anchor, Vector2(0.5f), box, colour, false, group);
        l->getHolder()->Parent = gui->Root();
        return l;
    }
    // Two steps down from the holder sits the control whose Size is the unscaled text and whose
    // Transform carries the scale; the text control is its first child. The cast in textOf is
    // unchecked, so a change to this nesting must be followed here.
    static GUIControl* scalerOf(VXGuiLabel* l) { return l->getHolder()->Children.Get(0)->Children.Get(0); }
    static GUILabel* textOf(VXGuiLabel* l) { return static_cast<GUILabel*>(scalerOf(l)->Children.Get(0)); }
    struct Quads {
        std::vector<Vector2> vertices;
        std::vector<GUIColour> colours;
    };
    // The letter quads the next frame draws, in GUI space.
    static Quads drawn(VXGuiLabel* l) {
        GUILabel* text = textOf(l);
        // Drawing takes two passes: the first one only counts, so that the arrays can be sized,
        // and the counters go back to zero before the second one fills the arrays.
        int vertexCount = 0, indexCount = 0;
        text->TestVisualize(vertexCount, indexCount);
        std::vector<short> indices(indexCount);
        std::vector<Vector2> texCoords(vertexCount);
        Quads q{std::vector<Vector2>(vertexCount), std::vector<GUIColour>(vertexCount)};
        vertexCount = indexCount = 0;
        text->Visualize(indices.data(), q.vertices.data(), texCoords.data(), q.colours.data(), vertexCount, indexCount);
        return q;
    }
    static Box drawnBounds(VXGuiLabel* l) {
        // The bounds start inside out, so the first vertex replaces all four edges. A label that
        // draws no quads keeps the inverted box and fails the comparison.
        Box b(1e7f, 1e7f, -1e7f, -1e7f);
        for (const Vector2& v : drawn(l).vertices) {
            b.left = std::min(b.left, v.x);
            b.top = std::min(b.top, v.y);
            b.right = std::max(b.right, v.x);
            b.bottom = std::max(b.bottom, v.y);
        }
        return b;
    }
    static void expectBox(const Box& got, const Box& want, const char* what) {
        EXPECT_NEAR(got.left, want.left, 1e-3f) << what;
        EXPECT_NEAR(got.top, want.top, 1e-3f) << what;
        EXPECT_NEAR(got.right, want.right, 1e-3f) << what;
        EXPECT_NEAR(got.bottom, want.bottom, 1e-3f) << what;
    }
};

TEST_F(VXGuiLabelTest, TheTextIsScaledToTouchItsBoxWithoutOverflowing) {
    // The scale is the smaller of box width / text width and box height / text height. "AB" in 51
    // x 100 gives min(51 / 25.5, 100 / 24) = 2, and "A" in 120 x 48 gives min(120 / 12, 48 / 24) =
    // 2.
    struct Case {
        const char* text;
        Vector2 box;
        float scale;
    } cases[] = {
        {"AB", Vector2(51, 100), 2.f},     // as wide as the box
        {"AB", Vector2(12.75f, 24), 0.5f}, // shrunk to the width
        {"A", Vector2(120, 48), 2.f},      // a short text grows until it touches the box's height
        {"A", Vector2(120, 12), 0.5f},
    };
    for (const Case& c : cases) {
        auto l = label(c.text, c.box);
        EXPECT_NEAR(l->getScale(), c.scale, 1e-5f) << c.text << " in " << c.box.x;
    }
}

TEST_F(VXGuiLabelTest, TheAnchorOfTheTextSitsOnTheAnchorOfTheBox) {
    // The scaled text is as wide as the box, so only the anchor's y moves it here. The box spans
    // 50 to 150 in y and the text is 48 high: y 0.5 gives 100 - 24 = 76 to 124, y 1 ends at 150,
    // and y 0 starts at 50.
    struct Case {
        const char* what;
        int alignment;
        Vector2 anchor;
        Box drawn;
    } cases[] = {
        // The box of 51 x 100 is centred on (100, 100); "AB" at scale 2 is 51 x 48.
        {"centred", 1, Vector2(0.5f, 0.5f), Box(74.5f, 76, 125.5f, 124)},
        {"left at the left edge", 0, Vector2(0, 0.5f), Box(74.5f, 76, 125.5f, 124)},
        {"right at the top right", 2, Vector2(1, 1), Box(74.5f, 102, 125.5f, 150)},
        {"centred at the bottom", 1, Vector2(0.5f, 0), Box(74.5f, 50, 125.5f, 98)},
    };
    for (const Case& c : cases) {
        auto l = label("AB", Vector2(51, 100), c.alignment, LABEL_SCALE_GROUP::NO_SCALEGROUP, c.anchor);
        l->getHolder()->Position = Vector2(100, 100);
        // The size stays that of the unscaled text; only the transform grows it to 51 x 48.
        EXPECT_EQ(scalerOf(l.get())->Size.Get(), Vector2(25.5f, 24)) << c.what;
        expectBox(drawnBounds(l.get()), c.drawn, c.what);
    }
}

TEST_F(VXGuiLabelTest, NewTextRefitsAtOnceAndNoTextKeepsTheLastFit) {
    // A label built without text has nothing to fit, so it starts at scale 1 with a size of 20 x
    // 20.
    auto l = label("", Vector2(51, 100));
    EXPECT_EQ(l->getScale(), 1.f);
    EXPECT_EQ(scalerOf(l.get())->Size.Get(), Vector2(20, 20));
    l->setText("AB");
    EXPECT_NEAR(l->getScale(), 2.f, 1e-5f);
    l->setText("ABAB");
    EXPECT_LT(l->getScale(), 1.f);
    // The fitted value is compared exactly afterwards, because an empty text must leave the scale
    // untouched, not compute a similar one.
    const float fitted = l->getScale();
    l->setText("");
    EXPECT_EQ(l->getScale(), fitted);
}

TEST_F(VXGuiLabelTest, AGlyphWithoutExtentKeepsThePreviousScale) {
    std::ifstream in(TOVIK_FIXTURES_DIR "/gui_font.fnt");
    std::stringstream text;
    text << in.rdbuf();
    std::string font = text.str();
    // Character 46 is the full stop, added here with zero width and height. If the fixture had no
    // closing chars tag, insert would throw and the test would fail instead of running on the
    // unchanged font.
    font.insert(font.find("</chars>"), R"(<char id="46" x="0" y="0" width="0" height="0" xoffset="0" )"
                                       R"(yoffset="0" xadvance="10" page="0" chnl="15"/>)");
    // The changed font replaces the fixture's copy before the first label exists, so that label is
    // already built with it.
    std::ofstream(fontFolder() + "/BrindlemoorFont.fnt") << font;

    auto l = label("AB", Vector2(51, 100));
    // Dividing the box by an extent of zero would give no usable scale, so the 2 fitted for "AB"
    // has to stay, both in getScale and in the transform.
    l->setText(".");
    EXPECT_NEAR(l->getScale(), 2.f, 1e-5f);
    EXPECT_EQ(scalerOf(l.get())->Transform.Get(), Matrix3x3::CreateScale(l->getScale(), l->getScale()));
}

TEST_F(VXGuiLabelTest, TheColourIsCopiedAndMayChange) {
    auto red = std::make_unique<GUIColour>(bytes(255, 0, 0, 255));
    auto l = label("AB", Vector2(51, 100), 1, LABEL_SCALE_GROUP::NO_SCALEGROUP, Vector2(0.5f), red.get());
    red.reset(); // the caller's colour may go at once
    EXPECT_EQ(textOf(l.get())->Colour.Get(), bytes(255, 0, 0, 255));
    EXPECT_EQ(drawn(l.get()).colours.at(0), bytes(255, 0, 0, 255));
    l->setColor(bytes(0, 0, 255, 255));
    EXPECT_EQ(drawn(l.get()).colours.at(0), bytes(0, 0, 255, 255));

    // A null colour means opaque white.
    auto plain = label("AB", Vector2(51, 100));
    EXPECT_EQ(textOf(plain.get())->Colour.Get(), bytes(255, 255, 255, 255));
    plain->show(false);
    EXPECT_FALSE(plain->getHolder()->Visible.Get());
}

TEST_F(VXGuiLabelTest, TheLabelsOfAGroupShareTheSmallestScaleWhichNeverRises) {
    const auto group = LABEL_SCALE_GROUP::SCALEGROUP_SHOPITEM;
    // "A" is 12 wide and "AB" 25.5: boxes 9.6, 7.2 and 22.95 wide fit them at 0.8, 0.6 and 0.9.
    auto first = label("A", Vector2(9.6f, 1000), 1, group);
    EXPECT_NEAR(first->getScale(), 0.8f, 1e-5f);
    // The newcomer needs 7.2 / 12 = 0.6, which is below the group's 0.8, so the label already in
    // the group shrinks as well.
    auto second = label("A", Vector2(7.2f, 1000), 1, group);
    EXPECT_NEAR(first->getScale(), 0.6f, 1e-5f);
    EXPECT_NEAR(second->getScale(), 0.6f, 1e-5f);
    // By itself this one fits at 22.95 / 25.5 = 0.9, but it has to take the group's 0.6.
    auto third = label("AB", Vector2(22.95f, 1000), 1, group);
    EXPECT_NEAR(third->getScale(), 0.6f, 1e-5f);

    // Another group and a label without a group both keep their own fit of 12 / 12 = 1.
    auto other = label("A", Vector2(12, 1000), 1, LABEL_SCALE_GROUP::SCALEGROUP_SHOPITEM_TITLE);
    auto alone = label("A", Vector2(12, 1000));
    EXPECT_NEAR(other->getScale(), 1.f, 1e-5f);
    EXPECT_NEAR(alone->getScale(), 1.f, 1e-5f);

    third->setText("A"); // would fit at 1.9
    EXPECT_NEAR(third->getScale(), 0.6f, 1e-5f);

    // The member that needed the smallest scale leaves; the group keeps its scale, across screens too.
    second.reset();
    first.reset();
    third.reset();
    // Alone this label would fit at 1; the 0.6 comes from the group, which outlives its members.
    auto later = label("A", Vector2(12, 1000), 1, group);
    EXPECT_NEAR(later->getScale(), 0.6f, 1e-5f);
    EXPECT_FALSE(log.contains("VXGuiLabelAjustment"));
}

TEST_F(VXGuiLabelTest, ValuesWithoutAKeyShareTheGroupNotSet) {
    // Neither 12 nor 40 has a key, so both labels land in one group: the first needs 6 / 12 = 0.5,
    // and the second takes that although its own box allows 1.
    auto twelve = label("A", Vector2(6, 1000), 1, static_cast<LABEL_SCALE_GROUP::type>(12));
    auto beyond = label("A", Vector2(12, 1000), 1, static_cast<LABEL_SCALE_GROUP::type>(40));
    EXPECT_NEAR(beyond->getScale(), 0.5f, 1e-5f);
    EXPECT_EQ(LABEL_SCALE_GROUP::key(static_cast<LABEL_SCALE_GROUP::type>(12)), "not set");
    EXPECT_EQ(LABEL_SCALE_GROUP::key(LABEL_SCALE_GROUP::SCALEGROUP_CREDIT_SCREEN), "SCALEGROUP_CREDIT_SCREEN");
    EXPECT_EQ(LABEL_SCALE_GROUP::key(LABEL_SCALE_GROUP::SCORE_TITLES), "SCORE_TITLES");
}

TEST_F(VXGuiLabelTest, JoiningTwiceOrLeavingAGroupNotJoinedWarns) {
    auto l = label("A", Vector2(12, 1000), 1, LABEL_SCALE_GROUP::SCALEGROUP_CURTAIN_BUTTONS);
    // The constructor has already put the label into this group, so asking again must warn and
    // leave a single entry.
    VXGuiLabelAjustmentCtrl::I()->request_addLabel(l.get(), "SCALEGROUP_CURTAIN_BUTTONS");
    EXPECT_TRUE(log.contains("void VXGuiLabelAjustmentGroup::add_label(VXGuiLabel* l){label already exist.. "));
    VXGuiLabelAjustmentCtrl::I()->request_removeLabel(l.get(), "SCORE_TITLES");
    EXPECT_TRUE(log.contains("void VXGuiLabelAjustmentGroup::remove_label(VXGuiLabel* l){could not find label to "
                             "remove.. "));
    // The log is emptied so that it shows only what the destructor causes. Silence means the label
    // was still found in its own group after the refused removal from the other one.
    log.clear();
    l.reset(); // it was in its own group only once
    EXPECT_TRUE(log.texts().empty());
}

} // namespace

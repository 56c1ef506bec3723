/*
 * Builds the completion badge for two counts and checks its text, picture and label placement. The
 * label hangs under the badge control, and its text sits deeper in a chain of controls, so a
 * search down the tree finds the control that carries the colour.
 */
#include "game/menus/FullGameAccomplishAward.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "libs/GuiSystem2/GUILabel.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "tests/game/menus/MenuFixture.h"
#include "tests/support/Colours.h"

namespace {

using FullGameAccomplishAwardTest = MenuFixture;

// Depth-first search that returns the first text control at or below c, or null if the branch has
// none.
GUILabel* textOf(GUIControl* c) {
    if (auto* label = dynamic_cast<GUILabel*>(c)) return label;
    for (int i = 0; i < c->Children.Count(); ++i)
        if (GUILabel* found = textOf(c->Children.Get(i))) return found;
    return nullptr;
}

TEST_F(FullGameAccomplishAwardTest, TheBadgeCountsTheCompletionsInDarkRedAtAnAngle) {
    // The second count is above 999 to show the thousands separator.
    for (const auto& [count, text] : {std::pair<int, const char*>{2, "x2"}, {1234, "x1,234"}}) {
        FullGameAccomplishAward award(count);
        EXPECT_EQ(textsUnder(award.getHolder()), std::vector<std::string>{text});
        EXPECT_TRUE(award.getHolder()->PassThrough.Get());
        GUIControl* badge = award.getBadge();
        EXPECT_EQ(badge->TextureBox.Get(), GUISkin::Skin()->Rect("score menu/complete_game_award"));
        GUIControl* label = award.getLabel()->getHolder();
        EXPECT_EQ(label->Parent.Get(), badge);
        // The offset is a fraction of the badge's own size, so the label keeps its place if the
        // picture changes.
        EXPECT_EQ(label->Position.Get(), badge->Size.Get() * Vector2(0.45f, 0.6f));
        EXPECT_FLOAT_EQ(label->Rotation.Get(), -0.3f);
        ASSERT_NE(textOf(label), nullptr);
        EXPECT_EQ(textOf(label)->Colour.Get(), bytes(102, 25, 25, 255));
    }
}

} // namespace

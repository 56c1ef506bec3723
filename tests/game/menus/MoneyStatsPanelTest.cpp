/*
 * Checks the panel that writes out the wallet's total: its text and the scale of its label's
 * holder. The tests change the money through IngameValutaController, run update(), then read both
 * back. The panel is built at the first call of panel(), so a test can change the wallet before
 * the panel exists.
 */
#include "game/menus/MoneyStatsPanel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/shop/IngameValutaController.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

class MoneyStatsPanelTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        counter.Size = Vector2(200, 100);
    }
    std::vector<std::string> shown() { return textsUnder(panel().getHolder()); }
    float scale() { return panel().getLabel()->getHolder()->Transform.Get().m00; }
    MoneyStatsPanel& panel() {
        if (!made) made = std::make_unique<MoneyStatsPanel>(&counter, Vector2(0.6f, 0.7f));
        return *made;
    }
    // The panel goes before the fixture's own teardown; left to the member's destructor, it would
    // go only after it.
    void TearDown() override {
        made.reset();
        MenuFixture::TearDown();
    }

    GUIControl counter;
    std::unique_ptr<MoneyStatsPanel> made;
};

TEST_F(MoneyStatsPanelTest, TheFirstUpdateWritesTheTotalEvenWhenItIsZero) {
    EXPECT_EQ(shown(), std::vector<std::string>{""});
    EXPECT_EQ(panel().getHolder()->Parent.Get(), nullptr) << "the owner attaches it";
    EXPECT_TRUE(panel().getHolder()->PassThrough.Get());
    // The box is the fraction of the parent's size, left-aligned at mid height.
    GUIControl* box = panel().getLabel()->getHolder()->Children.Get(0);
    // 0.6 * 200 = 120 wide and 0.7 * 100 = 70 high.
    EXPECT_NEAR(box->Size.Get().x, 120, 1e-3f);
    EXPECT_NEAR(box->Size.Get().y, 70, 1e-3f);
    EXPECT_EQ(box->Pivot.Get(), Vector2(0, 0.5f));
    panel().update();
    EXPECT_EQ(shown(), std::vector<std::string>{"0"});
    EXPECT_GT(scale(), 1.1f) << "the first number pops in too";
}

TEST_F(MoneyStatsPanelTest, AChangeShowsTheNewTotalAndSwellsOnTheSpring) {
    IngameValutaController::I()->ntf_earned(12345);
    const struct {
        int update;
        float scale;
    } timeline[] = {{1, 1.18f}, {6, 1.607f}, {20, 0.710f}, {100, 0.998f}};
    // Counts on across the points: 1 update, then 5, 14 and 80 more. The scale overshoots 1, is
    // below it at update 20 and nearly back at 100.
    int done = 0;
    for (const auto& point : timeline) {
        while (done < point.update) {
            panel().update();
            ++done;
        }
        EXPECT_NEAR(scale(), point.scale, 0.002f) << point.update;
    }
    EXPECT_EQ(shown(), std::vector<std::string>{"12,345"});

    // Settled, an unchanged wallet does not kick it again; spending does, in the next update.
    for (int i = 0; i < 100; ++i) panel().update();
    EXPECT_NEAR(scale(), 1.f, 0.001f);
    ASSERT_TRUE(IngameValutaController::I()->ntf_spend(345));
    panel().update();
    EXPECT_EQ(shown(), std::vector<std::string>{"12,000"});
    // The same first step as after earning 12,345: the kick does not grow with the amount.
    EXPECT_NEAR(scale(), 1.18f, 0.002f);
}

} // namespace

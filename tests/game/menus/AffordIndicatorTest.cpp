/*
 * Checks the badge that shows how many shop items the player can afford. Each test stocks the
 * shop, changes the wallet and then drives the indicator by needRefresh() and update(). The
 * request alone shows nothing; the tests read the result after the update that follows it. Besides
 * the number, they check that the badge's controls come and go, and that a refresh sets its scale
 * swinging.
 */
#include "game/menus/AffordIndicator.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/shop/IngameValutaController.h"
#include "game/shop/Shop.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

class AffordIndicatorTest : public MenuFixture {
protected:
    // A shop of items at these prices, all at their first level.
    void stock(std::initializer_list<int> prices) {
        for (int price : prices) {
            // The same price at all five levels, so the expected number doesn't depend on which
            // level is priced.
            auto info = std::make_unique<ShopItemInfo>(ShopItemInfo::Prices{price, price, price, price, price},
                                                       ShopItemInfo::Lines{}, ShopItemInfo::Lines{});
            Shop::I()->add(ShopDef::POWERUP, new ShopItemBase("icon", "title", std::move(info),
                                                              static_cast<ShopDef::SHOP_ITEM_TYPE>(nextType++),
                                                              ShopDef::POWERUP));
        }
    }
    // The badge's number, or "none".
    static std::string badge(const AffordIndicator& indicator) {
        if (!indicator.getContainer()) return "none";
        const std::vector<std::string> texts = textsUnder(indicator.getContainer());
        // Anything but exactly one text gives "?", which matches no expected value and so fails
        // the comparison.
        return texts.size() == 1 ? texts[0] : "?";
    }

    // Runs on across stock() calls, so items added later in a test get types of their own.
    int nextType = 0;
};

TEST_F(AffordIndicatorTest, TheBadgeFollowsTheWalletOnlyAfterARefreshIsAsked) {
    stock({100, 300});
    AffordIndicator indicator;
    IngameValutaController* wallet = IngameValutaController::I();
    // The rows build on each other and must stay in order. The wallet goes from 0 to 150, enough
    // for the item at 100, then to 1150, enough for both, and back to 0. The second row still
    // expects no badge because nobody has asked for a refresh.
    const struct {
        const char* step;
        std::function<void()> act;
        const char* badge;
    } rows[] = {
        {"no stars", [&] { indicator.needRefresh(); }, "none"},
        {"stars without refresh", [&] { wallet->ntf_earned(150); }, "none"},
        {"refresh", [&] { indicator.needRefresh(); }, "1"},
        {"more stars, refreshed", [&] { wallet->ntf_earned(1000); indicator.needRefresh(); }, "2"},
        {"spent", [&] { (void)wallet->ntf_spend(1150); indicator.needRefresh(); }, "none"},
    };
    for (const auto& row : rows) {
        row.act();
        indicator.update();
        EXPECT_EQ(badge(indicator), row.badge) << row.step;
    }
    EXPECT_EQ(indicator.getHolder()->Children.Count(), 0) << "the badge's controls are gone";
}

TEST_F(AffordIndicatorTest, TheBadgeIsBuiltOnceAndARefreshKicksIt) {
    stock({100});
    IngameValutaController::I()->ntf_earned(100);
    AffordIndicator indicator;
    indicator.needRefresh();
    indicator.needRefresh();
    indicator.update();
    // Kept to compare with later, when the same control must still be in use.
    GUIControl* container = indicator.getContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Parent.Get(), indicator.getHolder());
    EXPECT_EQ(container->TextureBox.Get(), GUISkin::Skin()->Rect("score menu/counter_container"));
    EXPECT_EQ(container->Pivot.Get(), Vector2(0.5f, 0.5f));
    // Two asks before the update refreshed once: the spring got one kick of 0.1.
    EXPECT_NEAR(container->Transform.Get().m00, 1.09f, 0.001f);
    float peak = 0;
    // Follows the swing for 30 updates and records its highest scale, which lies well above the
    // 1.09 of the first update.
    for (int i = 0; i < 30; ++i) {
        indicator.update();
        peak = std::max(peak, container->Transform.Get().m00);
    }
    EXPECT_NEAR(peak, 1.303f, 0.002f);

    // Lets the spring come to rest, so that the next kick starts from the same state and gives
    // 1.09 again.
    for (int i = 0; i < 200; ++i) indicator.update();
    stock({50});
    indicator.needRefresh();
    indicator.update();
    EXPECT_EQ(indicator.getContainer(), container) << "a shown badge is not rebuilt";
    // The wallet holds 100 and the items cost 100 and 50. The badge counts each item that is
    // affordable by itself, not how many could be bought together.
    EXPECT_EQ(badge(indicator), "2");
    EXPECT_NEAR(container->Transform.Get().m00, 1.09f, 0.002f);
}

} // namespace

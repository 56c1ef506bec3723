#pragma once
#include <vector>

#include "game/menus/MenuPage.h"
#include "game/platform/GameServiceManager.h"
#include "game/shop/ShopDef.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/Vector2.h"

class MoneyStatsPanel;
class ScrollItem;
class ScrollPanel;
class ShopItem;
class ShopItemBase;
class VXButton;

// The shop page: power-ups to upgrade, characters, abilities and the pre-run utilities in one
// scrolling list, the get-stars button and the wallet above it. It sells power-ups and abilities
// itself; characters and utilities are chosen through their selections, and their rows follow the
// selections' codes from frame to frame.
class ShopMenu : public MenuPage {
public:
    explicit ShopMenu(MENU_TYPE type);
    ~ShopMenu() override;

    void update() override;
    GUIControl* getHolder() override { return mHolder; }
    void activate() override;
    void deActivate() override;

    void ntf_shopItemClicked(ShopItem* row);
    ShopItem* createShopItem(float width, bool alternate, ShopItemBase* item, bool fillIcon);
    void addItemsOfType(ShopDef::SHOP_ITEM_BASE_TYPE section, int& rowCount, float width, float headerHeight);

    void select_utilityItem(ShopDef::SHOP_ITEM_TYPE type);
    void deselect_utilityItem(ShopDef::SHOP_ITEM_TYPE type);
    void select_tovikItem(ShopDef::SHOP_ITEM_TYPE type);
    void deselect_tovikItem(ShopDef::SHOP_ITEM_TYPE type);
    void select_seasonItem(ShopDef::SHOP_ITEM_TYPE type);
    void deselect_seasonItem(ShopDef::SHOP_ITEM_TYPE type);
    void updateUtilityItems();
    void updateTovikItems();
    void updateSeasonItems();

    void GetStarsButtonClicked(GUIControl::EventData* data);
    void callback_got_present_automn(bool);
    void callback_got_present_winter(bool);
    void update_show_playhaven_placement();

    // Headers and rows, top to bottom.
    const std::vector<ScrollItem*>& getListed() const { return listed; }
    // The first listed row of the type, or null.
    ShopItem* findRow(ShopDef::SHOP_ITEM_TYPE type) const;
    GUIControl* getBox() const { return mBox; }
    GUIControl* getScrollArea() const { return mScrollArea; }
    VXButton* getGetStarsButton() const { return mGetStarsButton; }
    int getAdCountdown() const { return mAdCountdown; }

private:
    void layout();
    // Buys the next level unless the row's item has reached the last one.
    void buyLevel(ShopItem* row, int lastLevel);
    void buyWallpaper(ShopItem* row);
    // The catalogue item, or null after a warning naming the operation.
    const ShopItemBase* lookup(ShopDef::SHOP_ITEM_TYPE type, const char* operation) const;
    // The first row of the type in the list, or null after a warning naming the operation.
    ShopItem* findIn(const std::vector<ShopItem*>& rows, ShopDef::SHOP_ITEM_TYPE type, const char* operation) const;
    void selectChoice(const std::vector<ShopItem*>& rows, ShopDef::SHOP_ITEM_TYPE type, const char* operation);
    void deselectChoice(const std::vector<ShopItem*>& rows, ShopDef::SHOP_ITEM_TYPE type, const char* operation);
    void showUtility(ShopDef::SHOP_ITEM_TYPE type, bool selected, const char* operation);
    void add(ScrollItem* item);

    GUIControl* mHolder;
    GUIControl* mBox = nullptr;
    GUIControl* mScrollArea = nullptr;
    GUIControl* mStarCounter = nullptr;
    ScrollPanel* mScrollPanel = nullptr;
    std::vector<ShopItem*> mUtilityRows;
    int mLastUtilityCode = -1;
    std::vector<ShopItem*> mThemeRows;
    int mLastThemeCode = -1;
    std::vector<ShopItem*> mCharacterRows;
    int mLastCharacterCode = -1;
    VXButton* mGetStarsButton = nullptr;
    MoneyStatsPanel* mStarsPanel = nullptr;
    int mAdCountdown = -1;
    GameServiceManager mServices;
    std::vector<ScrollItem*> listed;
};

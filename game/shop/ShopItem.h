#pragma once
#include <string>
#include <vector>

#include "game/shop/ShopDef.h"
#include "game/shop/ShopRowBase.h"

class ShopMenu;
class VXButton;

struct BUT_VISUAL_STATE {
    enum type : int { GET = 0, BUY = 1, USE = 2, COMPLETE = 3 };
};

// One item row of the shop page: picture, title bar with title and price, the level's text, the
// upgrade marks of a power-up and the button whose picture shows what a tap does.
class ShopItem : public ShopRowBase {
public:
    ShopItem(float width, bool alternate, ShopDef::SHOP_ITEM_BASE_TYPE baseType, bool fillIcon);

    void activate() override { SetButtonEnabled(true); }
    void deActivate() override { SetButtonEnabled(false); }

    void setTitle(const std::string& text);
    // Shown with thousands separators; the page buys at this price.
    void setPrice(int price);
    void setText1(const std::string& text);
    void setText2(const std::string&) {}
    void setType(ShopDef::SHOP_ITEM_TYPE type) { mType = type; }
    void setShopMenu(ShopMenu* page) { mShopMenu = page; }
    // Power-up rows fill their first k marks; a filled mark stays, so a smaller k changes nothing.
    void setNumUpgrades(int k);
    // Out-of-range states are clamped.
    void setVisualState(int state);
    void SetButtonEnabled(bool enabled);

    ShopDef::SHOP_ITEM_TYPE get_shop_item_type() const { return mType; }
    ShopDef::SHOP_ITEM_BASE_TYPE get_item_base_type() const { return mBaseType; }
    int getPrice() const { return mPrice; }

    VXButton* getButton() const { return mBuyButton; }
    int getNumFilledMarks() const { return static_cast<int>(mFilledMarks.size()); }
    const std::vector<GUIControl*>& getLevelMarks() const { return mLevelMarks; }
    const std::vector<GUIControl*>& getFilledMarks() const { return mFilledMarks; }
    const std::string& getText1() const { return text1; }
    const std::string& getTitle() const { return title; }

private:
    void init(float width);
    void ButtonClicked(GUIControl::EventData* data);

    VXGuiLabel* mTitleLabel = nullptr;
    VXGuiLabel* mPriceLabel = nullptr;
    VXGuiLabel* mText1Label = nullptr;
    VXButton* mBuyButton = nullptr;
    ShopDef::SHOP_ITEM_TYPE mType = ShopDef::NONE;
    ShopDef::SHOP_ITEM_BASE_TYPE mBaseType;
    std::vector<GUIControl*> mLevelMarks;
    std::vector<GUIControl*> mFilledMarks;
    ShopMenu* mShopMenu = nullptr;
    int mPrice = 0;
    std::string title;
    std::string text1;
};

/*
 * Draws one shop row and passes its button clicks to the menu. The constructor lays out icon
 * frame, title bar, labels and button with placeholder texts, which the setters later replace.
 * Power-up rows also get four level marks, filled by setNumUpgrades(). The row makes no purchase
 * decision itself: price, look and enabled state are set from outside.
 */
#include "game/shop/ShopItem.h"

#include <algorithm>

#include "game/core/UtilityController.h"
#include "game/shop/ShopMenu.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"

namespace {
// Both mark tables need this many entries, and setNumUpgrades() accepts no count above it.
const int kMarks = 4;
const char* const kEmptyMarks[kMarks] = {"shop menu/upgrade_level0_state1", "shop menu/upgrade_level1_state1",
                                         "shop menu/upgrade_level2_state1", "shop menu/upgrade_level3_state1"};
const char* const kFilledMarks[kMarks] = {"shop menu/upgrade_level0_state2", "shop menu/upgrade_level1_state2",
                                          "shop menu/upgrade_level2_state2", "shop menu/upgrade_level3_state2"};
// By BUT_VISUAL_STATE.
const char* const kButtonLooks[] = {"shop menu/btn_get", "shop menu/btn_buy", "shop menu/btn_use",
                                    "shop menu/btn_upgrade_complete"};
const GUIColour kWhite(1.f, 1.f, 1.f, 1.f);
const GUIColour kBlack(0.f, 0.f, 0.f, 1.f);
} // namespace

// The base type must be set before init() runs, because init() uses it to decide on the level
// marks.
ShopItem::ShopItem(float width, bool alternate, ShopDef::SHOP_ITEM_BASE_TYPE baseType, bool fillIcon)
    : ShopRowBase(width, alternate, fillIcon), mBaseType(baseType) {
    init(width);
}

void ShopItem::init(float w) {
    if (mFillIcon)
        mIconFrame = addSprite(new GUIControl(), mBackground, "shop menu/item_pic", Vector2(0.f, 0.f), Vector2(0.f, 0.f));
    else
        mIconFrame =
            addSprite(new GUIControl(), mBackground, "shop menu/item_pic", Vector2(0.5f, 0.5f), Vector2(0.14f, 0.62f));
    mTitleBar = addSprite(new GUIControl(), mBackground, "shop menu/item_title_container", Vector2(0.f, 0.5f),
                          Vector2(0.28f, 0.85f));

    // Label boxes are fractions of the bar's size, so the bar has to exist first.
    const Vector2 bar = mTitleBar->Size();
    const Vector2 titleBox(0.35f * bar.x, 0.9f * bar.y);
    const Vector2 centre(0.5f, 0.5f);
    mTitleLabel = addLabel(mTitleBar, Vector2(0.03f, 0.51f), "titleeeee", 1, centre, Vector2(0.f, 0.5f), titleBox,
                           kWhite, LABEL_SCALE_GROUP::SCALEGROUP_SHOPITEM_TITLE);
    mPriceLabel = addLabel(mTitleBar, Vector2(0.6f, 0.52f), "777", 1, centre, Vector2(0.f, 0.5f), titleBox, kBlack,
                           LABEL_SCALE_GROUP::NO_SCALEGROUP);
    const Vector2 background = mBackground->Size();
    mText1Label = addLabel(mBackground, Vector2(0.29f, 0.465f), "777", 0, Vector2(0.f, 1.f), Vector2(0.f, 0.5f),
                           Vector2(0.68f * background.x, 0.4f * background.y), kBlack,
                           LABEL_SCALE_GROUP::SCALEGROUP_SHOPITEM);
    mStarIcon = addSprite(new GUIControl(), mTitleBar, "shop menu/item_star", centre, centre);

    // The marks stand at 0.275, 0.415, 0.555 and 0.695; one more step of 0.14 gives 0.835, where
    // the button starts.
    if (mBaseType == ShopDef::POWERUP)
        for (int i = 0; i < kMarks; ++i)
            mLevelMarks.push_back(addSprite(new GUIControl(), mBackground, kEmptyMarks[i], Vector2(0.f, 0.f),
                                            Vector2(0.275f + 0.14f * i, 0.05f)));

    mBuyButton = addSprite(new VXButton(), mBackground, "shop menu/btn_upgrade", Vector2(0.f, 0.f),
                           Vector2(0.835f, 0.05f));
    mBuyButton->Click += event_handler(this, &ShopItem::ButtonClicked);
    fitTitleBar(w, 1.1f);
}

void ShopItem::setTitle(const std::string& text) {
    title = text;
    mTitleLabel->setText(text);
}

void ShopItem::setPrice(int price) {
    mPrice = price;
    mPriceLabel->setText(UtilityController::I()->intToString(price, true));
}

void ShopItem::setText1(const std::string& text) {
    text1 = text;
    mText1Label->setText(text);
}

// Other sections have no marks to fill, and a count outside 1 to 4 changes nothing, so 5 is
// ignored rather than cut to 4.
void ShopItem::setNumUpgrades(int k) {
    if (mBaseType != ShopDef::POWERUP || k < 1 || k > kMarks) return;
    // Continues after the marks already filled: with one filled and k = 3, marks 1 and 2 are
    // added. A lower k removes none.
    for (int i = static_cast<int>(mFilledMarks.size()); i < k; ++i)
        mFilledMarks.push_back(
            addSprite(new GUIControl(), mLevelMarks[i], kFilledMarks[i], Vector2(0.f, 0.f), Vector2(0.f, 0.f)));
}

void ShopItem::setVisualState(int state) {
    // Clamping keeps the table index valid: -1 gives the first look, 7 the last.
    const char* look = kButtonLooks[std::clamp(state, 0, 3)];
    mBuyButton->TextureBox = GUISkin::Skin()->Rect(look);
    // The size is taken anew from the chosen sprite, then fitted to the screen; fitting before
    // this assignment would be lost.
    mBuyButton->Size = GUISkin::Skin()->SizeFromRect(look);
    FitToScreenController::I()->ajustSize(mBuyButton, 1.f);
    mBuyButton->MakeVisualizeDirty();
}

void ShopItem::SetButtonEnabled(bool enabled) {
    mBuyButton->Enabled = enabled;
    mBuyButton->MakeVisualizeDirty();
}

void ShopItem::ButtonClicked(GUIControl::EventData*) {
    // Without a menu the click is dropped. The row passes itself, so the menu knows which item was
    // meant.
    if (mShopMenu) mShopMenu->ntf_shopItemClicked(this);
}

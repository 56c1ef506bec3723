/*
 * Builds one get-stars row on top of the shared row base and switches what fills its action spot.
 * The constructor lays everything out once; later calls only change label texts, visibility and
 * the buttons' enabled state. Both buttons lead to one handler that hands the row itself to
 * RowClicked, so a listener tells rows apart by the pointer it receives.
 */
#include "game/shop/ShopStarsItem.h"

#include "libs/GuiSystem2/VXButton.h"

namespace {
const GUIColour kWhite(1.f, 1.f, 1.f, 1.f);
const GUIColour kBlack(0.f, 0.f, 0.f, 1.f);

void setEnabled(VXButton* button, bool on) {
    button->Enabled = on;
    button->MakeVisualizeDirty();
}
} // namespace

ShopStarsItem::ShopStarsItem(float width, bool alternate) : ShopRowBase(width, alternate, false) { init(width); }

void ShopStarsItem::init(float w) {
    const Vector2 centre(0.5f, 0.5f);
    mIconFrame = addSprite(new GUIControl(), mBackground, "shop menu/item_pic", centre, Vector2(0.15f, 0.6f));
    mTitleBar = addSprite(new GUIControl(), mBackground, "shop menu/item_title_container", Vector2(0.f, 0.5f),
                          Vector2(0.3f, 0.8f));
    mStarIcon = addSprite(new GUIControl(), mTitleBar, "shop menu/item_star", centre, Vector2(0.45f, 0.5f));

    // The bar has to exist by now, because the star and both labels hang below it and the label
    // boxes are fractions of its size: a bar 200 wide gives an amount box 70 wide and a price box
    // 80 wide.
    const Vector2 bar = mTitleBar->Size();
    mAmountLabel = addLabel(mTitleBar, Vector2(0.025f, 0.5f), "title", 1, centre, Vector2(0.f, 0.5f),
                            Vector2(0.35f * bar.x, 0.7f * bar.y), kWhite, LABEL_SCALE_GROUP::NO_SCALEGROUP);
    mPriceLabel = addLabel(mTitleBar, Vector2(0.75f, 0.5f), "title", 1, centre, centre,
                           Vector2(0.4f * bar.x, 0.7f * bar.y), kBlack, LABEL_SCALE_GROUP::NO_SCALEGROUP);

    // The two buttons and the got-it mark share this one place, so the get button and the mark
    // start hidden and a switch must hide one control when it shows another.
    const Vector2 buttonPlace(0.9f, 0.25f);
    mBuyButton = addSprite(new VXButton(), mBackground, "get stars menu/btn_buy", centre, buttonPlace);
    mBuyButton->Click += event_handler(this, &ShopStarsItem::ButtonClicked);
    mGetButton = addSprite(new VXButton(), mBackground, "get stars menu/btn_get", centre, buttonPlace);
    mGetButton->Visible = false;
    mGetButton->Click += event_handler(this, &ShopStarsItem::ButtonClicked);
    mGotItMark = addSprite(new GUIControl(), mBackground, "shop menu/btn_upgrade_complete", centre, buttonPlace);
    mGotItMark->Visible = false;

    const Vector2 background = mBackground->Size();
    mText1Label = addLabel(mBackground, Vector2(0.31f, 0.65f), "text1", 0, Vector2(0.f, 1.f), Vector2(0.f, 1.f),
                           Vector2(0.594f * background.x, 0.4275f * background.y), kBlack,
                           LABEL_SCALE_GROUP::SCALEGROUP_SHOPSTARS);
    fitTitleBar(w, 1.25f);
}

void ShopStarsItem::activate() {
    setEnabled(mBuyButton, true);
    setEnabled(mGetButton, true);
}

void ShopStarsItem::deActivate() {
    setEnabled(mBuyButton, false);
    setEnabled(mGetButton, false);
}

void ShopStarsItem::setPriceVirutal(const std::string& text) {
    // The text is also kept in the row, so the getter answers without asking the label.
    amount = text;
    mAmountLabel->setText(text);
}

void ShopStarsItem::setPriceCurrency(const std::string& text) {
    price = text;
    mPriceLabel->setText(text);
}

void ShopStarsItem::setText1(const std::string& text) {
    text1 = text;
    mText1Label->setText(text);
}

void ShopStarsItem::HideBuyButton() {
    mBuyButton->Visible = false;
    mGetButton->Visible = true;
}

void ShopStarsItem::showGotIt() {
    // The buttons are disabled as well as hidden before the mark takes their place.
    deActivate();
    mBuyButton->Visible = false;
    mGetButton->Visible = false;
    mGotItMark->Visible = true;
}

void ShopStarsItem::ButtonClicked(GUIControl::EventData*) { RowClicked(this); }

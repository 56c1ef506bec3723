/*
 * Builds the controls of one booster offer around a holder placed in the frame, and turns a click
 * on the icon into a purchase through XmasBoosterController. The owned count lives in the
 * NumIndicator: construction, setBoosterNumber and a successful purchase only record it there, and
 * it becomes visible when update is passed on.
 */
#include "game/xmas/XmasBoosterBox.h"

#include "game/xmas/NumIndicator.h"
#include "game/xmas/XmasBoosterController.h"
#include "game/xmas/XmasLayout.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

XmasBoosterBox::XmasBoosterBox(GUIControl* frame, const Vector2& at, const std::string& icon, const std::string& title,
                               const std::string& price, int owned, BOOSTER_SLOT::TYPE slot)
    : holder(new GUIControl()), slot(slot) {
    FitToScreenController* fit = FitToScreenController::I();
    holder->Parent = frame;
    holder->PassThrough = true;
    fit->ajustPos(holder, at, frame);
    // The holder has no size: its elements are placed in fractions of the frame, around the holder.
    iconButton = XmasLayout::sprite<VXButton>(holder, icon, Vector2(0.5f), Vector2(0.f, -0.05f), frame);
    iconButton->Click += event_handler(this, &XmasBoosterBox::IconClicked);
    // The icon must exist before it can be measured. The title's box takes the icon's full width
    // and half its height, so an icon of 100 by 80 gives 100 by 40.
    const Vector2 iconSize = iconButton->Size();
    titleLabel = XmasLayout::label(title, 1, Vector2(0.5f), Vector2(iconSize.x, 0.5f * iconSize.y),
                                   GUIColour(0.f, 0.f, 0.f, 1.f), LABEL_SCALE_GROUP::SCALEGROUP_XMAS_POWERUPS, holder,
                                   Vector2(0.f));
    fit->ajustPos(titleLabel->getHolder(), Vector2(0.f, 0.3f), frame);
    countBadge = new NumIndicator();
    // The badge hangs on the icon button, so its offset of 0.9 is measured against the icon and
    // not the frame.
    countBadge->getHolder()->Parent = iconButton;
    fit->ajustPos(countBadge->getHolder(), Vector2(0.9f), iconButton);
    countBadge->needRefresh(owned);
    priceBackground = XmasLayout::sprite(holder, "xmas/menu2/boosters_price", Vector2(0.5f), Vector2(0.f, -0.36f), frame);
    // The text box is 60 percent of the price background in both directions, which leaves a margin
    // around the price.
    priceLabel = XmasLayout::label(price, 1, Vector2(0.5f), Vector2(0.6f) * priceBackground->Size(),
                                   GUIColour(1.f, 1.f, 1.f, 1.f), LABEL_SCALE_GROUP::NO_SCALEGROUP, priceBackground,
                                   Vector2(0.75f, 0.5f));
}

XmasBoosterBox::~XmasBoosterBox() {
    // Parts go before what they sit on: the badge before the icon button, the price label before
    // its background, and the holder last.
    delete countBadge;
    delete priceLabel;
    delete titleLabel;
    delete priceBackground;
    delete iconButton;
    delete holder;
}

void XmasBoosterBox::update() { countBadge->update(); }

void XmasBoosterBox::setBoosterNumber(int n) { countBadge->needRefresh(n); }

void XmasBoosterBox::enableIcon(bool on) {
    iconButton->Enabled = on;
    iconButton->MakeVisualizeDirty();
}

// The new count comes from the badge's own number, not from the inventory. That number is updated
// at once, even while its display is pending, so two purchases before the next update take 2 to 4.
void XmasBoosterBox::request_buy_booster() {
    // A short balance opens its own message and leaves the count as it is.
    if (XmasBoosterController::I()->request_buy_booster(slot)) countBadge->needRefresh(countBadge->getValue() + 1);
}

void XmasBoosterBox::IconClicked(GUIControl::EventData*) { request_buy_booster(); }

/*
 * Builds a list header as a small tree: the holder carries an undrawn background box, and the box
 * carries the centred label. getHeight() reads that box, so it must not be called after
 * onDestroy().
 */
#include "game/shop/ShopItemDelimiter.h"

#include "game/menus/MenuViewController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

GUIFont* ShopItemDelimiter::getFont() const {
    MenuViewController* view = MenuViewController::I_DONT_CREATE_IF_NULL();
    return view ? view->getFont() : nullptr;
}

ShopItemDelimiter::ShopItemDelimiter(float width, float height, const std::string& text)
    : mHolder(new GUIControl()), mBackground(new GUIControl()), text(text) {
    mHolder->PassThrough = true;
    // The header is only its text, over the box the list lies in.
    mBackground->Parent = mHolder;
    mBackground->Size = Vector2(width, height);
    mBackground->Pivot = Vector2(0.f, 1.f);
    mBackground->NoSelfDraw = true;
    mBackground->PassThrough = true;
    const GUIColour white(1.f, 1.f, 1.f, 1.f);
    const Vector2 centre(0.5f, 0.5f);
    // The label gets 90% of the width and 80% of the height, so a 400 by 50 header leaves it 360
    // by 40.
    mLabel = new VXGuiLabel(text, FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true), 1, centre,
                            centre, Vector2(0.9f * width, 0.8f * height), &white, false,
                            LABEL_SCALE_GROUP::NO_SCALEGROUP);
    mLabel->getHolder()->Parent = mBackground;
    mLabel->getHolder()->PassThrough = true;
    FitToScreenController::I()->ajustPos(mLabel->getHolder(), centre, mBackground);
}

ShopItemDelimiter::~ShopItemDelimiter() { onDestroy(); }

// Children go before their parents, and the nulls let the destructor call this again without
// effect.
void ShopItemDelimiter::onDestroy() {
    delete mLabel;
    delete mBackground;
    delete mHolder;
    mLabel = nullptr;
    mBackground = nullptr;
    mHolder = nullptr;
}

// The list is told 5% more than the box measures: 50 becomes 52.5.
float ShopItemDelimiter::getHeight() { return mBackground->Size().y * 1.05f; }

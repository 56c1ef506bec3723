/*
 * Builds a small grey present from a glow picture, a present picture and a label, hung on one
 * holder so that moving the holder moves them together. The constructor places the holder, sizes
 * the pictures, then derives the label from the present's size; the destructor deletes all four.
 */
#include "game/shop/DayGift.h"

#include "game/core/UtilityController.h"
#include "game/menus/SkinControl.h"
#include "game/platform/GameServiceManager.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const float kScale = 0.75f;
const GUIColour kGrey(0.5f, 0.5f, 0.5f, 1.f);
const Vector2 kCentre(0.5f, 0.5f);

GUIControl* createPicture(const char* sprite, GUIControl* parent) {
    GUIControl* control = createSkinControl(sprite, parent, kCentre, false);
    control->Colour = kGrey;
    FitToScreenController::I()->ajustSize(control, kScale);
    return control;
}
} // namespace

DayGift::DayGift(GUIControl* parent, const Vector2& position, int day, int stars) : holder(new GUIControl()) {
    holder->Parent = parent;
    FitToScreenController::I()->ajustPos(holder, position, nullptr);
    glow = createPicture("inCommon/present_glow", holder);
    present = createPicture("inCommon/present_03", holder);
    UtilityController* utility = UtilityController::I();
    GameServiceManager texts;
    const std::string text = texts.getLocalizedString("TXT__GIFT_DAY") + utility->intToString(day, false) + "\n" +
                             utility->intToString(stars, true);
    // Read after createPicture has fitted the picture, so the label follows the scaled size: a
    // present of 100 by 80 gives a label box of 150 by 40, at offset -60.
    const Vector2 size = present->Size();
    label = new VXGuiLabel(text, FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true), 1, kCentre,
                           kCentre, Vector2(1.5f * size.x, 0.5f * size.y), &kGrey, false,
                           LABEL_SCALE_GROUP::NO_SCALEGROUP);
    label->getHolder()->Parent = holder;
    label->getHolder()->Position = Vector2(0.f, -0.75f * size.y);
}

DayGift::~DayGift() {
    // Children go before the holder they hang on.
    delete label;
    delete present;
    delete glow;
    delete holder;
}

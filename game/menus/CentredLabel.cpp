/*
 * Turns the box fractions into screen units, so 0.9 by 0.04 on a 1000 by 500 screen gives 900 by
 * 20, and centres the label on its position. The label is allocated here and not kept, so the
 * caller has to delete it.
 */
#include "game/menus/CentredLabel.h"

#include "game/core/Globals.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

VXGuiLabel* createCentredLabel(const std::string& text, const Vector2& boxFraction, const GUIColour& colour,
                               GUIControl* parent, const Vector2& position) {
    const Vector2 box(boxFraction.x * Globals::I()->getScreenWidth(), boxFraction.y * Globals::I()->getScreenHeight());
    auto* label = new VXGuiLabel(text, FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true), 1,
                                 Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), box, &colour, false,
                                 LABEL_SCALE_GROUP::NO_SCALEGROUP);
    label->getHolder()->Parent = parent;
    FitToScreenController::I()->ajustPos(label->getHolder(), position, nullptr);
    return label;
}

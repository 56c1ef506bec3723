/*
 * Builds a badge with a slanted count on it, as a chain of holder, badge and label. Each control
 * is placed relative to the one above it, so the badge has to be placed and sized before the label
 * is made.
 */
#include "game/menus/FullGameAccomplishAward.h"

#include "game/core/UtilityController.h"
#include "game/menus/StartScreenSprites.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

FullGameAccomplishAward::FullGameAccomplishAward(int count)
    : holder(new GUIControl()), badge(new GUIControl()), label(nullptr) {
    holder->PassThrough = true;
    badge->Parent = holder;
    StartScreenSprites::place(badge, "score menu/complete_game_award", Vector2(0.5f, 0.5f), Vector2(0.f, 0.f),
                              holder, 1.f);
    // Read after the badge was placed, because the label's box is cut from it: a 200 x 160 badge
    // gives a box of 100 x 40.
    const Vector2 size = badge->Size.Get();
    // The cast selects the constructor that takes bytes, as GUIColour can also be built from float
    // fractions.
    const GUIColour colour(static_cast<unsigned char>(102), 25, 25, 255);
    label = new VXGuiLabel(UtilityController::I()->concatStrings("x", UtilityController::I()->intToString(count, true)),
                           FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true), 1, Vector2(0.5f, 0.5f),
                           Vector2(0.5f, 0.5f), Vector2(0.5f * size.x, 0.25f * size.y), &colour, false,
                           LABEL_SCALE_GROUP::NO_SCALEGROUP);
    label->getHolder()->Parent = badge;
    FitToScreenController::I()->ajustPos(label->getHolder(), Vector2(0.45f, 0.6f), badge);
    label->getHolder()->Rotation = -0.3f;
}

FullGameAccomplishAward::~FullGameAccomplishAward() {
    // Children go before their parents, so no control is left hanging below a deleted one.
    delete label;
    delete badge;
    delete holder;
}

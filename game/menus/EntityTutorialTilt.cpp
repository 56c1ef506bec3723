/*
 * Builds the tilt hint, whose picture is added unsized so that the fit to 0.6 of the width alone
 * decides its size.
 */
#include "game/menus/EntityTutorialTilt.h"

#include "libs/GuiSystem2/FitToScreenController.h"

EntityTutorialTilt::EntityTutorialTilt(ENTITY_TYPES::types type) : EntityTutorialTimedPrompt(type) {
    GUIControl* picture = addPicture("tutorial/device_tilt", Vector2(0.f, 0.07f), false);
    FitToScreenController::I()->ajustSizeFitParentWidth(picture, nullptr, 0.6f);
    addLabel("TXT__TUTORIAL__TILT_TO_PICKUP_STARS", Vector2(0.9f, 0.08f), Vector2(0.f, -0.08f));
    placeHolder(Vector2(0.5f, 0.75f));
}

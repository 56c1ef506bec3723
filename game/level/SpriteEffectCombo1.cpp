/*
 * Builds a number and a caption under one holder, so that scaling the holder sizes both together.
 */
#include "game/level/SpriteEffectCombo1.h"

#include "game/core/UtilityController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

SpriteEffectCombo1::SpriteEffectCombo1(int value) {
    holder = makeControl(nullptr, Vector2(0.2f, 0.4f));
    // wave() starts at 0 too, so nothing shows before the first update.
    setScale(holder, 0.f);
    // The number ends and the caption begins at the holder's origin.
    numberLabel = makeLabel(UtilityController::I()->intToString(value, true), 2, Vector2(1, 0), Vector2(1, 0.04f),
                            GUIColour(0.95f, 0.85f, 0.f, 1.f), holder);
    captionLabel = makeLabel(services.getLocalizedString("TXT__SPRITEEFFECT_IN_A_ROW"), 0, Vector2(0, 0),
                             Vector2(1, 0.02f), GUIColour(1.f, 1.f, 1.f, 1.f), holder);
}

SpriteEffectCombo1::~SpriteEffectCombo1() {
    // The labels hang under the holder, so they are deleted before it.
    delete numberLabel;
    delete captionLabel;
    delete holder;
}

void SpriteEffectCombo1::update() { stepGrowAndShrink(holder, 0.3f); }

/*
 * Pairs a "+value" label with a star icon under one holder, so scaling the holder grows and
 * shrinks both together.
 */
#include "game/level/SpriteEffectGotOrangeStar.h"

#include "game/core/UtilityController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

SpriteEffectGotOrangeStar::SpriteEffectGotOrangeStar(int value) {
    holder = makeControl(nullptr, Vector2(0.6f, 0.75f));
    // Starts at zero scale, so nothing shows at full size before the first update.
    setScale(holder, 0.f);
    // The number ends and the star begins at the holder's origin.
    label = makeLabel("+" + UtilityController::I()->intToString(value, true), 2, Vector2(1, 0.5f),
                      Vector2(0.35f, 0.075f), GUIColour(0.95f, 0.85f, 0.f, 1.f), holder);
    icon = new GUIControl();
    icon->Parent = holder;
    showSkinSprite(icon, "shop menu/item_star");
    icon->Pivot = Vector2(0, 0.5f);
}

SpriteEffectGotOrangeStar::~SpriteEffectGotOrangeStar() {
    delete label;
    delete icon;
    delete holder;
}

void SpriteEffectGotOrangeStar::update() { stepGrowAndShrink(holder, 0.6f); }

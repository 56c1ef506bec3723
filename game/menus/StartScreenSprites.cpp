/*
 * Puts atlas sprites on controls, taking texture and size from the skin.
 */
#include "game/menus/StartScreenSprites.h"

#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUISkin.h"

void StartScreenSprites::setSprite(GUIControl* c, const std::string& sprite) {
    const Box box = GUISkin::Skin()->Rect(sprite);
    c->TextureBox = box;
    c->Size = GUISkin::Skin()->SizeFromRect(box);
}

void StartScreenSprites::place(GUIControl* c, const std::string& sprite, const Vector2& pivot, const Vector2& at,
                               GUIControl* parent, float k) {
    // Comes first because ajustSize() scales the size it finds: starting again from the atlas size
    // keeps a repeated call from scaling twice.
    setSprite(c, sprite);
    c->Pivot = pivot;
    FitToScreenController::I()->ajustPos(c, at, parent);
    FitToScreenController::I()->ajustSize(c, k);
}

#pragma once
#include <string>

#include "libs/GuiSystem2/Vector2.h"

class GUIControl;

// The start screen's way of putting an atlas sprite on a control.
namespace StartScreenSprites {
// TextureBox and Size from the sprite, the pivot, then placed at the fraction of the parent (the screen when
// null) and scaled by the best fit times k.
void place(GUIControl* c, const std::string& sprite, const Vector2& pivot, const Vector2& at, GUIControl* parent,
           float k);
// TextureBox and Size from the sprite.
void setSprite(GUIControl* c, const std::string& sprite);
} // namespace StartScreenSprites

#pragma once
#include <string>

#include "libs/GuiSystem2/Vector2.h"

class GUIControl;

// Makes the control show a sprite of the GUI skin at the sprite's size, hung on the parent, optionally
// scaled by the best fit of the screen; answers the control.
GUIControl* showSkinSprite(GUIControl* control, const std::string& sprite, GUIControl* parent, const Vector2& pivot,
                           bool bestFit);
// The same on a new plain control.
GUIControl* createSkinControl(const std::string& sprite, GUIControl* parent, const Vector2& pivot, bool bestFit);

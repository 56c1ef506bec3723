#pragma once
#include <string>

#include "libs/GuiSystem2/Vector2.h"

class GUIControl;
class VXButton;
class VXGuiLabel;

// The pieces that the shop, not-enough-stars and unlock-mission messages share.
namespace StarMessageParts {
// The large yellow line at the top of the message.
VXGuiLabel* createHeadline(const std::string& text, GUIControl* parent);
// The small white line under it, at the screen height y.
VXGuiLabel* createSecondLine(const std::string& text, float y, GUIControl* parent);
// A button of the sprite's size times the best fit, centred on its position; the caller subscribes to it.
VXButton* createButton(const std::string& sprite, GUIControl* parent);
} // namespace StarMessageParts

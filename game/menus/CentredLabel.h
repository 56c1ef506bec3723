#pragma once
#include <string>

#include "libs/GuiSystem2/GUIColour.h"
#include "libs/GuiSystem2/Vector2.h"

class GUIControl;
class VXGuiLabel;

// A centred text line of the menu font, its box in screen fractions, hung on the parent and placed at
// a screen fraction.
VXGuiLabel* createCentredLabel(const std::string& text, const Vector2& boxFraction, const GUIColour& colour,
                               GUIControl* parent, const Vector2& position);

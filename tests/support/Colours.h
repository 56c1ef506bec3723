#pragma once
#include "libs/GuiSystem2/GUIColour.h"

// A colour from four byte values written as plain ints.
inline GUIColour bytes(int r, int g, int b, int a) {
    return GUIColour(static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b),
                     static_cast<unsigned char>(a));
}

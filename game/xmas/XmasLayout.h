#pragma once
#include <string>

#include "libs/GuiSystem2/GUIColour.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "libs/GuiSystem2/Vector2.h"

// How the advent screens build their elements. Sizes and places are fractions of a reference control;
// a null reference means the screen. Positions are in the parent's space, where the pivot lies.
class XmasLayout {
public:
    static void setSprite(GUIControl* c, const std::string& sprite, bool hardEdge = false);

    // The sprite at its atlas size times the best fit and the factor.
    template <class C = GUIControl>
    static C* sprite(GUIControl* parent, const std::string& name, const Vector2& pivot, const Vector2& at,
                     GUIControl* placeRef, float factor = 1.f) {
        C* c = new C();
        placeSprite(c, parent, name, pivot, at, placeRef, factor);
        return c;
    }
    // A hard-edged sprite stretched to a fraction of the size reference.
    static GUIControl* panel(GUIControl* parent, const std::string& name, const Vector2& size, GUIControl* sizeRef,
                             const Vector2& pivot, const Vector2& at, GUIControl* placeRef);
    // The menu font's label whose pivot and anchor are the same point of its box.
    static VXGuiLabel* label(const std::string& text, int alignment, const Vector2& pivot, const Vector2& box,
                             const GUIColour& colour, LABEL_SCALE_GROUP::type group, GUIControl* parent,
                             const Vector2& at);

private:
    static void placeSprite(GUIControl* c, GUIControl* parent, const std::string& name, const Vector2& pivot,
                            const Vector2& at, GUIControl* placeRef, float factor);
};

#pragma once
#include "libs/GuiSystem2/Vector2.h"

class GUIControl;
class MoneyStatsPanel;
class ScrollPanel;

// The frame the shop page and the get-stars page share: a bordered box, the star-counter plate with
// the wallet on it, and the clipping area that carries the list.
class ShopPageLayout {
public:
    // Size and position are fractions of the screen.
    static GUIControl* createBox(GUIControl* holder, const Vector2& size, const Vector2& position);
    // Standing on the top edge of its parent.
    static GUIControl* createStarCounter(GUIControl* parent);
    static MoneyStatsPanel* createStarsPanel(GUIControl* starCounter);
    // Inside the box by a margin, drawing nothing itself.
    static GUIControl* createScrollArea(GUIControl* box);
    // Hung from the area's top-left corner.
    static ScrollPanel* createScrollPanel(GUIControl* scrollArea);
};

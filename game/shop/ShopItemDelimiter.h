#pragma once
#include <string>

#include "libs/GuiSystem2/ScrollItem.h"

class GUIControl;
class GUIFont;
class VXGuiLabel;

// A section header of the shop page's list.
class ShopItemDelimiter : public ScrollItem {
public:
    ShopItemDelimiter(float width, float height, const std::string& text);
    ~ShopItemDelimiter() override;

    void onDestroy() override;
    float getHeight() override;
    void activate() override {}
    void deActivate() override {}
    GUIControl* getHolder() override { return mHolder; }
    // The in-game menu's font; null outside the game scene.
    GUIFont* getFont() const;

    const std::string& getText() const { return text; }

private:
    GUIControl* mHolder;
    GUIControl* mBackground;
    VXGuiLabel* mLabel;
    std::string text;
};

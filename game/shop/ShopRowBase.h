#pragma once
#include <string>
#include <vector>

#include "libs/GuiSystem2/GUIColour.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/ScrollItem.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "libs/GuiSystem2/Vector2.h"

class GUIFont;

// What the shop's rows and the star offer rows share: the holder and its background, the picture,
// a press that a drag cancels, and the controls and labels the row owns. Every control of a row
// lets touches through to the scroll panel underneath.
class ShopRowBase : public ScrollItem {
public:
    ~ShopRowBase() override;

    void onDestroy() override;
    float getHeight() override { return mBackground->Size().y * 1.05f; }
    GUIControl* getHolder() override { return mHolder; }

    void setIcon(const std::string& name);
    bool isPressed() const { return mPressed != 0; }
    // The in-game menu's font; null outside the game scene.
    GUIFont* getFont() const;

    GUIControl* getBackground() const { return mBackground; }
    GUIControl* getIcon() const { return mIcon; }
    GUIControl* getIconFrame() const { return mIconFrame; }
    GUIControl* getTitleBar() const { return mTitleBar; }

protected:
    ShopRowBase(float width, bool alternate, bool fillIcon);

    // Takes the control over: the named sprite's picture and size, the pivot, a place given as a
    // fraction of the parent's size, the best-fit scale.
    template <class C>
    C* addSprite(C* control, GUIControl* parent, const std::string& sprite, const Vector2& pivot,
                 const Vector2& position) {
        placeSprite(control, parent, sprite, pivot, position);
        return control;
    }
    // A label in the font without stroke; its box pivot stands at the fraction of the parent.
    VXGuiLabel* addLabel(GUIControl* parent, const Vector2& position, const std::string& text, int alignment,
                         const Vector2& anchor, const Vector2& boxPivot, const Vector2& box, const GUIColour& colour,
                         LABEL_SCALE_GROUP::type group);
    // A title bar wider than the room beside the picture is scaled down uniformly to fit it.
    void fitTitleBar(float rowWidth, float iconShare);

    GUIControl* mHolder;
    GUIControl* mBackground;
    GUIControl* mIconFrame = nullptr;
    GUIControl* mIcon = nullptr;
    GUIControl* mTitleBar = nullptr;
    GUIControl* mStarIcon = nullptr;
    int mPressed = 0;
    Vector2 mPressPosition;
    bool mFillIcon;

private:
    void placeSprite(GUIControl* control, GUIControl* parent, const std::string& sprite, const Vector2& pivot,
                     const Vector2& position);
    void Down(GUIControl::EventData* data);
    void Up(GUIControl::EventData* data);
    void Move(GUIControl::UpdateData data);
    // Changes nothing on screen: the background stays opaque white either way.
    void setPressed(bool pressed);

    bool moveSubscribed = false;
    std::vector<GUIControl*> controls;
    std::vector<VXGuiLabel*> labels;
};

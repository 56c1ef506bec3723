#pragma once
#include <string>

#include "libs/GuiSystem2/GUIColour.h"
#include "libs/GuiSystem2/Vector2.h"

class GUIControl;
class GUILabel;

struct LABEL_SCALE_GROUP {
    // Any int is a value: those without a key share the group "not set".
    enum type : int {
        SCALEGROUP_CREDIT_SCREEN = 0,
        SCALEGROUP_MISSIONPANEL = 1,
        SCALEGROUP_MISSIONPANEL_TITLE = 2,
        SCALEGROUP_SHOPITEM = 3,
        SCALEGROUP_SHOPITEM_TITLE = 4,
        SCALEGROUP_SHOPSTARS = 5,
        SCALEGROUP_XMAS_POWERUPS = 6,
        SCALEGROUP_XMAS_MISSIONS = 7,
        SCALEGROUP_XMAS_DAYITEM_TITLE = 8,
        SCALEGROUP_XMAS_DAYITEM_TEXT = 9,
        SCALEGROUP_CURTAIN_BUTTONS = 10,
        SCORE_TITLES = 11,
        NO_SCALEGROUP = 13
    };
    // The key under which a group's labels share their scale; "not set" for values without one.
    static std::string key(type group);
};

// The game's text label: a text scaled uniformly to fill its box without overflowing it, optionally
// shown at the smallest scale of a group of labels that stand side by side. Four controls in a chain:
// the holder that callers attach and place, the box, the scaler carrying the fit scale, and the text.
class VXGuiLabel {
public:
    // alignment: 0 left, 1 centre, 2 right. The text sits at the anchor (a fraction of the box); the
    // holder's position is where the box's pivot lies. A null colour keeps the font's white. The flag
    // has no effect.
    VXGuiLabel(const std::string& text, const std::string& fontKey, int alignment, const Vector2& anchor,
               const Vector2& boxPivot, const Vector2& boxSize, const GUIColour* colour, bool flag,
               LABEL_SCALE_GROUP::type group);
    ~VXGuiLabel();
    VXGuiLabel(const VXGuiLabel&) = delete;
    VXGuiLabel& operator=(const VXGuiLabel&) = delete;

    GUIControl* getHolder() const { return holder; }
    // Lays the new text out at once, which refits the scale.
    void setText(const std::string& text);
    void setColor(const GUIColour& colour);
    void show(bool visible);
    float getScale() const { return scale; }
    // With notify, the label's scale group hears of it and may lower it.
    void setScale(float s, bool notify);

private:
    void TextCreated(bool created);

    GUIControl* holder;
    GUIControl* box;
    GUIControl* scaler;
    GUILabel* mLabel;
    int alignment;
    float scale = 1.f;
    bool hasGroup;
    std::string groupKey;
};

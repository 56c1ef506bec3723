#pragma once
#include <string>

#include "libs/GuiSystem2/GUIColour.h"
#include "libs/GuiSystem2/Vector2.h"
#include "runtime/engine/Geometry.h"

class GUIControl;
class VXGuiLabel;

// A short pop-up on the in-game GUI that animates itself one step per update and asks the
// controller to destroy it when it is over.
class SpriteEffect {
public:
    virtual ~SpriteEffect() = default;
    virtual void update() = 0;
    virtual void setPos(const eng::Point& p) = 0;

protected:
    // The course most pop-ups run: the phase goes from pi to 2 pi (state 0), holds while the counter,
    // counted once an update, has not passed `holdAbove` (state 1), goes on to 3 pi (state 2); state 3 is
    // the end, where this answers false.
    bool stepCourse(float step, int holdAbove);
    // One update of a pop-up that grows, holds for 32 updates and shrinks; the effect may be gone after it.
    void stepGrowAndShrink(GUIControl* holder, float step);
    // One update of a pop-up that fades in, holds for 10 updates and fades out, rising all the while. False
    // when the effect is gone; otherwise the caller shows wave() as its opacity.
    bool stepFadeAndRise(GUIControl* rising, float by);
    // 0 at the phase's start, 1 at 2 pi, 0 again at 3 pi.
    float wave() const;
    // Asks for this effect's destruction; nothing of it may be touched afterwards.
    void destroy();
    // A control under `parent` (the in-game GUI root when null), placed at a fraction of the screen.
    static GUIControl* makeControl(GUIControl* parent, const Vector2& at);
    // A label in the font without stroke, its pivot and anchor alike, its box a fraction of the screen.
    static VXGuiLabel* makeLabel(const std::string& text, int alignment, const Vector2& pivot, const Vector2& box,
                                 const GUIColour& colour, GUIControl* parent);
    // The skin's picture of that name at its atlas size.
    static void showSkinSprite(GUIControl* c, const std::string& name);
    static void setScale(GUIControl* c, float s);

    float phase = 3.14159265f;
    int state = 0;
    int counter = 0;
};

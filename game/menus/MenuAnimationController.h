#pragma once
#include <vector>

#include "game/core/Singleton.h"
#include "libs/GuiSystem2/Vector2.h"

class GUIControl;
class MenuAnimation;

// The running menu moves, stepped once per frame in creation order. It owns them: users remove an
// animation before they delete its control.
class MenuAnimationController : public Singleton<MenuAnimationController> {
public:
    MenuAnimationController() = default;
    ~MenuAnimationController();

    // The control does not move before the next update.
    MenuAnimation* createAnimation(GUIControl* control, Vector2 from, Vector2 to, float speed);
    void removeAnimation(MenuAnimation* animation);
    void update();
    void writeDbg() const;

private:
    std::vector<MenuAnimation*> animations;
};

#pragma once
#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

class GUIControl;
class TopMenuArrowsNY;

// The page arrows of a page strip with a touch receiver; they appear 12 updates after they are
// asked for, and only in the game-over menu.
class TopMenuArrowsController : public Singleton<TopMenuArrowsController> {
public:
    TopMenuArrowsController() = default;
    ~TopMenuArrowsController();

    void ntf_touch_controller_created();
    void ntf_touch_controller_deleted();
    // Only while a pair exists.
    GUIControl* getHolder() const;
    TopMenuArrowsNY* getArrows() const { return arrows; }
    void request_enable_arrows();
    void request_disable_arrows();
    void update();
    void touchBegan(const eng::Point& p);
    bool touchEnd_didClickArrowLeft(const eng::Point& p) const;
    bool touchEnd_didClickArrowRight(const eng::Point& p) const;

private:
    TopMenuArrowsNY* arrows = nullptr;
    int countdown = -1;
};

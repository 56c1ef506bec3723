#pragma once
#include "game/menus/TopMenuArrow_view.h"
#include "runtime/engine/Geometry.h"

class GUIControl;
class TopMenuArrow_touch;

// One page arrow: its picture and its hit test. A hidden arrow still answers taps until disabled
// and armed again by the next touch.
class TopMenuArrow {
public:
    explicit TopMenuArrow(ARROW_TYPE type);
    ~TopMenuArrow();
    TopMenuArrow(const TopMenuArrow&) = delete;
    TopMenuArrow& operator=(const TopMenuArrow&) = delete;

    GUIControl* getHolder() const { return view->getHolder(); }
    TopMenuArrow_view* getView() const { return view; }
    void update() { view->update(); }
    void enable() { view->show(); }
    void disable();
    void touchBegan(const eng::Point& p);
    bool touchEnd(const eng::Point& p) const;

private:
    ARROW_TYPE type;
    TopMenuArrow_touch* touch;
    TopMenuArrow_view* view;
    eng::Point beginPos;
    bool armed = true;
};

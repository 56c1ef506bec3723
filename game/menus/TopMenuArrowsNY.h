#pragma once
#include "runtime/engine/Geometry.h"

class GUIControl;
class TopMenuArrow;

// The left and the right page arrow under one holder that lets touches through.
class TopMenuArrowsNY {
public:
    TopMenuArrowsNY();
    ~TopMenuArrowsNY();
    TopMenuArrowsNY(const TopMenuArrowsNY&) = delete;
    TopMenuArrowsNY& operator=(const TopMenuArrowsNY&) = delete;

    // Shows the arrow of each side that has a neighbouring page.
    void enable();
    void disable();
    void update();
    void touchBegan(const eng::Point& p);
    bool touchEnd_didClickArrowLeft(const eng::Point& p) const;
    bool touchEnd_didClickArrowRight(const eng::Point& p) const;
    GUIControl* getHolder() const { return holder; }
    TopMenuArrow* getLeft() const { return left; }
    TopMenuArrow* getRight() const { return right; }

private:
    GUIControl* holder;
    TopMenuArrow* left;
    TopMenuArrow* right;
};

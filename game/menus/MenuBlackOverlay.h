#pragma once

class GUIControl;

// A full-screen tinted quad behind menus, the loading screen and modal messages.
class MenuBlackOverlay {
public:
    MenuBlackOverlay();
    ~MenuBlackOverlay();
    MenuBlackOverlay(const MenuBlackOverlay&) = delete;
    MenuBlackOverlay& operator=(const MenuBlackOverlay&) = delete;

    GUIControl* getHolder() const { return overlay; }
    GUIControl* getOverlay() const { return overlay; }
    void setColor(float r, float g, float b, float a);
    void goSolid() { setColor(0, 0, 0, 1); }

private:
    GUIControl* overlay;
};

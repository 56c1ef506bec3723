#pragma once
#include <string>

#include "libs/GuiSystem2/GUIControl.h"

class FacebookController;
class StoreManager;

// Covers the screen while a purchase runs: a dark box with the fish and a turning circle. While it
// shows, the menus take no input and the pages cannot be turned, so the page that credits the
// purchase is still there when the answer comes.
class StoreWaitScreen : public GUIControl {
public:
    StoreWaitScreen();
    ~StoreWaitScreen() override;

    void BuyStarted(StoreManager*);
    void BuyEnded(std::string productId);
    void ConnectionFailed(StoreManager*);
    void IsCommunicatingChanged(FacebookController* sender);
    // A tap on the screen or the back key leaves the wait, so a store that never answers does not keep
    // the menus locked; the back key answers true when it ended one.
    bool hardware_back_button_click();

    bool isShowing() const { return showing; }
    GUIControl* getCircle() const { return circle; }
    GUIControl* getContainer() const { return container; }

private:
    void PerFrame(UpdateData data);
    void Tapped(EventData*);

    bool showing = false;
    GUIControl* container = nullptr;
    GUIControl* fish = nullptr;
    GUIControl* circle = nullptr;
    bool curlWasEnabled = false;
};

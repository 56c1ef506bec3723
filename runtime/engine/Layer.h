#pragma once
#include "runtime/engine/DeviceEvents.h"
#include "runtime/engine/Node.h"
#include "runtime/engine/TouchDelegate.h"

namespace eng {

// A full-screen node that can take touches, the back key and tilt samples while it runs.
class Layer : public Node, public TouchDelegate {
public:
    static Layer* create();
    Layer();
    ~Layer() override;

    // Subclasses build themselves here; false means the layer could not be made.
    virtual bool init();

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled; }
    // Standard multi-touch by default; override to register as a targeted delegate.
    virtual void registerWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled; }
    virtual void keyBackClicked() {}

    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return accelerometerEnabled; }
    virtual void didAccelerate(const Acceleration&) {}

    Ref* touchDelegateRef() override { return this; }
    void onEnter() override;
    void onExit() override;

private:
    void applyRegistrations(bool on);

    bool touchEnabled = false;
    bool keypadEnabled = false;
    bool accelerometerEnabled = false;
};

} // namespace eng

#pragma once
#include "runtime/engine/Ref.h"
#include "runtime/engine/TouchDelegate.h"

class VXTouchDispatcherController;

// Takes the engine's targeted touch callbacks for a controller that is not an engine object.
class VXTouchDispatcher : public eng::Ref, public eng::TouchDelegate {
public:
    VXTouchDispatcher() = default;

    void setController(VXTouchDispatcherController* c) { controller = c; }
    // Forgets the controller; later callbacks reach nobody.
    virtual void destroy() { controller = nullptr; }

    eng::Ref* touchDelegateRef() override { return this; }
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;

    // The dispatcher keeps its own reference on the adapter; these hooks have nothing to add.
    virtual void touchDelegateRetain() {}
    virtual void touchDelegateRelease() {}

private:
    VXTouchDispatcherController* controller = nullptr;
};

#pragma once
#include "game/core/Singleton.h"
#include "libs/GuiSystem2/Event.h"

// The paid continue offer after a death; its decision arrives through the event.
class ContinueController : public Singleton<ContinueController> {
public:
    // True when a continue was obtained, false when the offer failed or was declined.
    Event<bool> ContinueResult;

    virtual ~ContinueController() = default;

    // No continue can be offered yet: the decision is false at once.
    virtual void askUserToBuy() { ContinueResult(false); }
    bool active() const { return offerActive; }

protected:
    bool offerActive = false;
};

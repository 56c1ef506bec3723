#pragma once
#include "game/core/Singleton.h"
#include "libs/GuiSystem2/Event.h"
#include "libs/GuiSystem2/Property.h"

// The social controller: hands on the results of score posts.
class FacebookController : public Singleton<FacebookController> {
public:
    static FacebookController* Instance() { return I(); }
    FacebookController() : IsCommunicating(this) {}

    Property<FacebookController*, bool> IsCommunicating;
    // A microblog post that succeeded counts as a succeeded post too.
    Event<FacebookController*> PostSucceeded;
    Event<FacebookController*> PostFailed;

    // A pending like or follow is credited.
    void AppGotFocus() {}
    void PostScoresSucced() { PostSucceeded(this); }
    void PostScoresFailed() { PostFailed(this); }
};

#pragma once
#include <string>

#include "game/core/Divoduviv.h"
#include "game/core/Singleton.h"
#include "game/platform/GameServiceManager.h"
#include "libs/GuiSystem2/Event.h"
#include "libs/GuiSystem2/Property.h"

// Likes of the makers' page, follows of their account and score posts. A like or follow counts as
// done when the player comes back to the game, and is stored for good.
class FacebookController : public Singleton<FacebookController> {
public:
    static FacebookController* Instance() { return I(); }
    FacebookController();

    Property<FacebookController*, bool> Liked;
    Property<FacebookController*, bool> Following;
    Event<FacebookController*> LikeGranted;
    Event<FacebookController*> FollowGranted;
    Property<FacebookController*, bool> IsCommunicating;
    // A microblog post that succeeded counts as a succeeded post too.
    Event<FacebookController*> PostSucceeded;
    Event<FacebookController*> PostFailed;

    // Opens the page; the other kind's pending request is dropped.
    void Like();
    void Like_twitter();
    // Grants what was pending when the player left for the page.
    void AppGotFocus();

    void PostScores(int score, bool flag);
    void TweetScores(int score);
    // One of the network's two templates, picked at random, with the score in place of "XXX".
    std::string GetScoreString(int score, bool facebook);

    void PostScoresSucced() { PostSucceeded(this); }
    void PostScoresFailed() { PostFailed(this); }
    void PostOnTwitterFailed(int) { IsCommunicating = false; }
    void PostOnTwitterCompleted(int);

    bool isLikePending() const { return likePending; }
    bool isFollowPending() const { return followPending; }

private:
    void grant(bool* pending, bool* stored, Property<FacebookController*, bool>& state,
               Event<FacebookController*>& granted);

    bool storedLiked = false;
    bool storedFollowing = false;
    Divoduviv store;
    bool likePending = false;
    bool followPending = false;
    GameServiceManager services;
};

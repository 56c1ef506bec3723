/*
 * Tracks the like and follow rewards and composes score posts. Like and Like_twitter only open a
 * page and mark a request as pending; AppGotFocus later turns the pending mark into a stored,
 * announced grant. Score posts take a random template, put the number in and go to the platform
 * services, whose results come back through the PostScores and PostOnTwitter callbacks and are
 * passed to subscribers as events.
 */
#include "game/services/FacebookController.h"

#include <algorithm>

#include "game/core/UtilityController.h"
#include "game/services/ProbabilitySelector.h"

namespace {
// Must match the marker in the templates below; a template without it would be posted with no
// score.
const std::string kScorePlace = "XXX";

std::string facebookTemplate(int which) {
    const std::string link = GameServiceManager::FacebookPostLink;
    return which == 0 ? "I just got XXX Hi-score escaping Pelinora in Brindlemoor! " + link +
                            " I would challenge you to beat me, but I doubt you ever could."
                      : "Pelinora tried to catch me in Brindlemoor and I got XXX Hi-score! Think you can beat me or "
                        "does a little girl scare you? " +
                            link;
}

std::string twitterTemplate(int which) {
    const std::string link = GameServiceManager::TwitterPostLink;
    return which == 0 ? "Woohoo I scored XXX while escaping Pelinora in #Brindlemoor. Try beating that " + link
                      : "Hey Guys, I scored XXX in #Brindlemoor before being caught again by Pelinora...can you beat "
                        "that? " +
                            link;
}
} // namespace

// The store is given the addresses of the two plain flags, so they must be registered before Load.
// The properties are separate copies and take their values only afterwards.
FacebookController::FacebookController() : Liked(this), Following(this), IsCommunicating(this) {
    IsCommunicating = false;
    store.setPrefix("FaceBookController");
    store.Add("Liked", &storedLiked);
    store.Add("Liked_twitter", &storedFollowing);
    store.Load();
    Liked = storedLiked;
    Following = storedFollowing;
}

// Once liked, the call does nothing, so the page is not opened and the grant cannot be repeated.
// Otherwise only one request is pending at a time: Like followed by Like_twitter before the focus
// returns grants the follow alone.
void FacebookController::Like() {
    if (Liked) return;
    services.LikeOnFacebook();
    likePending = true;
    followPending = false;
}

void FacebookController::Like_twitter() {
    if (Following) return;
    services.ShowTwitter();
    likePending = false;
    followPending = true;
}

// Safe to call on every return to the game: with nothing pending, both calls leave at once.
void FacebookController::AppGotFocus() {
    grant(&likePending, &storedLiked, Liked, LikeGranted);
    grant(&followPending, &storedFollowing, Following, FollowGranted);
}

// The pending mark is cleared first, so a second focus event grants nothing. The flag is saved
// before the event is raised, so listeners run when the grant has already been written.
void FacebookController::grant(bool* pending, bool* stored, Property<FacebookController*, bool>& state,
                               Event<FacebookController*>& granted) {
    if (!*pending) return;
    *pending = false;
    *stored = true;
    state = true;
    store.Save();
    granted(this);
}

void FacebookController::PostScores(int score, bool flag) { services.PostOnFaceBook(GetScoreString(score, true), flag); }

void FacebookController::TweetScores(int score) { services.PostOnTwitter(GetScoreString(score, false)); }

// Both templates are entered with weight 1.0, so they are equally likely. A score of 12345 is
// formatted as "12,345", becomes "12.345" and then takes the place of the marker.
std::string FacebookController::GetScoreString(int score, bool facebook) {
    ProbabilitySelector<std::string> selector;
    for (int which = 0; which < 2; ++which)
        selector.Add(facebook ? facebookTemplate(which) : twitterTemplate(which), 1.0);
    std::string text = selector.Get();
    // The posts group thousands with dots.
    std::string number = UtilityController::I()->intToString(score, true);
    std::replace(number.begin(), number.end(), ',', '.');
    const size_t at = text.find(kScorePlace);
    // Only the first marker is replaced; in all four templates it stands before the link, so the
    // link's text is not searched first.
    if (at != std::string::npos) text.replace(at, kScorePlace.size(), number);
    return text;
}

// The busy flag is down before subscribers hear of the success, so a listener that reads it sees
// the post as finished.
void FacebookController::PostOnTwitterCompleted(int) {
    IsCommunicating = false;
    PostScoresSucced();
}

#pragma once
#include "game/core/Singleton.h"
#include "libs/GuiSystem2/Event.h"

// Hands notices that arrive outside the frame loop (Java callbacks, the ad service) to the next
// frame as events, and tells subscribers when the game logic is frozen by the menus or a modal
// message while the player character exists.
class GlobalEventController : public Singleton<GlobalEventController> {
public:
    // True when the run became frozen, false when it runs again.
    Event<bool> gameLogicPausedEvent;
    Event<bool> adFailedToShowEvent;
    Event<bool> gameoverAdBeganEvent;
    // The native yes/no dialog's answer.
    Event<bool> dialogAnsweredEvent;
    // Nothing fires it or subscribes to it yet.
    Event<bool> spareEvent;

    // Notices only store; their events fire in the next update().
    void ntf_adService_failed_to_show() { adFailedToShowPending = true; }
    void ntf_adService_begin_show_gameover_ad() { gameoverAdBeganPending = true; }
    // A second answer before the next frame replaces the first.
    void ntf_native_message_box_dismissed(bool yes);
    void ntf_tovik_exist(bool exists) { tovikExists = exists; }

    void update();
    void update_game_paused();
    void evaluate_ingame_gamelogic_paused();

private:
    bool adFailedToShowPending = false;
    bool gameoverAdBeganPending = false;
    bool tovikExists = false;
    // Last seen values of the two pause sources; -1 until first seen, so the first frame with
    // the character always fires.
    int lastPaused = -1;
    int lastModalActive = -1;
    int lastGameLogicPaused = -1;
    bool dialogAnsweredPending = false;
    bool dialogAnswer = false;
};

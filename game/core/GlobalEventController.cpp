#include "game/core/GlobalEventController.h"

#include "game/core/SessionController.h"
#include "game/menus/ModalViewMessageController.h"

namespace {
// Stores the source's new value; answers whether it changed.
bool track(int* last, bool now) {
    const int value = now ? 1 : 0;
    if (*last == value) return false;
    *last = value;
    return true;
}

// The flag is cleared before the event fires, so a notice raised by a subscriber is kept for the next frame.
void fireOnce(bool* pending, Event<bool>& event, bool value) {
    if (!*pending) return;
    *pending = false;
    event(value);
}
} // namespace

void GlobalEventController::ntf_native_message_box_dismissed(bool yes) {
    dialogAnsweredPending = true;
    dialogAnswer = yes;
}

void GlobalEventController::update() {
    fireOnce(&adFailedToShowPending, adFailedToShowEvent, true);
    fireOnce(&gameoverAdBeganPending, gameoverAdBeganEvent, true);
    update_game_paused();
}

void GlobalEventController::update_game_paused() {
    fireOnce(&dialogAnsweredPending, dialogAnsweredEvent, dialogAnswer);
    if (!tovikExists) return;
    // Both sources are read every frame, each change counts.
    const bool modalChanged = track(&lastModalActive, ModalViewMessageController::I()->modalviewActive());
    const bool pausedChanged = track(&lastPaused, SessionController::I()->isPaused());
    if (modalChanged || pausedChanged) evaluate_ingame_gamelogic_paused();
}

void GlobalEventController::evaluate_ingame_gamelogic_paused() {
    lastGameLogicPaused = (lastPaused == 1 || lastModalActive == 1) ? 1 : 0;
    gameLogicPausedEvent(lastGameLogicPaused == 1);
}

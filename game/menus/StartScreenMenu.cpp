/*
 * Builds the start screen from its four items and the credits roll, and drives the options curtain
 * as a small state machine. A toggle only sets a START state; the next update() turns that into a
 * slide on the animation controller, and later updates poll the slide until it is done and the
 * curtain rests. A click for the credits and a swipe both go through the same toggle.
 */
#include "game/menus/StartScreenMenu.h"

#include "game/core/GameSettings.h"
#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/menus/AndroidQuitAppDialogController.h"
#include "game/menus/MenuAnimation.h"
#include "game/menus/MenuAnimationController.h"
#include "game/menus/StartScreeen_background.h"
#include "game/menus/StartScreeen_curtain.h"
#include "game/menus/StartScreeen_overlay.h"
#include "game/menus/StartScreenController.h"
#include "game/menus/StartScreen_bowl.h"

namespace {
const float kSlideSpeed = 0.2f;
const float kClosedShare = 0.9f;  // of the curtain's height lifted above the screen
const float kCreditsBottom = 0.3f; // of the screen height; the roll covers the rest
} // namespace

StartScreenMenu::StartScreenMenu() : holder(new GUIControl()), closedPosition(0, 0), openPosition(0, 0) {
    const float w = Globals::I()->getScreenWidth();
    const float h = Globals::I()->getScreenHeight();
    // What add() takes is owned by items and updated in the order it was added. The credits roll
    // is a member and stays out of that list.
    auto add = [this](MenuItem* item) {
        item->getHolder()->Parent = holder;
        items.push_back(item);
    };
    add(new StartScreeen_background(MenuItem::MENU_NONE));

    creditsScreen.Parent = holder;
    creditsScreen.Position = Vector2(0, kCreditsBottom * h);
    creditsScreen.Size = Vector2(w, (1.f - kCreditsBottom) * h);
    creditsScreen.Visible = false;
    creditsScreen.CreateText();
    creditsScreen.Click += event_handler(this, &StartScreenMenu::CreditsScreenClicked);

    curtain = new StartScreeen_curtain(MenuItem::MENU_NONE);
    curtain->CreditsEvent += event_handler(this, &StartScreenMenu::CreditsClicked);
    add(curtain);
    add(new StartScreen_bowl(MenuItem::MENU_NONE));
    add(new StartScreeen_overlay(MenuItem::MENU_NONE));

    // With a curtain 500 high, closed is 450 and open is 0, or 100 when leaderboards and
    // achievements are unavailable, so a fifth of the curtain then stays lifted.
    const float curtainHeight = curtain->getHeight();
    const float openShare = GameSettings::Instance()->getLeaderboardsAndAchievementsAvailable() ? 1.0f : 0.8f;
    closedPosition = Vector2(0, kClosedShare * curtainHeight);
    openPosition = Vector2(0, (1.f - openShare) * curtainHeight);
    curtain->getHolder()->Position = closedPosition;

    StartScreenController::I()->SwipeEvent += event_handler(this, &StartScreenMenu::SwipeStarted);
}

// The scene deletes the flow controller first: the unsubscription must not build a fresh one.
StartScreenMenu::~StartScreenMenu() {
    for (MenuItem* item : items) delete item;
    items.clear();
    delete holder;
    MenuAnimationController* animations = MenuAnimationController::existing();
    // Skipped when no slide is registered, or when the animation controller is already gone.
    if (slide && animations) animations->removeAnimation(slide);
    if (StartScreenController* flow = StartScreenController::existing())
        flow->SwipeEvent -= event_handler(this, &StartScreenMenu::SwipeStarted);
}

void StartScreenMenu::update() {
    for (MenuItem* item : items) item->update();
    updateOptionState();
}

void StartScreenMenu::startSlide(const Vector2& target, OPTION_STATE moving, const char* busyMessage) {
    if (slide) {
        UtilityController::I()->writeWarning("MenuController_startScreen::::", "updateOptionState", busyMessage);
        return;
    }
    GUIControl* moved = curtain->getHolder();
    slide = MenuAnimationController::I()->createAnimation(moved, moved->Position.Get(), target, kSlideSpeed);
    // The state moves on only once the slide exists, which lets endSlide() use the pointer without
    // a null check.
    optionState = moving;
}

void StartScreenMenu::endSlide(OPTION_STATE rest) {
    if (!slide->done()) return;
    optionState = rest;
    MenuAnimationController::I()->removeAnimation(slide);
    // Cleared so that startSlide() accepts the next request.
    slide = nullptr;
}

void StartScreenMenu::updateOptionState() {
    switch (optionState) {
    case OPT_START_CLOSE: startSlide(closedPosition, OPT_CLOSING, "ERROR1"); break;
    case OPT_CLOSING: endSlide(OPT_CLOSED); break;
    case OPT_START_OPEN: startSlide(openPosition, OPT_OPENING, "ERROR2"); break;
    case OPT_OPENING: endSlide(OPT_OPENED); break;
    case OPT_CLOSED:
    case OPT_OPENED: break;
    }
}

// Acts only on a curtain at rest: a call during a START or moving state is dropped, not queued.
void StartScreenMenu::ntf_toggle_option_state() {
    if (optionState == OPT_CLOSED) optionState = OPT_START_OPEN;
    else if (optionState == OPT_OPENED) optionState = OPT_START_CLOSE;
}

// An open curtain takes the press and closes. In the other five states, slides included, the quit
// dialog is asked for.
void StartScreenMenu::ntf_hardware_backbutton_click() {
    if (optionState == OPT_OPENED) optionState = OPT_START_CLOSE;
    else AndroidQuitAppDialogController::I()->request_show(false);
}

void StartScreenMenu::SetCredits(bool shown) { creditsScreen.Visible = shown; }

bool StartScreenMenu::IsCreditsShown() { return creditsScreen.Visible.Get(); }

void StartScreenMenu::CreditsClicked(StartScreeen_curtain*) {
    // The logo and the swipe sign follow this flag, so they stop waiting while the credits are up;
    // CreditsScreenClicked() sets it again.
    StartScreenController::I()->mIdle = false;
    ntf_toggle_option_state();
    SetCredits(true);
}

void StartScreenMenu::CreditsScreenClicked(GUIControl::EventData*) {
    StartScreenController::I()->mIdle = true;
    SetCredits(false);
}

// ntf_swipe() has cleared mIdle before this runs, so the credits are hidden directly: going
// through CreditsScreenClicked() would set the screen waiting again.
void StartScreenMenu::SwipeStarted(StartScreenController*) {
    SetCredits(false);
    if (optionState != OPT_CLOSED) ntf_toggle_option_state();
}

/*
 * Keeps what the start menu must remember between updates: optionState tells where the curtain is,
 * and slide is set only while an animation is registered. The ntf_ calls merely change the state,
 * so the curtain moves on only as long as update() keeps being called.
 */
#pragma once
#include <vector>

#include "game/menus/CreditsScreen.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/Vector2.h"

class MenuAnimation;
class MenuItem;
class StartScreenController;
class StartScreeen_curtain;

// The start screen's items (background, options curtain, fish bowl, overlay), the curtain's slides and the
// credits roll.
class StartScreenMenu {
public:
    // A full cycle runs CLOSED, START_OPEN, OPENING, OPENED, START_CLOSE, CLOSING and back to
    // CLOSED; the numbers do not follow that order.
    enum OPTION_STATE {
        OPT_CLOSED = 0,
        OPT_START_CLOSE = 1,
        OPT_CLOSING = 2,
        OPT_OPENED = 3,
        OPT_START_OPEN = 4,
        OPT_OPENING = 5
    };

    StartScreenMenu();
    ~StartScreenMenu();
    StartScreenMenu(const StartScreenMenu&) = delete;
    StartScreenMenu& operator=(const StartScreenMenu&) = delete;

    GUIControl* getHolder() { return holder; }
    void update();
    void updateOptionState();
    void ntf_toggle_option_state();
    void ntf_hardware_backbutton_click();
    void SetCredits(bool shown);
    bool IsCreditsShown();

    void CreditsClicked(StartScreeen_curtain* sender);
    void CreditsScreenClicked(GUIControl::EventData* data);
    void SwipeStarted(StartScreenController* sender);

    OPTION_STATE getOptionState() const { return optionState; }
    StartScreeen_curtain* getCurtain() { return curtain; }
    CreditsScreen* getCreditsScreen() { return &creditsScreen; }
    Vector2 getClosedPosition() const { return closedPosition; }
    Vector2 getOpenPosition() const { return openPosition; }

protected:
    // Starts the slide to the target unless one is still registered, which is warned about and retried.
    void startSlide(const Vector2& target, OPTION_STATE moving, const char* busyMessage);
    void endSlide(OPTION_STATE rest);

    GUIControl* holder;
    std::vector<MenuItem*> items;
    // Owned through items and deleted there; this second pointer must not be deleted as well.
    StartScreeen_curtain* curtain = nullptr;
    // Starting here makes the first update() run a slide to the closed position, and toggles are
    // ignored until it has ended.
    OPTION_STATE optionState = OPT_START_CLOSE;
    MenuAnimation* slide = nullptr;
    Vector2 closedPosition;
    Vector2 openPosition;
    CreditsScreen creditsScreen;
};

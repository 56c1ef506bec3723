/*
 * Builds the three menu buttons, passes their clicks on and keeps their enabled state in line with
 * the session, the game-over state and a showing video. Head start and continue clicks just toggle
 * the utility; update() notices the changed selection code and then swaps the pictures, so a
 * selection changed elsewhere shows too. While a video shows, activate() and deActivate() record
 * the wish in wantedActive, and the end of the video applies it. Tutorial mode overrides both and
 * leaves play as the one enabled button.
 */
#include "game/menus/BottomMenu.h"

#include "game/core/Globals.h"
#include "game/core/SessionController.h"
#include "game/core/SoundDef.h"
#include "game/menus/MenuLogicController.h"
#include "game/run/PointsController.h"
#include "game/services/FlurryController.h"
#include "game/shop/UtilityShopItemSelectedController2.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/SpringAnimator.h"
#include "libs/GuiSystem2/VXButton.h"

namespace {
const int kWobblePause = 120;
const float kWobbleKick = 0.025f;

// Pivot and screen fraction are the same corner of the button and of the screen.
struct ButtonLook {
    Vector2 corner;
    const char* sizePicture;
};
const ButtonLook kPlay = {Vector2(0.5f, 0.f), "score menu/btn_play"};
const ButtonLook kHeadstart = {Vector2(0.f, 0.f), "score menu/btn_headstart_state1"};
const ButtonLook kContinue = {Vector2(1.f, 0.f), "score menu/btn_continue_state2"};

void showPicture(VXButton* button, const char* picture) {
    button->TextureBox = GUISkin::Skin()->Rect(picture);
    button->MakeVisualizeDirty();
}

void setEnabled(VXButton* button, bool on) {
    button->Enabled = on;
    button->MakeVisualizeDirty();
}
} // namespace

BottomMenu::BottomMenu(MENU_TYPE type) : holder(new GUIControl()) {
    mMenuType = type;
    lastSelectionCode = -1;
    init();
    videoShowing = false;
    wantedActive = true;
    Globals::I()->flurryVideoActiveEvent += event_handler(this, &BottomMenu::callback_flurry_video_became_active);
}

BottomMenu::~BottomMenu() {
    delete playBut;
    delete headstartBut;
    delete continueBut;
    delete holder;
    delete spring;
    // The event belongs to Globals, so a handler left behind would call into a deleted menu.
    Globals::I()->flurryVideoActiveEvent -= event_handler(this, &BottomMenu::callback_flurry_video_became_active);
}

void BottomMenu::init() {
    for (auto [button, look] : {std::pair{&playBut, kPlay}, {&headstartBut, kHeadstart}, {&continueBut, kContinue}}) {
        auto* b = new VXButton();
        b->Parent = holder;
        b->Pivot = look.corner;
        showPicture(b, look.sizePicture);
        // The size is taken once, from the look's picture; later swaps change the texture box
        // alone. Continue is thus measured by its state 2 picture even though it starts with state
        // 1.
        b->Size = GUISkin::Skin()->SizeFromRect(look.sizePicture);
        b->Click += event_handler(this, &BottomMenu::ButtonClicked);
        FitToScreenController::I()->ajustPos(b, look.corner, nullptr);
        FitToScreenController::I()->ajustSize(b, 1.f);
        *button = b;
    }
    activateHeadstartBut(false);
    activateContinueBut(false);
    wobbleState = 0;
    wobbleTimer = kWobblePause;
    spring = new SpringAnimator(1.f, 1.f, 0.25f, 0.1f);
    // Outside game over the bar starts through deActivate(), which still leaves play enabled in a
    // tutorial or a running Nextpeer session.
    if (!MenuLogicController::I()->isGameover()) deActivate();
}

void BottomMenu::ButtonClicked(GUIControl::EventData* data) {
    UtilityShopItemSelectedController2* utilities = UtilityShopItemSelectedController2::I();
    if (data->sender == playBut) {
        MenuLogicController::I()->ntf_play_but_click();
    } else if (data->sender == headstartBut) {
        utilities->ntf_toggle(ShopDef::UTILITY_HEADSTART);
        FlurryController::I()->ntf_headstart_but_clik();
    } else if (data->sender == continueBut) {
        FlurryController::I()->ntf_continue_but_clik();
        utilities->ntf_toggle(ShopDef::UTILITY_CONTINUE);
    }
}

void BottomMenu::update() {
    updateWobble();
    updateUtilityItems();
}

void BottomMenu::updateUtilityItems() {
    const int code = UtilityShopItemSelectedController2::I()->getStateCode();
    // Without this early return the activation sounds would play on every update while a utility
    // is selected.
    if (code == lastSelectionCode) return;
    lastSelectionCode = code;
    updateButtons2();
}

void BottomMenu::updateButtons2() {
    UtilityShopItemSelectedController2* utilities = UtilityShopItemSelectedController2::I();
    activateHeadstartBut(utilities->isSelected(ShopDef::UTILITY_HEADSTART) ||
                         utilities->isSelected(ShopDef::UTILITY_HEADSTART_MEGA));
    activateContinueBut(utilities->isSelected(ShopDef::UTILITY_CONTINUE));
}

void BottomMenu::activateHeadstartBut(bool on) {
    if (on) SoundDef::I()->ntf_menu_headstart_activate();
    showPicture(headstartBut, on ? "score menu/btn_headstart_state2" : "score menu/btn_headstart_state1");
}

void BottomMenu::activateContinueBut(bool on) {
    if (on) SoundDef::I()->ntf_menu_continue_activate();
    showPicture(continueBut, on ? "score menu/btn_continue_state2" : "score menu/btn_continue_state1");
}

// The session check comes first, so it wins even during a video. Outside game over just play is
// enabled and the other two keep their state. Continue also needs points: with 0 it is disabled
// even at game over.
void BottomMenu::activate() {
    if (SessionController::I()->getTutorialOrNextpeerSessionActive()) {
        show_buttons_in_totorial_mode();
        return;
    }
    if (videoShowing) {
        wantedActive = true;
        return;
    }
    playBut->Enabled = true;
    if (MenuLogicController::I()->isGameover()) {
        headstartBut->Enabled = true;
        continueBut->Enabled = PointsController::I()->get() > 0;
    }
}

void BottomMenu::deActivate() {
    SessionController* session = SessionController::I();
    // A tutorial keeps play enabled at all times, a Nextpeer session just until game over; after
    // that its buttons are disabled like any others.
    if (session->getTutorialActive() ||
        (session->getNextpeerSessionActive() && !MenuLogicController::I()->isGameover())) {
        show_buttons_in_totorial_mode();
    } else if (videoShowing) {
        wantedActive = false;
    } else {
        for (VXButton* b : {playBut, headstartBut, continueBut}) setEnabled(b, false);
    }
}

void BottomMenu::show_buttons_in_totorial_mode() {
    setEnabled(playBut, true);
    setEnabled(headstartBut, false);
    setEnabled(continueBut, false);
}

void BottomMenu::callback_flurry_video_became_active(bool showing) {
    if (showing) {
        // The order matters. The play button's state is saved before deActivate() can clear it,
        // and videoShowing is set last, because with it set deActivate() would just record a wish
        // and leave the buttons enabled.
        wantedActive = playBut->Enabled;
        deActivate();
        videoShowing = true;
    } else {
        // Cleared first, so that the call below changes the buttons instead of storing the wish
        // again.
        videoShowing = false;
        if (wantedActive)
            activate();
        else
            deActivate();
    }
}

// Kicks the play button's spring at intervals: state 1 loads the timer, state 2 waits and the last
// state kicks. The timer runs from 120 until a test finds it at -1, which is 122 updates, so kicks
// are 124 updates apart. A disabled button resets the cycle and keeps its current scale, as the
// spring isn't updated either.
void BottomMenu::updateWobble() {
    if (!playBut->Enabled) {
        wobbleState = 0;
        return;
    }
    if (wobbleState == 0) {
        wobbleState = 1;
    } else if (wobbleState == 1) {
        wobbleTimer = kWobblePause;
        wobbleState = 2;
    } else if (wobbleState == 2) {
        if (wobbleTimer-- < 0) wobbleState = 3;
    } else {
        spring->setSpringVel(kWobbleKick);
        wobbleState = 1;
    }
    spring->update();
    playBut->Transform = Matrix3x3::CreateScale(spring->getVal(), spring->getVal());
}

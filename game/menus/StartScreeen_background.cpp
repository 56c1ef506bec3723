/*
 * Builds the backdrop under one holder and animates two parts of it on separate paths. The sun
 * turns by a fixed angle per update call, while the logo is placed by the holder's Update event
 * from a progress value that moves with elapsed time, up while the flow is idle and down
 * otherwise. The buttons lead to the options and to the more-games page, and a swipe disables
 * both.
 */
#include "game/menus/StartScreeen_background.h"

#include "game/core/Globals.h"
#include "game/menus/MenuController_startScreen.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/StartScreenController.h"
#include "game/menus/StartScreenSprites.h"
#include "game/platform/AndroidUtility.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/TransitionHelper.h"
#include "libs/GuiSystem2/VXButton.h"

namespace {
// At 60 frames a second this is 0.15 radians per second, a full turn in about 42 seconds.
const float kSunStep = 0.0025f; // radians per frame
const float kSlideRate = 5.f;   // a full slide of the logo in 0.2 s
const float kLogoHeight = 0.75f;

float clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }
} // namespace

StartScreeen_background::StartScreeen_background(MENU_TYPE type) : StartScreenItem(type) {
    holder->NoSelfDraw = true;
    init();
    StartScreenController::I()->SwipeEvent += event_handler(this, &StartScreeen_background::SwipeStarted);
}

StartScreeen_background::~StartScreeen_background() {
    // The flow may be gone already, and then there is nothing to unsubscribe from. If it is still
    // there, it must not keep a handler bound to this deleted page.
    if (StartScreenController* flow = StartScreenController::existing())
        flow->SwipeEvent -= event_handler(this, &StartScreeen_background::SwipeStarted);
    for (GUIControl* c : {sky, sun, window, static_cast<GUIControl*>(optionsButton),
                          static_cast<GUIControl*>(moreGamesButton), logo})
        delete c;
}

void StartScreeen_background::init() {
    using StartScreenSprites::place;
    FitToScreenController* fit = FitToScreenController::I();
    sky = new GUIControl();
    StartScreenSprites::setSprite(sky, "Start menu/sky");
    sky->Pivot = Vector2(0.5f, 1.f);
    fit->ajustPos(sky, Vector2(0.5f, 1.f), nullptr);
    fit->ajustSizeMinFit(sky, -1, -1);
    sun = new GUIControl();
    // Centred on the resting point of the logo, so the sun turns around the middle of the logo.
    place(sun, "Start menu/sun", Vector2(0.5f, 0.5f), Vector2(0.5f, kLogoHeight), nullptr, 2.f);
    window = new GUIControl();
    StartScreenSprites::setSprite(window, "Start menu/window");
    // Comes after setSprite so that the hard-edged rectangle is the one that stays.
    window->TextureBox = GUISkin::Skin()->RectHardEdge("Start menu/window");
    window->Pivot = Vector2(0.5f, 0.5f);
    fit->ajustPos(window, Vector2(0.5f, 0.5f), nullptr);
    fit->ajustSizeMaxFit(window, -1, -1);
    optionsButton = new VXButton();
    place(optionsButton, "Start menu/btn_options", Vector2(0, 0), Vector2(0, 0), nullptr, 1.f);
    optionsButton->Click += event_handler(this, &StartScreeen_background::ButtonClicked);
    moreGamesButton = new VXButton();
    place(moreGamesButton, "Start menu/btn_moregames", Vector2(1.f, 0), Vector2(1.f, 0), nullptr, 1.f);
    moreGamesButton->Click += event_handler(this, &StartScreeen_background::MoreGamesClicked);
    logo = new GUIControl();
    place(logo, "Start menu/logotype", Vector2(0.5f, 0.5f), Vector2(0.5f, kLogoHeight), nullptr, 1.f);
    for (GUIControl* c : {sky, sun, window, static_cast<GUIControl*>(optionsButton),
                          static_cast<GUIControl*>(moreGamesButton), logo})
        c->Parent = holder;
    holder->Update += event_handler(this, &StartScreeen_background::UpdateLoop);
}

void StartScreeen_background::update() {
    sunAngle += kSunStep;
    sun->Rotation = sunAngle;
}

void StartScreeen_background::UpdateLoop(GUIControl::UpdateData data) {
    const bool idle = StartScreenController::I()->mIdle;
    // The clamp keeps a long idle time from piling up, so the logo starts to leave at once when
    // idle ends. A frame of 0.016 s moves the progress by 0.08, so a full slide takes 13 frames.
    logoProgress = clamp01(logoProgress + (idle ? kSlideRate : -kSlideRate) * data.dt);
    const float w = Globals::I()->getScreenWidth();
    const float h = Globals::I()->getScreenHeight();
    // Just above the screen: with a height of 1000 and a logo 200 tall, the centre starts at 1100
    // and the lower edge touches the top. The slide ends at 750.
    const Vector2 from = Vector2(0.5f * w, h) + Vector2(0, 0.5f * logo->Size.Get().y);
    const Vector2 to(0.5f * w, kLogoHeight * h);
    logo->Position = Vector2::Lerp(from, to, TransitionHelper::HermiteInterpolate(logoProgress, 0, 1, 0, 1, 0, 0));
}

void StartScreeen_background::ButtonClicked(GUIControl::EventData* data) {
    if (data->sender == optionsButton) MenuController_startScreen::I()->ntf_button_click_option();
}

void StartScreeen_background::MoreGamesClicked(GUIControl::EventData*) {
    // The device is asked first, so the service is queried only when there is a connection; a no
    // from either one leads to the message.
    if (AndroidUtility::I()->isOnline() && services.IsOnline()) services.ShowMoreGames();
    else ModalViewMessageController::I()->request_create(ModalViewMessageController::YOU_NEED_INTERNET);
}

void StartScreeen_background::SwipeStarted(StartScreenController*) {
    // This class does not enable the buttons again after a swipe.
    optionsButton->Enabled = false;
    moreGamesButton->Enabled = false;
}

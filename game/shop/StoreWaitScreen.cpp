#include "game/shop/StoreWaitScreen.h"

#include "game/menus/MenuLogicController.h"
#include "game/menus/MenuViewController.h"
#include "game/services/FacebookController.h"
#include "game/shop/StoreManager.h"
#include "libs/GuiSystem2/Delegate.h"
#include "libs/GuiSystem2/GUISkin.h"

namespace {
// Every wait screen turns its circle to the same angle.
float sharedAngle = 0.f;
constexpr float kTurnPerSecond = 2.f;
const Vector2 kIconSize(128, 128);

GUIControl* icon(GUIControl* parent, const char* sprite) {
    auto* control = new GUIControl();
    control->Parent = parent;
    control->Size = kIconSize;
    control->Pivot = Vector2(0.5f, 0.5f);
    control->TextureBox = GUISkin::Skin()->Rect(sprite);
    // A tap goes through the pictures to the screen's box.
    control->PassThrough = true;
    return control;
}
} // namespace

StoreWaitScreen::StoreWaitScreen() {
    NoSelfDraw = true;
    container = new GUIControl();
    container->TextureBox = GUISkin::Skin()->RectHardEdge("score menu/box_tovik");
    container->Colour = GUIColour(0.f, 0.f, 0.f, 0.5f);
    fish = icon(container, "top menu/loading_fish");
    circle = icon(container, "top menu/loading_circle");
    container->Down += event_handler(this, &StoreWaitScreen::Tapped);

    StoreManager* store = StoreManager::Instance();
    store->BuyStarted += event_handler(this, &StoreWaitScreen::BuyStarted);
    store->ItemBought += event_handler(this, &StoreWaitScreen::BuyEnded);
    store->ItemFailed += event_handler(this, &StoreWaitScreen::BuyEnded);
    store->ConnectionFailed += event_handler(this, &StoreWaitScreen::ConnectionFailed);
}

StoreWaitScreen::~StoreWaitScreen() {
    if (StoreManager* store = StoreManager::existing()) {
        store->BuyStarted -= event_handler(this, &StoreWaitScreen::BuyStarted);
        store->ItemBought -= event_handler(this, &StoreWaitScreen::BuyEnded);
        store->ItemFailed -= event_handler(this, &StoreWaitScreen::BuyEnded);
        store->ConnectionFailed -= event_handler(this, &StoreWaitScreen::ConnectionFailed);
    }
    if (showing) Update -= event_handler(this, &StoreWaitScreen::PerFrame);
    // The container hangs below the root while showing; it is ours either way, and deleting a
    // control leaves its children.
    delete circle;
    delete fish;
    delete container;
}

void StoreWaitScreen::BuyStarted(StoreManager*) {
    if (showing) return;
    showing = true;
    Update += event_handler(this, &StoreWaitScreen::PerFrame);
    GUIControl* top = Root();
    container->Parent = top;
    container->Size = top->Size();
    container->ToFront();
    const Vector2 centre = container->Size() * Vector2(0.5f, 0.5f);
    fish->Position = centre;
    circle->Position = centre;
    if (MenuViewController* view = MenuViewController::existing()) view->disableMenuInteraction();
    MenuLogicController* logic = MenuLogicController::I();
    curlWasEnabled = logic->isCurlEnabled();
    logic->disableCurl();
    ToFront();
}

void StoreWaitScreen::PerFrame(UpdateData data) {
    sharedAngle -= kTurnPerSecond * data.dt;
    circle->Rotation = sharedAngle;
}

void StoreWaitScreen::BuyEnded(std::string) {
    if (!showing) return;
    showing = false;
    Update -= event_handler(this, &StoreWaitScreen::PerFrame);
    container->Parent = nullptr;
    if (MenuViewController* view = MenuViewController::existing()) view->enableMenuInteraction();
    if (curlWasEnabled) MenuLogicController::I()->enableCurl();
}

void StoreWaitScreen::ConnectionFailed(StoreManager*) { BuyEnded(""); }

// On a phone the store covers the screen while it is up: a tap or the back key that reaches the game means
// the store is not there, and the player goes on. A late answer still reaches the page that waits for it.
void StoreWaitScreen::Tapped(EventData*) { BuyEnded(""); }

bool StoreWaitScreen::hardware_back_button_click() {
    if (!showing) return false;
    BuyEnded("");
    return true;
}

void StoreWaitScreen::IsCommunicatingChanged(FacebookController* sender) {
    if (sender->IsCommunicating)
        BuyStarted(nullptr);
    else
        BuyEnded("");
}

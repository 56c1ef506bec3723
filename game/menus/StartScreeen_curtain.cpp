/*
 * Lays out the options panel as a grid measured from the fitted container, and keeps the toggles
 * equal to the stored settings in both directions. A tap flips On, whose Changed event repaints
 * the button and writes the setting; a change of the setting comes back through PropertyChanged,
 * with a flag that stops the echo. The leaderboards and achievements buttons exist only when the
 * settings report them as available, and their clicks pass a connection check first.
 */
#include "game/menus/StartScreeen_curtain.h"

#include "game/core/GameSettings.h"
#include "game/core/Globals.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/StartScreenSprites.h"
#include "game/platform/AndroidUtility.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const char* const kContainer = "Start menu/options_container";
const float kStretch = 1.15f;
// Cell and gap are in HD units; init halves them on other screens and then applies the best fit.
const Vector2 kCell(279, 84);
const Vector2 kGap(20, 5);
const float kIphone5Shift = 15.f;
const float kIphone5VoiceLift = 17.f;
} // namespace

StartScreeen_curtain::ToggleButton::ToggleButton(const std::string& offSprite, const std::string& onSprite,
                                                 VXGuiLabel* label, const std::string& onText,
                                                 const std::string& offText)
    : offSprite(offSprite), onSprite(onSprite), label(label), onText(onText), offText(offText) {
    On = false;
    Click += event_handler(this, &ToggleButton::Clicked);
    On.Changed += event_handler(this, &ToggleButton::OnChanged);
    // Nothing has raised Changed for this handler yet, so the off look is painted by a direct
    // call.
    OnChanged(this);
}

StartScreeen_curtain::ToggleButton::~ToggleButton() {
    // The setting outlives the button and would otherwise go on calling a deleted object. The
    // pointer is null if nothing was hooked.
    if (hookedSetting) hookedSetting->Changed -= event_handler(this, &ToggleButton::PropertyChanged);
}

void StartScreeen_curtain::ToggleButton::HookToSettings(Property<GameSettings*, bool>* setting) {
    // Hook a button once only: the destructor unsubscribes from the last setting stored here and
    // from no earlier one.
    hookedSetting = setting;
    hookedSetting->Changed += event_handler(this, &ToggleButton::PropertyChanged);
    // Takes over the stored value at once. The null sender is fine because the handler reads the
    // hooked setting instead.
    PropertyChanged(nullptr);
}

// Repainting and storing are left to the Changed event of On, so a tap and an assignment from code
// take the same path.
void StartScreeen_curtain::ToggleButton::Clicked(GUIControl::EventData*) { On = !On.Get(); }

// Runs once before any setting is hooked: only a hooked setting is written.
void StartScreeen_curtain::ToggleButton::OnChanged(ToggleButton*) {
    TextureBox = GUISkin::Skin()->Rect(On.Get() ? onSprite : offSprite);
    if (label) label->setText(On.Get() ? onText : offText);
    MakeVisualizeDirty();
    // A tap on a lit button sets On to false, shows the off sprite and stores false here. While
    // PropertyChanged is copying the setting in, the write is skipped, as the value has just come
    // from there.
    if (syncing != 1 && hookedSetting) hookedSetting->Set(On.Get());
}

void StartScreeen_curtain::ToggleButton::PropertyChanged(GameSettings*) {
    // The flag must be up before On is assigned, since OnChanged runs inside that assignment.
    syncing = 1;
    On = hookedSetting->Get();
    syncing = 0;
}

StartScreeen_curtain::StartScreeen_curtain(MENU_TYPE type) : StartScreenItem(type) {
    init();
}

StartScreeen_curtain::~StartScreeen_curtain() {
    // The first two may be null, which delete ignores. The container goes last, after the buttons
    // that hang on it.
    for (GUIControl* c : {static_cast<GUIControl*>(leaderboardsButton), static_cast<GUIControl*>(achievementsButton),
                          static_cast<GUIControl*>(soundsToggle), static_cast<GUIControl*>(musicToggle),
                          static_cast<GUIControl*>(tutorialToggle), static_cast<GUIControl*>(creditsButton),
                          static_cast<GUIControl*>(voiceToggle), container})
        delete c;
}

void StartScreeen_curtain::init() {
    FitToScreenController* fit = FitToScreenController::I();
    GUISkin* skin = GUISkin::Skin();
    const Vector2 spriteSize = skin->SizeFromRect(kContainer);
    container = new GUIControl();
    container->Size = Vector2(spriteSize.x, spriteSize.y * kStretch);
    container->Pivot = Vector2(0.5f, 1.f);
    container->TextureBox = skin->Rect(kContainer);
    fit->ajustSizeMaxFit(container, Globals::I()->getScreenWidth(), -1);
    fit->ajustPos(container, Vector2(0.5f, 1.f), nullptr);
    container->Parent = holder;

    const bool iphone5 = Globals::I()->getIsIphone5();
    // On a screen that is not HD with a best fit of 1.2, k is 0.6: a cell of 279 by 84 becomes
    // 167.4 by 50.4, and a column step with its gap 179.4.
    const float k = (Globals::I()->isHd() ? 1.f : 0.5f) * fit->getScaleToFitBestFit();
    const Vector2 a(kCell.x * k, kCell.y * k);
    const Vector2 g(kGap.x * k, kGap.y * k);
    // The y step is negative because rows run downwards while y grows upwards.
    const Vector2 d(a.x + g.x, -(a.y + g.y));
    // Read after the fit, so the grid follows the size on screen; spriteSize remains the unfitted,
    // unstretched one.
    const Vector2 s = container->Size.Get();
    // Column 0 lies one step left of the middle and column 1 on it: a width of 600 and a step of
    // 180 give 120 and 300.
    Vector2 e(s.x * 0.5f - d.x, s.y - s.y / 8.f - a.y * 0.5f);
    if (iphone5) e.x += kIphone5Shift;
    e.y -= spriteSize.y / 10.f;
    auto cell = [&](float c, float r) { return e + Vector2(c * d.x, r * d.y); };

    // Without these two buttons row 0 stays empty; the other rows do not move up.
    if (GameSettings::Instance()->getLeaderboardsAndAchievementsAvailable()) {
        leaderboardsButton = new VXButton();
        InitButton(leaderboardsButton, container, "Start menu/btn_leaderboards", cell(0, 0));
        leaderboardsButton->Click += event_handler(this, &StartScreeen_curtain::LeaderBoardsClicked);
        achievementsButton = new VXButton();
        InitButton(achievementsButton, container, "Start menu/btn_achievements", cell(1, 0));
        achievementsButton->Click += event_handler(this, &StartScreeen_curtain::AchievementsClicked);
    }
    GameSettings* settings = GameSettings::Instance();
    auto toggle = [&](const char* off, const char* on, const Vector2& at, Property<GameSettings*, bool>* setting) {
        auto* button = new ToggleButton(off, on, nullptr, "", "");
        // InitButton paints the off sprite, so the hook has to come after it; in the reverse order
        // a setting that is on would show as off.
        InitButton(button, container, off, at);
        button->HookToSettings(setting);
        return button;
    };
    soundsToggle = toggle("Start menu/btn_FX_off", "Start menu/btn_FX", cell(0, 1), &settings->Sounds);
    musicToggle = toggle("Start menu/btn_music_off", "Start menu/btn_music", cell(1, 1), &settings->Music);
    tutorialToggle = toggle("Start menu/btn_tutoriel_off", "Start menu/btn_tutoriel", cell(0, 2), &settings->Tutorial);
    creditsButton = new VXButton();
    InitButton(creditsButton, container, "Start menu/btn_credits", cell(1.05f, 2));
    creditsButton->Click += event_handler(this, &StartScreeen_curtain::CreditsClicked);
    // Cells may be fractional: this one lies 0.4 of a step right of column 0 and 0.7 of a row
    // below row 2.
    const Vector2 voiceAt = cell(0.4f, 2.7f) + Vector2(0, iphone5 ? kIphone5VoiceLift : 0.f);
    voiceToggle = toggle("Start menu/btn_pelinora_off", "Start menu/btn_pelinora_on", voiceAt, &settings->Voice);
}

void StartScreeen_curtain::InitButton(GUIControl* button, GUIControl* parent, const std::string& sprite,
                                      const Vector2& position) {
    button->Parent = parent;
    button->TextureBox = GUISkin::Skin()->Rect(sprite);
    // The same best fit scales the grid steps, so buttons and spacing grow together.
    const float bestFit = FitToScreenController::I()->getScaleToFitBestFit();
    const Vector2 size = GUISkin::Skin()->SizeFromRect(sprite);
    button->Size = Vector2(size.x * bestFit, size.y * bestFit);
    button->Position = position;
}

bool StartScreeen_curtain::online() {
    if (AndroidUtility::I()->isOnline()) return true;
    // The refusal is already reported here, so callers simply do nothing on false.
    ModalViewMessageController::I()->request_create(ModalViewMessageController::YOU_NEED_INTERNET);
    return false;
}

void StartScreeen_curtain::LeaderBoardsClicked(GUIControl::EventData*) {
    if (online()) services.ShowLeaderBoards(GameServiceManager::LEADERBOARD_ALL_TIME);
}

void StartScreeen_curtain::AchievementsClicked(GUIControl::EventData*) {
    if (online()) services.ShowAchievements();
}

void StartScreeen_curtain::CreditsClicked(GUIControl::EventData*) { CreditsEvent(this); }

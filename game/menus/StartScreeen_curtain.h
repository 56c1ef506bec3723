/*
 * Couples a panel of buttons to the stored settings: each toggle has its own On property and a
 * pointer to one hooked setting, and events between the two keep them equal. The panel creates its
 * controls during construction, deletes them in its destructor and hands out plain pointers that
 * callers must not delete.
 */
#pragma once
#include <string>

#include "game/menus/StartScreenItem.h"
#include "game/platform/GameServiceManager.h"
#include "libs/GuiSystem2/Event.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/Property.h"
#include "libs/GuiSystem2/VXButton.h"

class GameSettings;
class VXGuiLabel;

// The options panel hanging from the top edge: the leaderboards and achievements (with the game services),
// four toggles mirroring the stored settings, and the credits button. The start menu slides its holder.
class StartScreeen_curtain : public StartScreenItem {
public:
    // An on/off button that mirrors a setting both ways.
    class ToggleButton : public VXButton {
    public:
        // The label may be null, in which case the two texts are never shown.
        ToggleButton(const std::string& offSprite, const std::string& onSprite, VXGuiLabel* label,
                     const std::string& onText, const std::string& offText);
        ~ToggleButton() override;
        // Handlers are bound to one object, so a copy would try to remove subscriptions it never
        // made.
        ToggleButton(const ToggleButton&) = delete;
        ToggleButton& operator=(const ToggleButton&) = delete;

        // Only the pointer is stored, so the setting has to live longer than the button.
        void HookToSettings(Property<GameSettings*, bool>* setting);
        void Clicked(GUIControl::EventData* data);
        void OnChanged(ToggleButton* sender);
        void PropertyChanged(GameSettings* sender);

        // Assigning it is enough to change the look and, once hooked, the setting.
        Property<ToggleButton*, bool> On{this};

    private:
        std::string offSprite;
        std::string onSprite;
        Property<GameSettings*, bool>* hookedSetting = nullptr;
        // 1 while the setting is being copied into On, otherwise 0.
        int syncing = 0;
        VXGuiLabel* label;
        std::string onText;
        std::string offText;
    };

    explicit StartScreeen_curtain(MENU_TYPE type);
    ~StartScreeen_curtain() override;

    // The constructor runs it; a second call would create another set of controls and lose the
    // pointers to the first.
    void init();
    // The height after stretching and fitting, not that of the sprite.
    float getHeight() { return container->Size.Get().y; }

    void LeaderBoardsClicked(GUIControl::EventData* data);
    void AchievementsClicked(GUIControl::EventData* data);
    void CreditsClicked(GUIControl::EventData* data);
    void InitButton(GUIControl* button, GUIControl* parent, const std::string& sprite, const Vector2& position);

    Event<StartScreeen_curtain*> CreditsEvent;

    GUIControl* getContainer() { return container; }
    // Null when the settings report the game services as unavailable; the same holds for the
    // achievements button.
    VXButton* getLeaderboardsButton() { return leaderboardsButton; }
    VXButton* getAchievementsButton() { return achievementsButton; }
    ToggleButton* getSoundsToggle() { return soundsToggle; }
    ToggleButton* getMusicToggle() { return musicToggle; }
    ToggleButton* getTutorialToggle() { return tutorialToggle; }
    VXButton* getCreditsButton() { return creditsButton; }
    ToggleButton* getVoiceToggle() { return voiceToggle; }

private:
    // Offline, tells that a connection is needed.
    bool online();

    GUIControl* container = nullptr;
    VXButton* leaderboardsButton = nullptr;
    VXButton* achievementsButton = nullptr;
    ToggleButton* soundsToggle = nullptr;
    ToggleButton* musicToggle = nullptr;
    ToggleButton* tutorialToggle = nullptr;
    VXButton* creditsButton = nullptr;
    ToggleButton* voiceToggle = nullptr;
    GameServiceManager services;
};

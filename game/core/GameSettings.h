#pragma once
#include "game/core/Divoduviv.h"
#include "libs/GuiSystem2/Property.h"

// The four stored on/off settings. Each change is stored at once and applied at once: effects and
// music to the sound controller, the tutorial to the session; the voice setting is read where a
// voice line plays.
class GameSettings {
public:
    // Published before the stored values are applied, so a handler that reaches back finds it.
    static GameSettings* Instance();
    // The instance, or null when there is none; never creates one.
    static GameSettings* existing() { return instance; }
    GameSettings();
    ~GameSettings();
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    Property<GameSettings*, bool> Sounds;
    Property<GameSettings*, bool> Music;
    Property<GameSettings*, bool> Tutorial;
    Property<GameSettings*, bool> Voice;

    // Cleared when the platform reports no game service; never stored.
    bool getLeaderboardsAndAchievementsAvailable() const { return leaderboardsAndAchievementsAvailable; }
    void setLeaderboardsAndAchievementsAvailable(bool v) { leaderboardsAndAchievementsAvailable = v; }

    void Pause() {}
    void Resume() {}

private:
    void SoundsChanged(GameSettings*);
    void MusicChanged(GameSettings*);
    void TutorialChanged(GameSettings*);
    void VoiceChanged(GameSettings*) {}
    void AnythingChanged(GameSettings*);

    Divoduviv divoduviv;
    bool soundsEnabled = true;
    bool musicEnabled = true;
    bool tutorialEnabled = true;
    bool voiceEnabled = true;
    bool leaderboardsAndAchievementsAvailable = true;

    static GameSettings* instance;
};

/*
 * Connects four on/off properties to the store and to the controllers that act on them. The plain
 * bools are what the store is bound to, and the properties are what the program changes, so values
 * are copied from bools to properties on loading and back again on each change. The constructor's
 * order matters: defaults, bindings, applying handlers, loading, and only then the saving handler.
 */
#include "game/core/GameSettings.h"

#include "game/core/InstanceWatch.h"
#include "game/core/SessionController.h"
#include "game/core/SoundController.h"
#include "libs/GuiSystem2/Delegate.h"

GameSettings* GameSettings::instance = nullptr;

GameSettings* GameSettings::Instance() {
    // The result of new is not needed, since the constructor puts itself into instance.
    if (!instance) new GameSettings();
    return instance;
}

GameSettings::GameSettings() : Sounds(this), Music(this), Tutorial(this), Voice(this) {
    instance = this;
    InstanceWatch::made(this);
    // Nothing listens yet: the properties only take their defaults.
    Sounds = soundsEnabled;
    Music = musicEnabled;
    Tutorial = tutorialEnabled;
    Voice = voiceEnabled;

    // Prefix and bindings have to be in place before Load, which reads only what is bound and
    // builds its keys from the prefix.
    divoduviv.setPrefix("GameSettings");
    divoduviv.Add("SoundsEnabled", &soundsEnabled);
    divoduviv.Add("MusicEnabled", &musicEnabled);
    divoduviv.Add("TutorialEnabled", &tutorialEnabled);
    divoduviv.Add("VoiceEnabled", &voiceEnabled);

    Sounds.Changed += event_handler(this, &GameSettings::SoundsChanged);
    Music.Changed += event_handler(this, &GameSettings::MusicChanged);
    Tutorial.Changed += event_handler(this, &GameSettings::TutorialChanged);
    Voice.Changed += event_handler(this, &GameSettings::VoiceChanged);

    // A stored false runs its handler here; the calls after it apply every setting whatever was stored.
    divoduviv.Load();
    Sounds = soundsEnabled;
    Music = musicEnabled;
    Tutorial = tutorialEnabled;
    Voice = voiceEnabled;
    // With nothing stored the properties stay true and no change is raised, so without these
    // direct calls the controllers would never be told the defaults.
    SoundsChanged(this);
    MusicChanged(this);
    TutorialChanged(this);
    VoiceChanged(this);

    // Subscribed last, so that construction itself stores nothing.
    Sounds.Changed += event_handler(this, &GameSettings::AnythingChanged);
    Music.Changed += event_handler(this, &GameSettings::AnythingChanged);
    Tutorial.Changed += event_handler(this, &GameSettings::AnythingChanged);
    Voice.Changed += event_handler(this, &GameSettings::AnythingChanged);
}

GameSettings::~GameSettings() {
    // Guarded so that deleting a second object does not unpublish the current one.
    if (instance == this) instance = nullptr;
    InstanceWatch::gone(this);
}

void GameSettings::SoundsChanged(GameSettings*) { SoundController::I()->setSoundEffects(Sounds); }

void GameSettings::MusicChanged(GameSettings*) { SoundController::I()->setBgMusic(Music); }

void GameSettings::TutorialChanged(GameSettings*) { SessionController::I()->setTutorialActive(Tutorial); }

// Shared by all four properties, so one change copies and stores all four values.
void GameSettings::AnythingChanged(GameSettings*) {
    soundsEnabled = Sounds;
    musicEnabled = Music;
    tutorialEnabled = Tutorial;
    voiceEnabled = Voice;
    divoduviv.Save();
}

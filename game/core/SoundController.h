#pragma once
#include <string>

#include "game/core/Singleton.h"
#include "game/core/SoundId.h"

// The one owner of sound output: effects by SOUND_ID and four looping background tracks that fade
// into each other, under the player's sound, music and voice settings.
class SoundController : public Singleton<SoundController> {
public:
    SoundController();

    // The file of an id, or an empty name outside 0..147.
    static const std::string& getFileName(SOUND_ID id);
    // The chaser's spoken lines, which follow the voice setting instead of the sound setting.
    static bool IsSoundPelinoraSound(SOUND_ID id);

    // Once per instance.
    void preloadAudio();
    // The mixer's handle, or a negative value when nothing plays.
    int request_playSound(SOUND_ID id, bool loop, float pitch);
    void request_stopSound(int handle);

    // Track 0 menu, 1 summer, 2 autumn, 3 winter; the second argument has no effect.
    void request_playBackgroundMusic(int track, float value);
    void request_stopBackgroundMusic();
    void request_setEffectsVolume(float v);
    void request_setBackgroundMusicVolume(float v);

    void setBgMusic(bool on);
    void setSoundEffects(bool on);
    void toggleBgMusic() { setBgMusic(!musicEnabled); }
    void toggleSoundEffects() { setSoundEffects(!effectsEnabled); }
    bool isBgMusicMuted() const { return !musicEnabled; }
    bool isSoundEffectsMuted() const { return !effectsEnabled; }
    float getBackgroundMusicTimeStamp() const { return 0.f; }

    void Pause();
    void Resume() { setBgMusic(musicEnabled); }
    // Once per frame: the music fade, then the effects fade.
    void update();

private:
    void updateMusicFade();
    void updateEffectsFade();

    bool preloaded = false;
    float musicVolume = 0.f;
    float musicTarget = 0.f;
    float effectsVolume = 0.f;
    float effectsTarget = 1.f;
    float effectsRequested = 1.f;
    bool musicEnabled = true;
    bool effectsEnabled = true;
    int pendingTrack = -1;
    int currentTrack = -1;
    int nextTrack = -1;
};

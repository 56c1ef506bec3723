/*
 * Starts effects through the mixer and fades background music from one track to the next, under
 * the player's settings. An effect request is filtered and started at once, whereas a music
 * request only stores a track number and a target volume. The per-frame update then moves both
 * volumes toward their targets and starts the waiting track once the music has reached its target.
 * Track numbers pass through three fields, with -1 for none: pendingTrack while music is off,
 * nextTrack during the fade, and currentTrack once started. Nothing fades or changes track unless
 * update keeps being called.
 */
#include "game/core/SoundController.h"

#include <cmath>

#include "game/core/GameSettings.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/TovikTypeController.h"
#include "game/platform/AndroidUtility.h"
#include "runtime/audio/Mixer.h"

namespace {

// The position in this table is the SOUND_ID, so inserting or removing a line shifts each later
// id. The numbers in SoundDef, the ranges in IsSoundPelinoraSound and FIRST_TRACK would then point
// at the wrong files. A missing entry still compiles and leaves an empty name at the end.
const std::string kFiles[SOUND_IDS::COUNT] = {
    "burning.OGG", // 0
    "canoe_swipe.OGG", // 1
    "collect_orange_star.OGG", // 2
    "collect_row_1.OGG", // 3
    "collect_row_2.OGG", // 4
    "collect_row_3.OGG", // 5
    "collect_row_4.OGG", // 6
    "collect_row_5.OGG", // 7
    "collect_row_6.OGG", // 8
    "collect_star_1.OGG", // 9
    "collect_star_2.OGG", // 10
    "collect_star_3.OGG", // 11
    "collect_star_4.OGG", // 12
    "collect_star_5.OGG", // 13
    "collect_star_6.OGG", // 14
    "collect_star_7.OGG", // 15
    "collide_fire.OGG", // 16
    "collide_piranha.OGG", // 17
    "collide_rock.OGG", // 18
    "collide_stone.OGG", // 19
    "collide_wood.OGG", // 20
    "currents.OGG", // 21
    "headstart.OGG", // 22
    "mat_bad_fishie.OGG", // 23
    "mat_be_careful_tovik.OGG", // 24
    "mat_best_goldfish.OGG", // 25
    "mat_come_back_here.OGG", // 26
    "mat_come_back_here02.OGG", // 27
    "mat_coming_for_yer.OGG", // 28
    "mat_dive.OGG", // 29
    "mat_dont_scared.OGG", // 30
    "mat_dont_try_run.OGG", // 31
    "mat_fireworks.OGG", // 32
    "mat_fish_friends.OGG", // 33
    "mat_fish_tonight.OGG", // 34
    "mat_gonna_get_you.OGG", // 35
    "mat_gotcha.OGG", // 36
    "mat_ha_ha.OGG", // 37
    "mat_home_best.OGG", // 38
    "mat_jump.OGG", // 39
    "mat_just_be_you.OGG", // 40
    "mat_meet_piranhas.OGG", // 41
    "mat_never_escape.OGG", // 42
    "mat_nice_flight.OGG", // 43
    "mat_not_hurt_you.OGG", // 44
    "mat_not_so_fast.OGG", // 45
    "mat_now_dive.OGG", // 46
    "mat_panting.OGG", // 47
    "mat_playing_so_fun.OGG", // 48
    "mat_right_behind.OGG", // 49
    "mat_safer_bowl.OGG", // 50
    "mat_say_goodbye_freedom.OGG", // 51
    "mat_stay_put_now.OGG", // 52
    "mat_swipe_fail.OGG", // 53
    "mat_very_good.OGG", // 54
    "mat_watch_out.OGG", // 55
    "mat_watch_out_fire.OGG", // 56
    "mat_when_say_jump.OGG", // 57
    "mat_will_back_tonight.OGG", // 58
    "mat_tooovik01.OGG", // 59
    "mat_tooovik02.OGG", // 60
    "mat_tovik_die.OGG", // 61
    "mat_you_run_again.OGG", // 62
    "mat_your_mine.OGG", // 63
    "pelinora_row.OGG", // 64
    "pelinora_run.OGG", // 65
    "pelinora_shadow.OGG", // 66
    "menu_buy.OGG", // 67
    "menu_click.OGG", // 68
    "menu_goal_complete.OGG", // 69
    "menu_highscore.OGG", // 70
    "menu_medals_fly.OGG", // 71
    "menu_powerup_on.OGG", // 72
    "menu_start_swipe.OGG", // 73
    "menu_swipe.OGG", // 74
    "new_hiscore.OGG", // 75
    "notify_distance_passed.OGG", // 76
    "notify_goal_complete.OGG", // 77
    "pirana_haps.OGG", // 78
    "pirana_swim.OGG", // 79
    "powerup_boost.OGG", // 80
    "powerup_pickup.OGG", // 81
    "powerup_rocket.OGG", // 82
    "score_count.OGG", // 83
    "slide.OGG", // 84
    "smoke.OGG", // 85
    "start_play.OGG", // 86
    "update1_mat_better_watch.OGG", // 87
    "update1_mat_dangerous_bowl.OGG", // 88
    "update1_mat_here_come.OGG", // 89
    "update1_mat_here_fishy.OGG", // 90
    "update1_mat_legs_tired.OGG", // 91
    "update1_mat_look_croc.OGG", // 92
    "update1_mat_look_me.OGG", // 93
    "update1_mat_no_fun.OGG", // 94
    "update1_mat_daror_bowl_too.OGG", // 95
    "update1_mat_daror_catch_both.OGG", // 96
    "update1_mat_daror_dont_take.OGG", // 97
    "update1_mat_daror_fast_one.OGG", // 98
    "update1_mat_daror_ha.OGG", // 99
    "update1_mat_daror_pinkypinky01.OGG", // 100
    "update1_mat_daror_pinkypinky02.OGG", // 101
    "update1_mat_daror_pinkyyy.OGG", // 102
    "update1_mat_daror_pretty_fish.OGG", // 103
    "update1_mat_daror_real_trouble.OGG", // 104
    "update1_mat_daror_tough_one.OGG", // 105
    "update1_mat_daror_waitme.OGG", // 106
    "update1_mat_daror_welcome_back.OGG", // 107
    "update1_mat_daror_welcome_back02.OGG", // 108
    "update1_mat_daror_where_tovik.OGG", // 109
    "update1_mat_daror_tovik_belongs.OGG", // 110
    "update1_mat_daror_tovik_mine.OGG", // 111
    "update1_mat_row_row.OGG", // 112
    "update1_mat_swim_faster.OGG", // 113
    "update1_mat_this_fun.OGG", // 114
    "update1_mat_what_without.OGG", // 115
    "update1_daror_collect_orange_star.OGG", // 116
    "update1_daror_collect_row_2.OGG", // 117
    "update1_daror_collect_row_3.OGG", // 118
    "update1_daror_collect_row_4.OGG", // 119
    "update1_daror_collect_row_5.OGG", // 120
    "update1_daror_collect_row_6.OGG", // 121
    "update1_daror_collide_piranha.OGG", // 122
    "update1_daror_collide_stone.OGG", // 123
    "update1_daror_collide_wood.OGG", // 124
    "update1_daror_headstart.OGG", // 125
    "update1_daror_powerup_rocket.OGG", // 126
    "update1_daror_tovik_smug.OGG", // 127
    "update1_daror_tovik_surprise_back.OGG", // 128
    "update1_daror_tovik_surprise_front.OGG", // 129
    "update1_daror_tovik_surprise_front02.OGG", // 130
    "use_magnet.OGG", // 131
    "use_shield.OGG", // 132
    "use_superstar.OGG", // 133
    "tovik_dive.OGG", // 134
    "tovik_jump.OGG", // 135
    "tovik_sidestep.OGG", // 136
    "tovik_smug.OGG", // 137
    "tovik_splash.OGG", // 138
    "tovik_suprise_back.OGG", // 139
    "tovik_suprise_front.OGG", // 140
    "tovik_surprise_back.OGG", // 141
    "tovik_surprise_front.OGG", // 142
    "tovik_surprise_front02.OGG", // 143
    "music_menu.OGG", // 144
    "music_ingame_summer.OGG", // 145
    "music_ingame_autumn.OGG", // 146
    "music_ingame_winter.OGG", // 147
};

// 148 - 144 = 4, so valid tracks are 0 to 3.
const int kTrackCount = SOUND_IDS::COUNT - SOUND_IDS::FIRST_TRACK;
// A step closes only part of the gap, so a fade would creep toward its target without arriving;
// below this distance it counts as finished.
const float kSnap = 0.001f;
// The steps are shares of the remaining gap per update, so a fade is fast at first and slow at the
// end, and its length depends on the frame rate.
const float kMusicStep = 0.25f;
const float kEffectsStep = 0.1f;
const float kTrackVolume = 0.8f;

bool isTrack(int track) { return track >= 0 && track < kTrackCount; }

} // namespace

SoundController::SoundController() {
    // The settings, built by the first read, have already applied themselves to this instance;
    // the volumes start from here whatever they set.
    musicEnabled = GameSettings::Instance()->Music;
    // Reading the settings first matters, because request_setEffectsVolume below looks at
    // effectsEnabled.
    effectsEnabled = GameSettings::Instance()->Sounds;
    musicVolume = 0.f;
    musicTarget = 0.f;
    // Effects start silent and rise over the first updates: 0.1, 0.19, 0.271 and so on toward 1.
    effectsVolume = 0.f;
    effectsTarget = 1.f;
    request_setEffectsVolume(1.f);
    preloadAudio();
    UtilityController::I()->writeInfo("PRELOAD MUSIC", "");
}

const std::string& SoundController::getFileName(SOUND_ID id) {
    static const std::string none;
    // The range check keeps a bad id from reading outside the table; the static empty string gives
    // the returned reference something that outlives the call.
    return id >= 0 && id < SOUND_IDS::COUNT ? kFiles[id] : none;
}

// The two ranges are the mat_ files of the table. The rowing, running and shadow sounds 64 to 66
// lie between them and follow the sound setting like other effects.
bool SoundController::IsSoundPelinoraSound(SOUND_ID id) { return (id >= 23 && id <= 63) || (id >= 87 && id <= 115); }

void SoundController::preloadAudio() {
    if (preloaded) return;
    preloaded = true;
    snd::Mixer* mixer = snd::Mixer::get();
    // Ids 0 to 143 are loaded as effects and 144 to 147 as music, the same split that
    // request_playSound and updateMusicFade rely on.
    for (SOUND_ID id = 0; id < SOUND_IDS::FIRST_TRACK; ++id) mixer->loadEffect(kFiles[id]);
    for (SOUND_ID id = SOUND_IDS::FIRST_TRACK; id < SOUND_IDS::COUNT; ++id) mixer->loadMusic(kFiles[id]);
}

int SoundController::request_playSound(SOUND_ID id, bool loop, float pitch) {
    // The substitution comes before the checks, so that the voice test, the range test and the
    // file all refer to the sound that will really play.
    if (TovikTypeController::I()->getType_cur() == TOVIKTYPE::DAROR) id = SoundDef::update_daror(id);
    const bool voice = IsSoundPelinoraSound(id);
    if (!effectsEnabled && !voice) return -1;
    if (!GameSettings::Instance()->Voice && voice) return -1;
    // Guards the table access below and keeps music tracks, which were not loaded as effects, out
    // of startEffect.
    if (id < 0 || id >= SOUND_IDS::FIRST_TRACK) return -1;
    // The chaser still speaks with effects off: at the asked volume for this one line.
    snd::Mixer* mixer = snd::Mixer::get();
    const bool lifted = voice && !effectsEnabled;
    if (lifted) mixer->setEffectsLevel(effectsRequested);
    const int handle = mixer->startEffect(kFiles[id], loop, pitch, 1.f);
    // Puts the mixer back to the level of the running fade; otherwise the raised level would
    // outlast this line while effects are off.
    if (lifted) mixer->setEffectsLevel(effectsVolume);
    if (handle < 0) AndroidUtility::I()->debugLog("SOUND WAS NOT PLAYED", 0);
    return handle;
}

void SoundController::request_stopSound(int handle) {
    // Accepts the -1 that request_playSound returns when nothing started, so callers can pass
    // their handle on unchecked.
    if (handle >= 0) snd::Mixer::get()->haltEffect(handle);
}

void SoundController::request_playBackgroundMusic(int track, float) {
    // A remembered track outside 0..3 would later open a file beyond the table.
    if (!isTrack(track)) {
        UtilityController::I()->writeWarning("SoundController::", "request_playBackgroundMusic",
                                             "no track " + std::to_string(track));
        return;
    }
    // With music off the track is only remembered, a later request replacing an earlier one, until
    // setBgMusic turns music on.
    if (!musicEnabled) {
        pendingTrack = track;
    } else if (track != currentTrack) {
        nextTrack = track;
        // Fading to 0 is what triggers the change: updateMusicFade starts nextTrack once the
        // volume has arrived there. Asking for the track already playing does nothing, so it isn't
        // restarted.
        request_setBackgroundMusicVolume(0.f);
    }
}

void SoundController::request_stopBackgroundMusic() {
    snd::Mixer::get()->haltMusic(false);
    // Forgetting the track lets the same number be requested again; otherwise it would count as
    // already playing.
    currentTrack = -1;
}

// The wish is kept even while effects are off, because setSoundEffects returns to it and
// request_playSound uses it for spoken lines.
void SoundController::request_setEffectsVolume(float v) {
    effectsRequested = v;
    if (effectsEnabled) effectsTarget = v;
}

void SoundController::request_setBackgroundMusicVolume(float v) {
    if (musicEnabled) musicTarget = v;
}

// Also serves Resume, which passes the current flag: with music on it continues after Pause, with
// music off it stays paused.
void SoundController::setBgMusic(bool on) {
    musicEnabled = on;
    if (on) {
        if (pendingTrack >= 0) {
            nextTrack = pendingTrack;
            pendingTrack = -1;
        }
        snd::Mixer::get()->resumeMusic();
        musicTarget = 1.f;
    } else {
        // Pausing instead of halting keeps currentTrack valid, so switching music on again
        // continues the same track.
        snd::Mixer::get()->pauseMusic();
        musicTarget = 0.f;
    }
}

void SoundController::setSoundEffects(bool on) {
    effectsEnabled = on;
    // Only the level fades out here; new effects are already refused by the flag in
    // request_playSound.
    effectsTarget = on ? effectsRequested : 0.f;
}

// Leaves musicEnabled alone, so that Resume can tell whether the player wants music.
void SoundController::Pause() { snd::Mixer::get()->pauseMusic(); }

void SoundController::update() {
    updateMusicFade();
    updateEffectsFade();
}

void SoundController::updateMusicFade() {
    snd::Mixer* mixer = snd::Mixer::get();
    const float diff = musicTarget - musicVolume;
    // The end of a fade is the only place where a track changes. From 0.8 down to 0 the gap falls
    // below 0.001 after 24 steps, and the following update starts the new track. When the volume
    // already rests at its target, as after construction, the next update starts it.
    if (std::fabs(diff) < kSnap) {
        musicVolume = musicTarget;
        if (nextTrack != -1) {
            currentTrack = nextTrack;
            nextTrack = -1;
            // Starting at the faded volume, not at whatever the last track was left with.
            mixer->setMusicLevel(musicVolume);
            mixer->startMusic(kFiles[SOUND_IDS::FIRST_TRACK + currentTrack]);
            // Raising the target after the start makes the following updates fade the new track
            // in.
            musicTarget = kTrackVolume;
        }
        return;
    }
    // Fading out from 0.8 gives 0.6, 0.45, 0.3375 and so on.
    musicVolume += diff * kMusicStep;
    mixer->setMusicLevel(musicVolume);
}

void SoundController::updateEffectsFade() {
    const float diff = effectsTarget - effectsVolume;
    if (std::fabs(diff) < kSnap) {
        // At rest the mixer is left alone. A fade that has just come within the snap distance
        // still passes on its exact final level once, so effects end at precisely 0 or the
        // requested volume.
        if (effectsVolume == effectsTarget) return;
        effectsVolume = effectsTarget;
    } else {
        effectsVolume += diff * kEffectsStep;
    }
    snd::Mixer::get()->setEffectsLevel(effectsVolume);
}

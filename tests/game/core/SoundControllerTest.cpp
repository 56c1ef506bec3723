/*
 * Checks the sound controller by the calls it makes to the mixer, which a recorder keeps in order.
 * A test makes a request or changes a setting, steps update() by hand and then reads the recorded
 * starts, halts and volumes. Effects and music have separate volumes that move a fraction of the
 * remaining way in an update, so many expected values are powers of 0.75 for music or 0.9 for
 * effects. Tests clear the recorder after their setup so that positions in the call list count
 * from the action under test.
 */
#include "game/core/SoundController.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

#include "game/core/GameSettings.h"
#include "runtime/audio/Mixer.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Store.h"
#include "tests/game/core/SoundFixture.h"

namespace {

using Call = snd::Recorder::Call;

class SoundControllerTest : public SoundFixture {
protected:
    SoundController* sound() { return SoundController::I(); }
    GameSettings* settings() { return GameSettings::Instance(); }

    // Updates until the music starts; the number of updates taken, or -1.
    int updatesUntilMusicStarts(int limit = 200) {
        // Compares against the starts already recorded, so a caller need not clear the recorder
        // first.
        const size_t before = recorder()->callsOf(Call::StartMusic).size();
        for (int n = 1; n <= limit; ++n) {
            sound()->update();
            if (recorder()->callsOf(Call::StartMusic).size() > before) return n;
        }
        return -1;
    }
    std::string lastMusic() {
        const std::vector<Call> starts = recorder()->callsOf(Call::StartMusic);
        return starts.empty() ? std::string() : starts.back().fileName();
    }
    // Lists the music volumes in the order they were sent, one entry for a call, so an index can
    // be matched to an update.
    std::vector<float> musicLevels() {
        std::vector<float> levels;
        for (const Call& call : recorder()->callsOf(Call::MusicLevel)) levels.push_back(call.level);
        return levels;
    }
    // The default is long enough for both fades: even the slower one, for effects, leaves 0.9^200
    // of its distance, less than a billionth.
    void settle(int updates = 200) {
        for (int i = 0; i < updates; ++i) sound()->update();
    }
};

TEST_F(SoundControllerTest, TheTableNamesEveryFileOnceAndTheChasersLines) {
    const struct {
        SOUND_ID id;
        const char* file;
    } names[] = {{0, "burning.OGG"},
                 {23, "mat_bad_fishie.OGG"},
                 {63, "mat_your_mine.OGG"},
                 {116, "update1_daror_collect_orange_star.OGG"},
                 {143, "tovik_surprise_front02.OGG"},
                 {144, "music_menu.OGG"},
                 {147, "music_ingame_winter.OGG"},
                 {-1, ""},
                 {148, ""}};
    // Ids on both sides of the table, -1 and 148, give an empty name instead of reading outside
    // it.
    for (const auto& n : names) EXPECT_EQ(SoundController::getFileName(n.id), n.file) << n.id;
    std::set<std::string> distinct;
    for (SOUND_ID id = 0; id < SOUND_IDS::COUNT; ++id) distinct.insert(SoundController::getFileName(id));
    // As many different names as ids means that no file is listed twice.
    EXPECT_EQ(distinct.size(), 148u);

    const struct {
        SOUND_ID id;
        bool voice;
    } voices[] = {{22, false}, {23, true}, {63, true}, {64, false}, {86, false}, {87, true}, {115, true}, {116, false}};
    for (const auto& v : voices) EXPECT_EQ(SoundController::IsSoundPelinoraSound(v.id), v.voice) << v.id;
}

TEST_F(SoundControllerTest, EveryFileIsPreloadedOncePerProcess) {
    sound();
    const std::vector<Call> effects = recorder()->callsOf(Call::LoadEffect);
    const std::vector<Call> music = recorder()->callsOf(Call::LoadMusic);
    // The 144 effects are ids 0 to 143 and the four tracks are 144 to 147, which together make up
    // the table of 148.
    ASSERT_EQ(effects.size(), 144u);
    ASSERT_EQ(music.size(), 4u);
    EXPECT_EQ(effects.front().fileName(), "burning.OGG");
    EXPECT_EQ(music.back().fileName(), "music_ingame_winter.OGG");
    EXPECT_TRUE(log.contains("PRELOAD MUSIC"));
    EXPECT_FALSE(log.contains("Mixer")); // every file the game opens was generated

    recorder()->clear();
    sound()->preloadAudio();
    // A new controller object loads nothing again, so what remembers the preload outlives the
    // object.
    delete SoundController::I();
    sound();
    EXPECT_TRUE(recorder()->callsOf(Call::LoadEffect).empty());
    EXPECT_TRUE(recorder()->callsOf(Call::LoadMusic).empty());
}

TEST_F(SoundControllerTest, EffectsFollowTheSoundSettingAndTheChasersLinesTheVoiceSetting) {
    const struct {
        bool sounds, voice;
        SOUND_ID id;
        const char* played; // empty: refused
    } cases[] = {
        {true, true, 68, "menu_click.OGG"},    {false, true, 68, ""},  {true, false, 68, "menu_click.OGG"},
        {false, true, 30, "mat_dont_scared.OGG"}, {true, false, 30, ""}, {false, false, 30, ""},
        {true, true, 144, ""},                 {true, true, -1, ""},   {true, true, 500, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        restart();
        settings()->Sounds = c.sounds;
        settings()->Voice = c.voice;
        recorder()->clear();
        const int handle = sound()->request_playSound(c.id, true, 1.5f);
        if (*c.played) {
            EXPECT_GT(handle, 0);
            ASSERT_EQ(played(), std::vector<std::string>{c.played});
            const Call start = recorder()->callsOf(Call::StartEffect)[0];
            EXPECT_TRUE(start.params.loop);
            EXPECT_EQ(start.params.pitch, 1.5f);
        } else {
            EXPECT_EQ(handle, -1);
            // A refusal returns before the mixer is touched and logs nothing, unlike a file that
            // fails to play.
            EXPECT_TRUE(recorder()->calls().empty());
        }
        EXPECT_FALSE(log.contains("SOUND WAS NOT PLAYED"));
    }
}

TEST_F(SoundControllerTest, WithEffectsOffAChaserLineSoundsAtTheAskedVolumeForItselfAlone) {
    startSound();
    settle();
    settings()->Sounds = false;
    // With effects off this volume is kept for later; the level itself goes on falling towards 0.
    sound()->request_setEffectsVolume(0.7f);
    settle(5);
    const float faded = snd::Mixer::get()->getEffectsLevel();
    EXPECT_NEAR(faded, 0.59049f, 1e-4f); // 0.9^5 on its way down
    // Drops the calls of the fade so that the three below are those of this one request.
    recorder()->clear();
    ASSERT_GT(sound()->request_playSound(30, false, 1.f), 0);
    const std::vector<Call>& calls = recorder()->calls();
    // The level is raised to 0.7, the line is started, and the level goes back to 0.59049, so the
    // fade carries on from where it was.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, Call::EffectsLevel);
    EXPECT_EQ(calls[0].level, 0.7f);
    EXPECT_EQ(calls[1].kind, Call::StartEffect);
    EXPECT_EQ(calls[2].kind, Call::EffectsLevel);
    EXPECT_EQ(calls[2].level, faded);
}

TEST_F(SoundControllerTest, TheSecondCharacterPlaysHerOwnSoundsUnderTheirOwnGates) {
    // Stored before the sound starts, so that the second character is already in force at the
    // first request.
    eng::Store::get()->setInt("TovikTypeControllerDIVODUVIV_TOVIKTYPE_KEY", 1);
    startSound();
    // Three of the four come out as update1_daror files; 135 plays tovik_jump.OGG.
    for (SOUND_ID id : {2, 18, 135, 143}) sound()->request_playSound(id, false, 1.f);
    EXPECT_EQ(played(), (std::vector<std::string>{"update1_daror_collect_orange_star.OGG",
                                                  "update1_daror_collide_stone.OGG", "tovik_jump.OGG",
                                                  "update1_daror_tovik_surprise_front02.OGG"}));
    recorder()->clear();
    settings()->Voice = false;
    EXPECT_EQ(sound()->request_playSound(63, false, 1.f), -1); // her line 91 is a voice line too
    settings()->Voice = true;
    settings()->Sounds = false;
    // Sound 2 becomes her file with id 116, just past the voice range, so the sound setting
    // decides.
    EXPECT_EQ(sound()->request_playSound(2, false, 1.f), -1);
    EXPECT_TRUE(played().empty());
}

TEST_F(SoundControllerTest, AMissingFileGivesANegativeHandleAndALogLine) {
    TempDir empty;
    eng::Files::get()->setResourceRoot(empty.path());
    startSound();
    // The request passes the settings and fails at the file, which is why a log line is expected
    // here and not for a refusal.
    EXPECT_LT(sound()->request_playSound(68, false, 1.f), 0);
    EXPECT_TRUE(log.contains("SOUND WAS NOT PLAYED"));
    sound()->request_playBackgroundMusic(1, 0.f);
    // A track from silence would start at the first update, so 30 leave ample room for a late
    // start.
    settle(30);
    EXPECT_EQ(snd::Mixer::get()->getMusicState(), snd::Mixer::MusicStopped);
}

TEST_F(SoundControllerTest, FromSilenceATrackStartsAtTheNextUpdateAndRisesTowardsPointEight) {
    startSound();
    sound()->request_playBackgroundMusic(0, 0.f);
    EXPECT_EQ(updatesUntilMusicStarts(), 1);
    EXPECT_EQ(lastMusic(), "music_menu.OGG");
    EXPECT_EQ(musicLevels(), std::vector<float>{0.f}); // it starts at its faded volume
    settle(3);
    const std::vector<float> levels = musicLevels();
    ASSERT_EQ(levels.size(), 4u);
    // An update adds a quarter of what is missing to 0.8: 0.2, then 0.2 + 0.15 = 0.35, then 0.35 +
    // 0.1125 = 0.4625. The first entry is the 0 sent at the start.
    EXPECT_FLOAT_EQ(levels[1], 0.2f);
    EXPECT_FLOAT_EQ(levels[2], 0.35f);
    EXPECT_FLOAT_EQ(levels[3], 0.4625f);
    settle();
    EXPECT_NEAR(snd::Mixer::get()->getMusicLevel(), 0.8f, 0.001f);
}

TEST_F(SoundControllerTest, AnotherTrackWaitsForTheOldOneToFadeOut) {
    startSound();
    sound()->request_playBackgroundMusic(0, 0.f);
    settle();
    sound()->request_playBackgroundMusic(0, 0.f); // already playing: ignored
    EXPECT_EQ(updatesUntilMusicStarts(50), -1);

    recorder()->clear();
    sound()->request_playBackgroundMusic(2, 0.f);
    sound()->request_playBackgroundMusic(0, 0.f); // the playing track again, while a switch is pending: ignored
    // 0.8 x 0.75^24 is the first volume below 0.001; the next update starts the new track.
    EXPECT_EQ(updatesUntilMusicStarts(), 25);
    // Autumn and not the menu track starts, so the second request did not cancel the pending
    // switch.
    EXPECT_EQ(lastMusic(), "music_ingame_autumn.OGG");
    const std::vector<float> levels = musicLevels();
    EXPECT_FLOAT_EQ(levels[0], 0.6f);
    // Index 23 is the 24th update of the fade, 0.8 x 0.75^24 or about 0.0008; the 23rd is still
    // just above 0.001.
    EXPECT_LT(levels[23], 0.001f);
    // The last level sent belongs to the new track, which starts silent.
    EXPECT_EQ(levels.back(), 0.f);
}

TEST_F(SoundControllerTest, StoppingDuringAFadeOutKeepsThePendingSwitch) {
    startSound();
    sound()->request_playBackgroundMusic(0, 0.f);
    settle();
    sound()->request_playBackgroundMusic(1, 0.f);
    // After five updates the volume is 0.8 x 0.75^5, about 0.19, so the old track is still fading
    // when the stop arrives.
    settle(5);
    sound()->request_stopBackgroundMusic();
    EXPECT_EQ(snd::Mixer::get()->getMusicState(), snd::Mixer::MusicStopped);
    EXPECT_GT(updatesUntilMusicStarts(), 0);
    EXPECT_EQ(lastMusic(), "music_ingame_summer.OGG");
}

TEST_F(SoundControllerTest, WithMusicOffTheLastRequestWaitsForTheMusicToComeOn) {
    startSound();
    sound()->request_playBackgroundMusic(0, 0.f);
    settle();
    settings()->Music = false;
    // The setting acts on the mixer at once, without an update in between.
    EXPECT_EQ(snd::Mixer::get()->getMusicState(), snd::Mixer::MusicPaused);
    sound()->request_playBackgroundMusic(3, 0.f);
    // The second request replaces the first: one track is remembered, not a queue.
    sound()->request_playBackgroundMusic(1, 0.f);
    EXPECT_EQ(updatesUntilMusicStarts(), -1);
    // The fade goes on while the music is paused, so turning it on later begins from near silence.
    EXPECT_LT(snd::Mixer::get()->getMusicLevel(), 0.001f);

    recorder()->clear();
    settings()->Music = true;
    EXPECT_EQ(snd::Mixer::get()->getMusicState(), snd::Mixer::MusicPlaying);
    // The paused track rises to full volume (1 - 0.75^25 is the first within 0.001); there the remembered
    // one replaces it and settles at 0.8.
    EXPECT_EQ(updatesUntilMusicStarts(), 26);
    EXPECT_EQ(lastMusic(), "music_ingame_summer.OGG");
    // Unlike a start from silence, the new track takes over at the level the old one had reached
    // and then comes down to 0.8.
    EXPECT_NEAR(snd::Mixer::get()->getMusicLevel(), 1.f, 0.001f);
    settle();
    EXPECT_NEAR(snd::Mixer::get()->getMusicLevel(), 0.8f, 0.001f);
}

TEST_F(SoundControllerTest, ATrackOutsideZeroToThreeIsIgnoredWithAWarning) {
    startSound();
    // The track number is checked with the music on and off, since a request made with the music
    // off would otherwise be remembered.
    for (bool music : {true, false}) {
        SCOPED_TRACE(music);
        settings()->Music = music;
        log.clear();
        sound()->request_playBackgroundMusic(4, 0.f);
        sound()->request_playBackgroundMusic(-1, 0.f);
        // The function name and the message are joined without a space in the log text.
        EXPECT_TRUE(log.contains("SoundController::request_playBackgroundMusicno track 4"));
        EXPECT_TRUE(log.contains("SoundController::request_playBackgroundMusicno track -1"));
    }
    settings()->Music = true;
    // Turning the music on starts nothing, so neither bad number was kept as the waiting track.
    EXPECT_EQ(updatesUntilMusicStarts(), -1);
}

TEST_F(SoundControllerTest, EffectsFadeByATenthOfTheRemainderAndSnapAtTheEnd) {
    startSound();
    // Brings the level to exactly 1, so that the steps below can be worked out from a known start.
    settle();
    EXPECT_EQ(snd::Mixer::get()->getEffectsLevel(), 1.f);
    recorder()->clear();
    settle(); // settled: nothing more is sent
    EXPECT_TRUE(recorder()->calls().empty());

    settings()->Sounds = false;
    settle(2);
    const std::vector<Call> levels = recorder()->callsOf(Call::EffectsLevel);
    ASSERT_EQ(levels.size(), 2u);
    // A tenth of the remainder goes in an update: 1 to 0.9, then 0.9 - 0.09 = 0.81.
    EXPECT_FLOAT_EQ(levels[0].level, 0.9f);
    EXPECT_FLOAT_EQ(levels[1].level, 0.81f);
    settle();
    // Compared exactly on purpose: tenths alone would only come close to 0, so the level has to
    // snap there.
    EXPECT_EQ(snd::Mixer::get()->getEffectsLevel(), 0.f);

    sound()->request_setEffectsVolume(0.5f); // remembered while effects are off
    settle();
    EXPECT_EQ(snd::Mixer::get()->getEffectsLevel(), 0.f);
    settings()->Sounds = true;
    settle();
    EXPECT_EQ(snd::Mixer::get()->getEffectsLevel(), 0.5f);
}

TEST_F(SoundControllerTest, PauseResumeTogglesAndStoppingEffects) {
    startSound();
    sound()->request_playBackgroundMusic(0, 0.f);
    settle();
    sound()->Pause();
    EXPECT_EQ(snd::Mixer::get()->getMusicState(), snd::Mixer::MusicPaused);
    sound()->Resume();
    EXPECT_EQ(snd::Mixer::get()->getMusicState(), snd::Mixer::MusicPlaying);
    sound()->toggleBgMusic();
    EXPECT_TRUE(sound()->isBgMusicMuted());
    EXPECT_EQ(snd::Mixer::get()->getMusicState(), snd::Mixer::MusicPaused);
    sound()->Resume(); // stays off
    EXPECT_EQ(snd::Mixer::get()->getMusicState(), snd::Mixer::MusicPaused);
    sound()->toggleSoundEffects();
    EXPECT_TRUE(sound()->isSoundEffectsMuted());
    EXPECT_EQ(sound()->getBackgroundMusicTimeStamp(), 0.f);

    // Effects were switched off above, and sound 21 would be refused without turning them on
    // again.
    sound()->toggleSoundEffects();
    const int handle = sound()->request_playSound(21, true, 1.f);
    recorder()->clear();
    // A refused sound returns -1, so callers may pass it on here; it sends no halt, which leaves
    // the single one for the real handle.
    sound()->request_stopSound(-1);
    sound()->request_stopSound(handle);
    const std::vector<Call> halts = recorder()->callsOf(Call::HaltEffect);
    ASSERT_EQ(halts.size(), 1u);
    EXPECT_EQ(halts[0].handle, handle);
}

} // namespace

/*
 * Checks how the settings object keeps the key store, the sound controller and the session in step
 * with its four switches. A test seeds the store first, because stored values are taken up when
 * GameSettings is built, and then assigns to the switches, where a real change is applied and
 * stored at once. The results are read back from the store, the controllers and the recorded mixer
 * calls.
 */
#include "game/core/GameSettings.h"

#include <gtest/gtest.h>

#include "game/core/SessionController.h"
#include "game/core/SoundController.h"
#include "game/menus/TutorialController.h"
#include "runtime/audio/Mixer.h"
#include "runtime/engine/Store.h"
#include "tests/game/core/SoundFixture.h"

namespace {

using Call = snd::Recorder::Call;

// The order matters: the expected vectors below list sounds, music, tutorial and voice by
// position.
const char* const kKeys[] = {"GameSettingsSoundsEnabled", "GameSettingsMusicEnabled", "GameSettingsTutorialEnabled",
                             "GameSettingsVoiceEnabled"};

class GameSettingsTest : public SoundFixture {
protected:
    // One number per key: -1 for a key that was never written, 0 for a stored false, 1 for a
    // stored true. This tells a default that was left alone from one that was saved.
    std::vector<int> storedSettings() {
        std::vector<int> values;
        for (const char* key : kKeys) values.push_back(stored(key));
        return values;
    }
};

TEST_F(GameSettingsTest, AFreshStoreGetsNothingUntilTheFirstChangeWritesAllFour) {
    GameSettings* settings = GameSettings::Instance();
    EXPECT_TRUE(settings->Sounds && settings->Music && settings->Tutorial && settings->Voice);
    EXPECT_TRUE(settings->getLeaderboardsAndAchievementsAvailable());
    EXPECT_EQ(storedSettings(), (std::vector<int>{-1, -1, -1, -1}));

    // This flag is not one of the four switches, so changing it must not trigger the first write.
    settings->setLeaderboardsAndAchievementsAvailable(false);
    EXPECT_FALSE(settings->getLeaderboardsAndAchievementsAvailable());
    EXPECT_EQ(storedSettings(), (std::vector<int>{-1, -1, -1, -1}));

    // One change saves the whole set: the three untouched switches appear as 1 beside the 0 for
    // voice.
    settings->Voice = false;
    EXPECT_EQ(storedSettings(), (std::vector<int>{1, 1, 1, 0}));
    settings->Sounds = false;
    EXPECT_EQ(storedSettings(), (std::vector<int>{0, 1, 1, 0}));
}

TEST_F(GameSettingsTest, AStoredFalseAppliesAtConstructionAndIsNotWrittenBack) {
    const struct {
        const char* key;
        bool soundsMuted, musicMuted, tutorial;
    } cases[] = {
        {"", false, false, true},
        {"GameSettingsSoundsEnabled", true, false, true},
        {"GameSettingsMusicEnabled", false, true, true},
        {"GameSettingsTutorialEnabled", false, false, false},
        {"GameSettingsVoiceEnabled", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Each row needs an empty store and new singletons, or the previous row's false would
        // still count.
        restart();
        // Must come before Instance(), which reads the store while building.
        if (*c.key) eng::Store::get()->setBool(c.key, false);
        GameSettings* settings = GameSettings::Instance();
        EXPECT_EQ(SoundController::I()->isSoundEffectsMuted(), c.soundsMuted);
        EXPECT_EQ(SoundController::I()->isBgMusicMuted(), c.musicMuted);
        EXPECT_EQ(SessionController::I()->getTutorialActive(), c.tutorial);
        EXPECT_EQ(settings->Sounds, !c.soundsMuted);
        EXPECT_EQ(settings->Music, !c.musicMuted);
        EXPECT_EQ(settings->Tutorial, c.tutorial);
        // The keys are compared by content, not by pointer. In the music row the four values are
        // -1, 0, -1, -1: the seeded false stays and the defaults are not added to it.
        for (const char* key : kKeys) EXPECT_EQ(stored(key), key == std::string(c.key) ? 0 : -1) << key;
    }
}

TEST_F(GameSettingsTest, StoredMusicOffLeavesTheMusicPausedAndSilent) {
    eng::Store::get()->setBool("GameSettingsMusicEnabled", false);
    GameSettings::Instance();
    SoundController::I()->request_playBackgroundMusic(0, 0.f);
    // Gives the request a hundred updates in which to start the track. The mixer ends up stopped,
    // not paused, because no music ever began.
    for (int i = 0; i < 100; ++i) SoundController::I()->update();
    EXPECT_TRUE(recorder()->callsOf(Call::StartMusic).empty());
    EXPECT_EQ(snd::Mixer::get()->getMusicState(), snd::Mixer::MusicStopped);
}

TEST_F(GameSettingsTest, AssigningTheCurrentValueNeitherAppliesNorStores) {
    GameSettings* settings = GameSettings::Instance();
    // Building the controllers has already recorded the loading of effects and music; only calls
    // made by the assignments may count.
    recorder()->clear();
    // I() builds the tutorial controller if there is none, so after the delete it is surely gone.
    // If assigning true to a tutorial that is already on restarted it, the controller would exist
    // again.
    delete TutorialController::I();
    settings->Sounds = true;
    settings->Music = true;
    settings->Tutorial = true;
    settings->Voice = true;
    EXPECT_EQ(storedSettings(), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_TRUE(recorder()->calls().empty());
    EXPECT_FALSE(TutorialController::exists());
}

TEST_F(GameSettingsTest, EachChangeIsAppliedAtOnceAndStored) {
    GameSettings* settings = GameSettings::Instance();
    SoundController* sound = SoundController::I();
    // Music has to be playing first, since only then does muting show as paused and unmuting as
    // playing again.
    ASSERT_TRUE(snd::Mixer::get()->startMusic("music_menu.OGG"));
    recorder()->clear();

    settings->Music = false;
    EXPECT_TRUE(sound->isBgMusicMuted());
    EXPECT_EQ(snd::Mixer::get()->getMusicState(), snd::Mixer::MusicPaused);
    settings->Music = true;
    EXPECT_FALSE(sound->isBgMusicMuted());
    EXPECT_EQ(snd::Mixer::get()->getMusicState(), snd::Mixer::MusicPlaying);
    settings->Sounds = false;
    EXPECT_TRUE(sound->isSoundEffectsMuted());

    settings->Tutorial = false;
    EXPECT_FALSE(SessionController::I()->getTutorialActive());
    // Removed so that its existence below proves that switching the tutorial on built it anew.
    delete TutorialController::I();
    settings->Tutorial = true; // switching it on starts the tutorial over
    EXPECT_TRUE(SessionController::I()->getTutorialActive());
    EXPECT_TRUE(TutorialController::exists());
    // Sounds was left off, while music and the tutorial went off and on again, hence a single 0.
    EXPECT_EQ(storedSettings(), (std::vector<int>{0, 1, 1, 1}));
}

// Each builds the other on its first read; neither may end up built twice.
TEST_F(GameSettingsTest, ExactlyOneOfEachWhicheverComesFirst) {
    for (bool settingsFirst : {true, false}) {
        SCOPED_TRACE(settingsFirst);
        restart();
        // A value other than the default shows that the stored setting reaches the sound
        // controller in both orders.
        eng::Store::get()->setBool("GameSettingsMusicEnabled", false);
        GameSettings* settings = settingsFirst ? GameSettings::Instance() : nullptr;
        SoundController* sound = SoundController::I();
        // With the sound controller first, the settings must already have been built along the
        // way; existing() only looks them up, so a null here means they were not.
        if (!settings) settings = GameSettings::existing();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(GameSettings::Instance(), settings);
        EXPECT_EQ(SoundController::I(), sound);
        EXPECT_TRUE(sound->isBgMusicMuted());
        // The load counts expose a second sound controller: building it twice would load the 144
        // effects and 4 tracks again.
        EXPECT_EQ(recorder()->callsOf(Call::LoadEffect).size(), 144u);
        EXPECT_EQ(recorder()->callsOf(Call::LoadMusic).size(), 4u);
        // The settings must also act on this same sound controller afterwards, not on a lost twin.
        settings->Music = true;
        EXPECT_FALSE(sound->isBgMusicMuted());
    }
}

} // namespace

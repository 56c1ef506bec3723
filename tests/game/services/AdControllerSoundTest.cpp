/*
 * Checks that an ad with sound mutes music and effects while it runs, and that its end returns
 * each to the player's setting. Also checks that the start of play, reported through
 * MenuLogicController, reaches the ad scheduler.
 */
#include <gtest/gtest.h>

#include "game/core/GameSettings.h"
#include "game/core/GlobalEventController.h"
#include "game/core/SoundController.h"
#include "game/menus/MenuLogicController.h"
#include "game/services/AdController.h"
#include "tests/game/run/RunFixture.h"

// What an ad with sound and the start of play do to the game around the scheduler.
namespace {

class AdControllerSoundTest : public RunFixture {
protected:
    void TearDown() override {
        // These objects outlive a test unless deleted, and a request or permission would carry
        // over into the next one. They go before the fixture takes down its own part.
        delete AdController::existing();
        delete GlobalEventController::existing();
        RunFixture::TearDown();
    }
};

TEST_F(AdControllerSoundTest, AnAdWithSoundSilencesOnlyWhatThePlayerHasOn) {
    struct Case {
        bool music, sounds;
    };
    for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        GameSettings::Instance()->Music = c.music;
        GameSettings::Instance()->Sounds = c.sounds;
        SoundController* sound = SoundController::I();
        sound->setBgMusic(c.music);
        sound->setSoundEffects(c.sounds);
        AdController::I()->ntf_adWithSound_begin();
        EXPECT_TRUE(sound->isBgMusicMuted()) << c.music << c.sounds;
        EXPECT_TRUE(sound->isSoundEffectsMuted()) << c.music << c.sounds;
        AdController::I()->ntf_adWithSound_end();
        // After the ad, a channel the player had switched off must stay muted.
        EXPECT_EQ(sound->isBgMusicMuted(), !c.music) << c.music << c.sounds;
        EXPECT_EQ(sound->isSoundEffectsMuted(), !c.sounds) << c.music << c.sounds;
    }
}

TEST_F(AdControllerSoundTest, PlayGoingActiveTurnsAdsOffAndDropsTheRequest) {
    AdController* ads = AdController::I();
    // A priority and the permission are both set up so that a request really is pending; otherwise
    // the null check at the end would prove nothing.
    ads->ntf_server_info____setPriority(AD_CAMPAIGN::GAMEOVER, AD_SERVICE::CHARTBOOST, 1);
    ads->ntf_okayToShowAds(true);
    ads->show_ads(AD_CAMPAIGN::GAMEOVER);
    ASSERT_NE(ads->getCurrentRequest(), nullptr);
    MenuLogicController::I()->ntf_game_went_active();
    EXPECT_FALSE(ads->adsAlowed());
    EXPECT_EQ(ads->getCurrentRequest(), nullptr);
}

} // namespace

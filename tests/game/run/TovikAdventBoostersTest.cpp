#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/level/SeasonController.h"
#include "game/level/TovikTypeController.h"
#include "game/missions/MissionDef.h"
#include "game/missions/PostActiveMenuEvaluation.h"
#include "game/platform/AndroidLocalization.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/UtilityShopItemSelectedController2.h"
#include "game/xmas/XmasBoosterDef.h"
#include "game/xmas/XmasDef.h"
#include "game/xmas/XmasMissionController.h"
#include "tests/game/run/FacadeFixture.h"

namespace {

using OT = OBSTACLES_TYPES;

// The net thrown from the chaser's canoe, which kills without a contact.
const OT::OBSTACLES_TYPE kNet = OT::OBSTACLES_PELINORA_CANOO;

// An advent day's run as the player starts it from the day page, with the real boosters and their stock,
// and the fish dying through its own death sequences.
class TovikAdventBoostersTest : public FacadeFixture {
protected:
    void TearDown() override {
        delete XmasMissionController::existing();
        delete UtilityShopItemSelectedController2::existing();
        delete IngameValutaController::existing();
        delete PostActiveMenuEvaluation::existing();
        delete XmasDef::existing();
        delete XmasBoosterDef::existing();
        delete MissionDef::existing();
        delete AndroidLocalization::existing();
        delete SeasonController::existing();
        delete TovikTypeController::existing();
        FacadeFixture::TearDown();
    }
    // A death by that killer after the last revival's blink; whether the fish revived without the offer.
    // A death that reaches the offer is bought, so the run goes on.
    bool dies(OT::OBSTACLES_TYPE killer) {
        frames(245);
        continueOffer->asked = 0;
        if (killer == kNet) {
            facade->ntf_pelinora_cannoo_attack();
        } else {
            touch(killer, 1.f);
            facade->update_afterCollision();
        }
        updatesUntilDeathEnds();
        if (continueOffer->asked == 0) return true;
        continueOffer->decide(true);
        return false;
    }
    static std::array<int, 3> stock(XMAS_DAY::type day) {
        std::array<int, 3> n{};
        for (int slot = 0; slot < 3; ++slot)
            n[slot] = Inventory::I()->booster_get_number(day, static_cast<BOOSTER_SLOT::TYPE>(slot));
        return n;
    }
};

TEST_F(TovikAdventBoostersTest, TheDaysBoostersDecideWhichDeathsTheFishSurvives) {
    struct Case {
        const char* name;
        int day;
        std::vector<int> bought; // slots bought before the run
        std::vector<OT::OBSTACLES_TYPE> deaths;
        std::vector<bool> revived;
        std::vector<BOOSTER::TYPE> left; // the active boosters after the deaths
    };
    using B = BOOSTER;
    // Day 24: superstar, extra life, fire (none free); 22: extra life, rocket, rocks; 9: extra life, magnet,
    // piranhas; 0: extra life and magnet free.
    const Case cases[] = {
        {"fire immunity holds and keeps the extra life", 24, {2},
         {OT::OBSTACLES_LOG_BIG_BURNING, OT::OBSTACLES_LOG_SMALL_BURNING, OT::OBSTACLES_ROCK, OT::OBSTACLES_ROCK},
         {true, true, true, false}, {B::POWERUP_SUPERSTAR, B::IMMUNITY_FIRE}},
        {"a bridge is no rock", 22, {0, 2},
         {OT::OBSTACLES_BRIDGE_SHORT, OT::OBSTACLES_BRIDGE_SHORT, OT::OBSTACLES_ROCK},
         {true, false, true}, {B::POWERUP_ROCKET, B::IMMUNITY_MUFFIN}},
        {"the net has no immunity", 9, {0, 2}, {kNet, kNet}, {true, false}, {B::POWERUP_MAGNET, B::IMMUNITY_PIRANHA}},
        {"free units only, resumed twice", 0, {},
         {OT::OBSTACLES_ROCK, OT::OBSTACLES_ROCK, OT::OBSTACLES_LOG_SMALL}, {true, false, false}, {B::POWERUP_MAGNET}},
    };
    XmasController::I()->setActive(true);
    for (const Case& c : cases) {
        const auto day = static_cast<XMAS_DAY::type>(c.day);
        XmasController::I()->set_xmas_day(day);
        IngameValutaController::I()->ntf_earned(1000);
        for (int slot : c.bought) boosters->request_buy_booster(static_cast<BOOSTER_SLOT::TYPE>(slot));
        boosters->ntf_start_game();
        const std::array<int, 3> started = stock(day);
        facade->reset();
        fish = facade->getTovik();

        for (size_t i = 0; i < c.deaths.size(); ++i) EXPECT_EQ(dies(c.deaths[i]), c.revived[i]) << c.name << " " << i;
        // Play resumed from the pause menu.
        facade->request_revive();
        EXPECT_EQ(boosters->active(), c.left) << c.name;
        EXPECT_EQ(stock(day), started) << c.name;
    }
}

} // namespace

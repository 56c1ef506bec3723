/*
 * Checks that the wallet keeps its balance within range and stores each change at once. The
 * balance is read from the store when the controller is created and written back after that, so
 * tests plant a value in the store, create the wallet and compare total and stored value. A
 * SoundProbe counts the sounds queued, which tells an accepted payment from a refused one.
 */
#include "game/shop/IngameValutaController.h"

#include <climits>

#include "tests/game/shop/ShopFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class IngameValutaControllerTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        sound = new SoundProbe;
    }
    void TearDown() override {
        delete sound;
        ShopFixture::TearDown();
    }
    // The probe goes as what it is; the fixture deletes every other game singleton.
    void relaunch() {
        // The store is left as it is, so the next wallet starts from the stored balance, as after
        // a new start of the program.
        delete sound;
        deleteGameSingletons();
        sound = new SoundProbe;
    }
    // Reads the store and not the wallet, so a change kept only in memory would be noticed.
    static int storedBalance() { return storedInt("IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER"); }

    SoundProbe* sound = nullptr;
};

TEST_F(IngameValutaControllerTest, AFreshStoreHoldsNoStarsAndEveryChangeIsStoredAtOnce) {
    IngameValutaController* wallet = IngameValutaController::I();
    EXPECT_EQ(wallet->getTotal(), 0);

    wallet->ntf_earned(0);
    EXPECT_EQ(storedBalance(), 0);
    wallet->ntf_earned(500);
    EXPECT_EQ(storedBalance(), 500);
    EXPECT_EQ(sound->queued(), 0u); // earning is silent
    EXPECT_TRUE(wallet->ntf_spend(200));
    EXPECT_EQ(wallet->getTotal(), 300);
    EXPECT_EQ(storedBalance(), 300);
    EXPECT_EQ(sound->queued(), 1u);

    relaunch();
    EXPECT_EQ(IngameValutaController::I()->getTotal(), 300);
}

TEST_F(IngameValutaControllerTest, SpendingTheWholeBalanceIsAllowed) {
    IngameValutaController* wallet = IngameValutaController::I();
    wallet->ntf_earned(800);
    // The limit case: only a payment above the balance is refused, so 800 of 800 goes through.
    EXPECT_TRUE(wallet->ntf_spend(800));
    EXPECT_EQ(wallet->getTotal(), 0);
    EXPECT_EQ(storedBalance(), 0);
    EXPECT_EQ(sound->queued(), 1u);
}

TEST_F(IngameValutaControllerTest, WhatWouldBreakTheBalanceIsRefusedWithAWarning) {
    struct Case {
        const char* what;
        bool spend;
        int stars;
        const char* warning;
    };
    const Case cases[] = {
        {"spend beyond the balance", true, 300, "ntf_spendstars > balance"},
        {"spend a negative amount", true, -50, "ntf_spendstars < 0"},
        {"earn a negative amount", false, -50, "ntf_earnedstars < 0"},
    };
    for (const Case& c : cases) {
        // The order matters: the old wallet goes first, then 200 is planted, and the wallet
        // created afterwards reads it.
        relaunch();
        eng::Store::get()->setInt("IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER", 200);
        LogCapture log;
        IngameValutaController* wallet = IngameValutaController::I();
        if (c.spend)
            EXPECT_FALSE(wallet->ntf_spend(c.stars)) << c.what << ": a refused payment answers so";
        else
            wallet->ntf_earned(c.stars);
        EXPECT_EQ(wallet->getTotal(), 200) << c.what;
        EXPECT_EQ(storedBalance(), 200) << c.what;
        EXPECT_EQ(sound->queued(), 0u) << c.what;
        EXPECT_TRUE(log.contains(std::string("IngameValutaController::") + c.warning)) << c.what;
    }
}

TEST_F(IngameValutaControllerTest, EarningStopsAtTheIntRange) {
    struct Case {
        int stored;
        int earned;
        int total;
    };
    // A stored balance may be negative: nothing else bounds it.
    const Case cases[] = {{INT_MAX - 10, 999999, INT_MAX}, {INT_MAX, 1, INT_MAX},    {-10, 5, -5},
                          {-10, INT_MAX, INT_MAX - 10},    {INT_MIN, INT_MAX, -1}, {0, INT_MAX, INT_MAX}};
    for (const Case& c : cases) {
        relaunch();
        eng::Store::get()->setInt("IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER", c.stored);
        IngameValutaController* wallet = IngameValutaController::I();
        // INT_MAX - 10 plus 999999 stops at INT_MAX, while INT_MIN plus INT_MAX is an ordinary -1.
        // Only the sum is capped, so a large amount on a negative balance counts in full.
        wallet->ntf_earned(c.earned);
        EXPECT_EQ(wallet->getTotal(), c.total) << c.stored << " + " << c.earned;
        EXPECT_EQ(storedBalance(), c.total) << c.stored << " + " << c.earned;
    }
}

TEST_F(IngameValutaControllerTest, SavePersistWritesTheBalance) {
    eng::Store::get()->setInt("IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER", 70);
    IngameValutaController* wallet = IngameValutaController::I();
    // The store is changed behind the living wallet; savePersist must write the 70 it holds and
    // not take over the 1.
    eng::Store::get()->setInt("IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER", 1);
    wallet->savePersist();
    EXPECT_EQ(storedBalance(), 70);
}

} // namespace

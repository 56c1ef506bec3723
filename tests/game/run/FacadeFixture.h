#pragma once
#include <string>
#include <vector>

#include "game/core/SessionController.h"
#include "game/level/TileMapController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/TutorialMapController.h"
#include "game/run/DarorController.h"
#include "game/run/Miles.h"
#include "game/services/FlurryController.h"
#include "game/shop/ContinueController.h"
#include "game/xmas/XmasController.h"
#include "runtime/engine/Store.h"
#include "tests/game/run/TovikFixture.h"

// Keeps the offer open until the test decides; counts the offers.
struct ContinueProbe final : ContinueController {
    void askUserToBuy() override {
        ++asked;
        isActive = true;
    }
    // The player's answer.
    void decide(bool bought) {
        isActive = false;
        ContinueResult(bought);
    }
    int asked = 0;
};

struct BoosterProbe final : XmasBoosterController {
    void give(BOOSTER::TYPE b) { activeBoosters.push_back(b); }
    size_t count() const { return activeBoosters.size(); }
    const std::vector<BOOSTER::TYPE>& active() const { return activeBoosters; }
};

struct MilesProbe final : Miles {
    void set(int m) { miles = m; }
};

struct MenuLogicProbe final : MenuLogicController {
    STATE state() const { return mState; }
};

// The real facade with its character (the fish under test), the continue offer recorded, the
// menu state, the advent boosters and the metres at hand.
class FacadeFixture : public TovikFixture {
protected:
    void SetUp() override {
        TovikFixture::SetUp();
        delete fish;
        delete TovikController::existing();
        continueOffer = new ContinueProbe();
        boosters = new BoosterProbe();
        miles = new MilesProbe();
        menu = new MenuLogicProbe();
        // A death outside the tutorial ends in the game-over menu.
        SessionController::I()->setTutorialActive(false);
        facade = TovikController::I();
        fish = facade->getTovik();
    }
    void TearDown() override {
        fish = nullptr;
        delete TovikController::existing();
        delete continueOffer;
        delete miles;
        delete menu;
        delete DarorController::existing();
        delete SessionController::existing();
        delete TutorialMapController::existing();
        delete TileMapController::existing();
        delete FlurryController::existing();
        delete ModalViewMessageController::existing();
        delete XmasController::existing();
        TovikFixture::TearDown();
    }
    // The second character plays from now on.
    static void playSecondCharacter() {
        eng::Store::get()->setInt("TovikTypeControllerDIVODUVIV_TOVIKTYPE_KEY", TOVIKTYPE::DAROR);
        delete TovikTypeController::existing();
    }
    // n game frames through the facade.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            facade->update();
            runFrames(1);
        }
    }
    // A contact of this type and penetration found by the last sphere pass, with that partner.
    void touch(OBSTACLES_TYPES::OBSTACLES_TYPE type, float penetration, Sphere* partner = nullptr) {
        Sphere* s = fish->getSphere();
        s->setCollision(true);
        s->setCollisionObjectType(type);
        s->setPenetrationDepthX(penetration);
        s->setCollidingSphere(partner);
    }
    // Updates until the offer is made or the fish revives; -1 after the limit.
    int updatesUntilDeathEnds(int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (fish->getDeathDance() == Tovik::DDT_NONE || continueOffer->asked > 0) return i;
        }
        return -1;
    }

    TovikController* facade = nullptr;
    ContinueProbe* continueOffer = nullptr;
    BoosterProbe* boosters = nullptr;
    MilesProbe* miles = nullptr;
    MenuLogicProbe* menu = nullptr;
};

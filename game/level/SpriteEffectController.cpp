/*
 * Creates pop-ups by number, owns them and updates them until they ask to be destroyed.
 */
#include "game/level/SpriteEffectController.h"

#include <algorithm>

#include "game/level/SpriteEffectCombo1.h"
#include "game/level/SpriteEffectCombo2.h"
#include "game/level/SpriteEffectCountdown.h"
#include "game/level/SpriteEffectGotOrangeStar.h"
#include "game/level/SpriteEffectTest.h"

SpriteEffectController::~SpriteEffectController() {
    for (SpriteEffect* e : effects) delete e;
}

SpriteEffect* SpriteEffectController::spawnEffect(int kind, const eng::Point&, float, int value) {
    SpriteEffect* e = nullptr;
    switch (kind) {
    case 0: e = new SpriteEffectCombo1(value); break;
    case 1: e = new SpriteEffectCombo2(value); break;
    case 2: e = new SpriteEffectGotOrangeStar(value); break;
    case 3: e = new SpriteEffectTest(); break;
    case 4: e = new SpriteEffectCountdown(value); break;
    default: return nullptr;
    }
    effects.push_back(e);
    return e;
}

void SpriteEffectController::update() {
    // The copy lets effects leave or join the list during the pass; one that joins waits for the
    // next update().
    const std::vector<SpriteEffect*> pass = effects;
    updating = true;
    for (SpriteEffect* e : pass) {
        // The copy still holds pointers to effects deleted earlier in the pass; only the address
        // is compared here.
        const bool gone = std::find(destroyedInPass.begin(), destroyedInPass.end(), e) != destroyedInPass.end();
        if (!gone) e->update();
    }
    updating = false;
    destroyedInPass.clear();
}

void SpriteEffectController::request_destroyEffect(SpriteEffect* e) {
    auto it = std::find(effects.begin(), effects.end(), e);
    // A second request for the same effect ends here, so it is not deleted twice.
    if (it == effects.end()) return;
    effects.erase(it);
    if (updating) destroyedInPass.push_back(e);
    delete e;
}

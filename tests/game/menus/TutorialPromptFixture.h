#pragma once
#include <vector>

#include "game/run/Entity.h"
#include "game/run/EntityController.h"
#include "tests/game/run/RunFixture.h"
#include "tests/support/SoundCueProbe.h"

// The running game in the tutorial, its cues watched; prompts are made through the entity controller.
class TutorialPromptFixture : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        delete SoundDef::existing();
        cues = new SoundCueProbe();
    }
    void TearDown() override {
        EntityController::I()->request_destroyAll();
        delete cues;
        RunFixture::TearDown();
    }

    static Entity* spawn(ENTITY_TYPES::types type) {
        return EntityController::I()->request_spawnEntity(type, 0, "", 0, 0, 0, 0, 0);
    }
    static void update() { EntityController::I()->update(); }
    static bool alive(Entity* e) { return EntityController::I()->doesEntityExist(e); }
    // The updates until the entity controller removed it; 0 when it outlived the limit.
    static int updatesUntilGone(Entity* e, int limit = 400) {
        for (int n = 1; n <= limit; ++n) {
            update();
            if (!alive(e)) return n;
        }
        return 0;
    }
    // The prompt's holder: the newest control on the GUI root.
    GUIControl* holder() { return guiRoot()->Children.Get(guiRoot()->Children.Count() - 1); }

    SoundCueProbe* cues = nullptr;
};

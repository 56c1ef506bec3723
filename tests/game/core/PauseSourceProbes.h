#pragma once
#include "game/core/GlobalEventController.h"
#include "game/core/SessionController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/TutorialController.h"
#include "game/menus/TutorialMapController.h"
#include "tests/support/QuietModalMessage.h"

// The menu state, the modal message and the tutorial prompt, set by the test.
struct MenuProbe : MenuLogicController {
    void set(STATE s) { mState = s; }
};
struct ModalProbe : ModalViewMessageController {
    // A real message of a type that leaves the run alone.
    void show(bool on) {
        if (on == modalviewActive()) return;
        request_delete();
        if (!on) return;
        currentMessage = new QuietModalMessage();
        currentMessageType = YOU_NEED_INTERNET;
    }
    ~ModalProbe() {
        request_delete();
        deleteModalMessageGui();
    }
};
struct TutorialProbe : TutorialController {
    void setPaused(bool on) { mPaused = on; }
};

// Installs the probes as the pause sources and deletes every singleton the tests touch.
// Probes are deleted as what they are: the singletons have no virtual destructors.
class PauseSources {
public:
    PauseSources() : menu(new MenuProbe()), modal(new ModalProbe()), tutorial(new TutorialProbe()) {}
    ~PauseSources() {
        delete GlobalEventController::existing();
        delete SessionController::existing();
        delete menu;
        delete modal;
        delete tutorial;
        delete TutorialMapController::existing();
    }
    PauseSources(const PauseSources&) = delete;
    PauseSources& operator=(const PauseSources&) = delete;

    MenuProbe* menu;
    ModalProbe* modal;
    TutorialProbe* tutorial;
};

#pragma once
#include "game/core/GlobalEventController.h"
#include "game/core/SessionController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/TutorialController.h"
#include "game/menus/TutorialMapController.h"

// The menu state, the modal message and the tutorial prompt, set by the test.
struct MenuProbe : MenuLogicController {
    void set(STATE s) { mState = s; }
};
struct ModalProbe : ModalViewMessageController {
    // Stands for a shown message; never dereferenced.
    void show(bool on) { currentMessage = on ? reinterpret_cast<ModalViewMessage*>(this) : nullptr; }
    ~ModalProbe() { currentMessage = nullptr; }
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

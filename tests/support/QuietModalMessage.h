#pragma once
#include "game/core/CleanupHelpController.h"
#include "game/core/Globals.h"
#include "game/core/SceneController.h"
#include "game/core/UtilityController.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/ModalViewMessage.h"
#include "game/menus/ModalViewMessageController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"

// A modal message with nothing of its own, for tests that need one on screen.
struct QuietModalMessage : ModalViewMessage {
    void onDelete() override {}
    void update() override {}
};

// Deletes what showing such a message brought up: the in-game GUI it hung on and what that touched.
inline void deleteModalMessageGui() {
    delete MenuViewController::existing();
    GUISkin::Skin()->Clear();
    delete FitToScreenController::existing();
    delete SceneController::existing();
    delete CleanupHelpController::existing();
    delete UtilityController::existing();
}

// A shown modal message of a chosen type, set by the test.
struct ModalTypeProbe : ModalViewMessageController {
    // A real message standing for one of the given type.
    void show(int type) {
        request_delete();
        currentMessage = new QuietModalMessage();
        currentMessageType = type;
    }
    void hide() { request_delete(); }
    ~ModalTypeProbe() {
        request_delete();
        deleteModalMessageGui();
    }
};

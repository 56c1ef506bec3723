/*
 * Spawns one sprite effect for each of the digits 3, 2 and 1, then asks the controller to delete
 * the message; update does the timing, and a tap or the back key resets the frame counter.
 */
#include "game/menus/ModalMessage_countdown.h"

#include <iostream>

#include "game/level/SpriteEffectController.h"
#include "game/menus/MenuBlackOverlay.h"
#include "game/menus/ModalViewMessageController.h"
#include "libs/GuiSystem2/Delegate.h"
#include "libs/GuiSystem2/VXButton.h"

namespace {
const int kFramesPerDigit = 60;
const int kCountdownEffect = 4;
} // namespace

ModalMessage_countdown::ModalMessage_countdown() {
    overlay->setColor(0, 0, 0, 0.3f);
    closeButton->Enabled = false;
    closeButton->Visible = false;
    overlay->getOverlay()->Up += event_handler(this, &ModalMessage_countdown::ButtonUpBg);
}

void ModalMessage_countdown::update() {
    // From 0 the second call acts, from 60 the 62nd, so a digit lasts 62 updates unless a tap
    // zeroes the counter.
    if (frameCounter-- >= 0) return;
    if (digitsLeft <= 0) {
        ModalViewMessageController::I()->request_delete();
        return; // deleted
    }
    frameCounter = kFramesPerDigit;
    SpriteEffectController::I()->spawnEffect(kCountdownEffect, eng::Point(), 0, digitsLeft);
    --digitsLeft;
}

void ModalMessage_countdown::ButtonUpBg(GUIControl::EventData*) { frameCounter = 0; }

bool ModalMessage_countdown::hardware_back_button_click() {
    std::cout << " ModalMessage_countdown::hardware_back_button_click " << std::endl;
    frameCounter = 0;
    return true;
}

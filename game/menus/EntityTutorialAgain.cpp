/*
 * Blinks the label by switching its scale between 1 and 0, timed by counting updates. Three shown
 * phases of 18 updates and two hidden ones of 14, after one update in the created state, make 83
 * updates until done() is true.
 */
#include "game/menus/EntityTutorialAgain.h"

#include <iostream>

#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const int kShownFrames = 16;
const int kHiddenFrames = 12;
const int kBlinks = 2;
} // namespace

EntityTutorialAgain::EntityTutorialAgain(ENTITY_TYPES::types type) : EntityTutorialPrompt(type) {
    addLabel("TXT__TUTORIAL__TRY_AGAIN", Vector2(0.9f, 0.04f), Vector2(0.5f, 0.5f));
    placeHolder(Vector2(0.f, 0.f));
    turnOn();
}

void EntityTutorialAgain::update() {
    switch (mPromptState) {
    case STATE_CREATED: mPromptState = STATE_SHOWING; break;
    case STATE_SHOWING:
        // The old count is tested, so the phase ends on its 18th update, not its 16th.
        if (mBlinkFrames++ > kShownFrames) {
            mBlinkFrames = 0;
            mPromptState = STATE_HIDDEN;
            turnOff();
            // Checked after turnOff(), so the third blink ends with the text hidden and no further
            // hidden phase.
            if (++mBlinks > kBlinks) mPromptState = STATE_AGAIN_DONE;
        }
        break;
    case STATE_HIDDEN:
        if (mBlinkFrames++ > kHiddenFrames) {
            mBlinkFrames = 0;
            mPromptState = STATE_SHOWING;
            turnOn();
        }
        break;
    default: break;
    }
}

void EntityTutorialAgain::turnOn() {
    mText->getHolder()->Transform = Matrix3x3::CreateScale(1.f, 1.f);
    std::cout << " turn on " << std::endl;
}

void EntityTutorialAgain::turnOff() {
    mText->getHolder()->Transform = Matrix3x3::CreateScale(0.f, 0.f);
    std::cout << " turn off " << std::endl;
}

/*
 * Steps through a start state, a wait and a destroy state around an empty holder.
 */
#include "game/level/SpriteEffectTest.h"

#include "libs/GuiSystem2/GUIControl.h"

SpriteEffectTest::SpriteEffectTest() { holder = makeControl(nullptr, Vector2(0.5f, 0.5f)); }

SpriteEffectTest::~SpriteEffectTest() { delete holder; }

void SpriteEffectTest::update() {
    switch (state) {
    case 0: state = 1; break;
    case 1:
        // The old count is tested: 0 to 30 stay, 31 moves on, so this state lasts 32 updates.
        if (counter++ > 30) state = 3;
        break;
    default: destroy(); break;
    }
}

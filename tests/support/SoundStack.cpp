/*
 * Takes down the sound singletons and what they lean on in a fixed order, starting with the cues
 * and ending with the mixer. A null from a lookup makes its delete do nothing.
 */
#include "tests/support/SoundStack.h"

#include "game/core/GameSettings.h"
#include "game/core/PelinoraTalk.h"
#include "game/core/SessionController.h"
#include "game/core/SoundController.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/TovikTypeController.h"
#include "game/menus/TutorialController.h"
#include "game/menus/TutorialMapController.h"
#include "game/platform/AndroidUtility.h"
#include "game/run/TovikController.h"
#include "runtime/audio/Mixer.h"

void deleteSoundStack() {
    delete SoundDef::existing();
    delete PelinoraTalk::existing();
    delete SoundController::existing();
    delete GameSettings::existing();
    delete SessionController::existing();
    delete TutorialController::existing();
    delete TutorialMapController::existing();
    delete TovikTypeController::existing();
    // Like SpeedController, missing from the list behind deleteCommonSingletons(), so that call
    // leaves it alive.
    delete TovikController::existing();
    delete UtilityController::existing();
    delete AndroidUtility::existing();
    // Goes last, so the destructors above can still use the mixer.
    delete snd::Mixer::get();
}

/*
 * Runs the splash as a state machine over hidden full-screen sprites. stepOne handles states 0 and
 * 1, the publisher's image, and stepTwo the later ones, which show the two logos and end the
 * splash. State 7 is a stop on the way that starts the menu music if needed and goes on to
 * nextState. The waiting states share one frame counter, set back to 0 whenever a picture is
 * shown. A tap and the last state both leave through end, which asks for the start screen.
 */
#include "game/core/Scene_splashScreen.h"

#include <cstdio>
#include <string>

#include "game/core/DebugMemoryController.h"
#include "game/core/SceneController.h"
#include "game/core/SoundController.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/TouchDispatcher.h"
#include "runtime/engine/TextureCache.h"

namespace {
const char* const kPublisherImage = "AndroidMbSplashscreen.png";
const char* const kLogoImage = "Default_frondel_retina.png";
const int kWaitFrames = 120;

// A full-screen sprite, hidden; null when its image cannot be loaded.
eng::Sprite* addFullScreen(eng::Layer* layer, const char* file) {
    eng::Sprite* s = eng::Sprite::create(file);
    if (!s) return nullptr;
    layer->addChild(s);
    FitToScreenController::I()->ajustToFullScreen(s);
    s->setOpacity(0);
    return s;
}

void setOpacity(eng::Sprite* s, unsigned char o) {
    if (s) s->setOpacity(o);
}

void removeSprite(eng::Sprite* s) {
    if (s) s->removeFromParentAndCleanup(true);
}
} // namespace

bool Scene_splashScreen::menuMusicStarted = false;

bool Scene_splashScreen::init() {
    if (!eng::Layer::init()) return false;
    const std::string stars(81, '*');
    std::printf("%s\n************************************ Scene_splashScreen *************************\n%s\n",
                stars.c_str(), stars.c_str());
    publisherSplash = addFullScreen(this, kPublisherImage);
    UtilityController::I()->writeInfo(std::string("create splash ") + kPublisherImage, "");
    logoA = addFullScreen(this, kLogoImage);
    logoB = addFullScreen(this, kLogoImage);
    // Without the logo the splash still runs its time and ends as usual.
    if (!logoA || !logoB)
        UtilityController::I()->writeWarning("Scene_splashScreen::", "init", std::string("missing ") + kLogoImage);
    frameCounter = 0;
    // Also marks that the splash has not ended yet: end acts only while it is set.
    touchRegistered = true;
    eng::TouchDispatcher::get()->addTargetedDelegate(this, 0, true);
    nextState = 7;
    state = 0;
    scheduleUpdate();
    return true;
}

// The old count is compared before it grows. Starting from 0, the 122nd call is the first to
// answer true, as 121 > 120.
bool Scene_splashScreen::waited() { return frameCounter++ > kWaitFrames; }

// Pictures change by opacity alone, with no sprite made or removed on the way. Setting the counter
// to 0 gives the following wait its full time.
void Scene_splashScreen::showLogo(bool first) {
    setOpacity(logoA, first ? 255 : 0);
    setOpacity(logoB, first ? 0 : 255);
    if (publisherSplash) {
        publisherSplash->setOpacity(0);
        UtilityController::I()->writeInfo(std::string("hide splash ") + kPublisherImage, "");
    }
    frameCounter = 0;
}

void Scene_splashScreen::stepOne() {
    if (state == 0) {
        // A missing image does not stop the sequence: state 1 still waits its full time.
        if (publisherSplash) {
            publisherSplash->setOpacity(255);
            UtilityController::I()->writeInfo(std::string("show splash ") + kPublisherImage, "");
        } else {
            UtilityController::I()->writeWarning("Scene_splashScreen::", "updateWrapper", "this should not happen");
        }
        setOpacity(logoA, 0);
        setOpacity(logoB, 0);
        frameCounter = 0;
        state = 1;
    } else if (state == 1 && waited()) {
        // stepTwo sees state 2 in this same frame, so the logo replaces the publisher's image
        // without a gap.
        state = 2;
    }
}

void Scene_splashScreen::stepTwo() {
    switch (state) {
    case 2:
        showLogo(true);
        // The logo is up before the music starts on the next frame. The wait in state 3 begins
        // only after that.
        state = 7;
        nextState = 3;
        break;
    case 3:
        if (waited()) state = 4;
        break;
    case 4:
        showLogo(false);
        state = 5;
        break;
    case 5:
        if (waited()) state = 6;
        break;
    case 7:
        if (!menuMusicStarted) {
            menuMusicStarted = true;
            SoundController::I()->request_playBackgroundMusic(0, 0.f);
            // Both updates follow the request directly, so the sound side can take it up in this
            // frame.
            SoundDef::I()->update();
            SoundController::I()->update();
        }
        state = nextState;
        break;
    case 6: end(); break;
    default: break;
    }
}

void Scene_splashScreen::updateWrapper(float) {
    // The music starts at the faded volume 0 and needs the fade's steps to be heard: once it has
    // started, every later frame of the splash takes one, as the start screen's do.
    const bool musicPlays = menuMusicStarted;
    stepOne();
    stepTwo();
    // musicPlays was read before stepTwo, so the frame that starts the music, where state 7
    // updates the controller itself, takes one step and not two.
    if (musicPlays) SoundController::I()->update();
    DebugMemoryController::I()->update();
}

// A tap and the last state may meet in one frame: the start screen is asked for once.
void Scene_splashScreen::end() {
    if (!touchRegistered) return;
    touchRegistered = false;
    // Unregistered before the switch, so that no further tap comes to this layer once the start
    // screen is requested.
    eng::TouchDispatcher::get()->removeDelegate(this);
    SceneController::I()->runScene(SCENES::SCENE_START_SCREEN);
}

void Scene_splashScreen::onExit() {
    unscheduleUpdate();
    eng::Layer::onExit();
}

void Scene_splashScreen::cleanup() {
    removeSprite(logoA);
    removeSprite(logoB);
    // The pointers are cleared along with the sprites, as the helpers skip null and a repeated
    // call then finds nothing to remove.
    logoA = logoB = nullptr;
    if (publisherSplash) {
        publisherSplash->removeFromParentAndCleanup(true);
        publisherSplash = nullptr;
        UtilityController::I()->writeInfo(std::string("remove splash ") + kPublisherImage, "");
    }
    // Their pictures go before the start screen's atlases take their memory.
    eng::TextureCache::get()->removeUnused();
    eng::Layer::cleanup();
}

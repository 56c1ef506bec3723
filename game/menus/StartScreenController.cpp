#include "game/menus/StartScreenController.h"

#include "game/core/SceneController.h"
#include "game/core/SessionController.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/UnloadLoadTextureSheetController.h"
#include "game/menus/MenuController_startScreen.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/TouchController_startscreen2.h"
#include "game/services/AdController.h"
#include "game/shop/GiftController.h"
#include "runtime/engine/TextureCache.h"

StartScreenController::~StartScreenController() { delete touchController; }

void StartScreenController::request_activate() {
    if (mState != INIT) {
        UtilityController::I()->writeWarning("StartScreenController", "request_activate", "if( mState != INIT ){");
        return;
    }
    mState = ACTIVATED;
    AdController::I()->ntf_okayToShowAds(true);
}

void StartScreenController::update() {
    ModalViewMessageController::I()->update();
    switch (mState) {
    case ACTIVATED:
        touchController = new TouchController_startscreen2();
        mState = SHOWN;
        MenuController_startScreen::I()->show();
        SoundDef::I()->ntf_pelinoraTalk_startscreen();
        // The game scene's atlases decode while the start screen shows, so its loading frames stay short; asked
        // once the start screen's own atlas is in, whose decode would otherwise meet theirs in memory.
        eng::TextureCache::get()->prefetch(MenuViewController::guiAtlasFile());
        UnloadLoadTextureSheetController::request_prefetch();
        break;
    case SHOWN:
        if (GiftController::I()->get_user_has_got_a_present()) GiftController::I()->request_show_user_got_present();
        break;
    case UNLOADING:
        delete touchController;
        touchController = nullptr;
        mState = GAME_STARTED;
        SceneController::I()->runScene(SCENES::SCENE_GAME);
        break;
    case INIT:
    case GAME_STARTED:
        break;
    }
}

void StartScreenController::ntf_swipe() {
    mIdle = false;
    SwipeEvent(this);
    SoundDef::I()->ntf_startscreen_fish_jump();
}

void StartScreenController::ntf_unload() {
    AdController::I()->ntf_okayToShowAds(false);
    mState = UNLOADING;
}

// No leap plays and the ads stay as they are: the game scene opens the page once it has loaded.
void StartScreenController::request_go_to_ingame_menu(MenuItem::MENU_TYPE page) {
    mState = UNLOADING;
    SessionController::I()->set_goToIngameMenuFromStartMenu(page);
}

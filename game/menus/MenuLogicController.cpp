/*
 * Decides which of loading, play, pause and game over the game is in, and switches views, music
 * and loading to match. Button handlers leave a request that the next update carries out, while
 * game events such as a game over act at once. Leaving the menu is the hard part:
 * goToGameFromPauseMenu weighs season, headstart and session changes to either resume, revive or
 * load anew. Calls meant for the menu are dropped while it is not active, and mShowStatsBanner
 * carries from one transition to the next whether the coming start is a fresh run.
 */
#include "game/menus/MenuLogicController.h"

#include "game/core/GlobalEventController.h"
#include "game/core/SessionController.h"
#include "game/core/SoundController.h"
#include "game/core/UtilityController.h"
#include "game/level/EnvironmentCtrl.h"
#include "game/level/LoadCheckpointController.h"
#include "game/level/ObstacleController.h"
#include "game/level/SeasonAndTovikLoadUnloadController.h"
#include "game/level/SeasonController.h"
#include "game/level/SeasonParticlesController.h"
#include "game/level/TileMapController.h"
#include "game/level/TovikTypeController.h"
#include "game/level/UnloadLoadTextureSheetController.h"
#include "game/menus/AndroidQuitAppDialogController.h"
#include "game/menus/AutomaticPageSwipe.h"
#include "game/menus/MenuController_startScreen.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/missions/CheckpointController.h"
#include "game/missions/MissionController.h"
#include "game/missions/PostActiveMenuEvaluation.h"
#include "game/platform/AndroidUtility.h"
#include "game/run/DarorController.h"
#include "game/run/EntityController.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/TovikController.h"
#include "game/run/World.h"
#include "game/services/AdController.h"
#include "game/services/FlurryController.h"
#include "game/shop/ContinueController.h"
#include "game/shop/GiftController.h"
#include "game/shop/StoreWaitScreen.h"
#include "game/shop/UtilityShopItemSelectedController2.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasStateController.h"
#include "libs/GuiSystem2/Delegate.h"
#include "runtime/engine/TextureCache.h"

namespace {

// Background music 0 is the menu's; the runs have one track per season.
const int kMenuMusic = 0;
struct SeasonMusic {
    SEASONS::SEASON season;
    int track;
};
// A season without a row here starts no track, and the music that is playing goes on.
const SeasonMusic kSeasonMusic[] = {{SEASONS::SUMMER, 1}, {SEASONS::AUTOMN, 2}, {SEASONS::WINTER, 3}};

// The utilities a run may start with, in the order they are reported as used.
struct UtilityUse {
    ShopDef::SHOP_ITEM_TYPE item;
    void (FlurryController::*report)();
};
// Each report is a member function pointer, called on the Flurry controller in
// reportSelectedUtilities; a new utility needs just a row.
const UtilityUse kUtilityUses[] = {{ShopDef::UTILITY_CONTINUE, &FlurryController::ntf_continue_use},
                                   {ShopDef::UTILITY_HEADSTART, &FlurryController::ntf_headstart_use},
                                   {ShopDef::UTILITY_HEADSTART_MEGA, &FlurryController::ntf_mega_headstart_use}};

bool selected(ShopDef::SHOP_ITEM_TYPE item) { return UtilityShopItemSelectedController2::I()->isSelected(item); }

void info(const char* line) { UtilityController::I()->writeInfo(line, ""); }

MenuItem::MENU_TYPE menuPageForPause() {
    return XmasController::I()->isActive() ? MenuItem::MENU_XMAS : MenuItem::MENU_MISSIONS;
}

} // namespace

MenuLogicController::MenuLogicController() {
    // The event holds a pointer to this object, so the destructor has to take the handler off
    // again.
    GlobalEventController::I()->gameLogicPausedEvent +=
        event_handler(this, &MenuLogicController::callback_game_paused);
}

MenuLogicController::~MenuLogicController() {
    // A teardown may have deleted either controller already; none is brought back to life here.
    if (GlobalEventController* events = GlobalEventController::existing())
        events->gameLogicPausedEvent -= event_handler(this, &MenuLogicController::callback_game_paused);
    // The handler is added when the dialog is first opened, so the flag tells whether there is one
    // to take off.
    if (AndroidQuitAppDialogController* quit = AndroidQuitAppDialogController::existing(); quit && quitDialogSubscribed)
        quit->event -= event_handler(this, &MenuLogicController::callback_quit_dialog);
}

void MenuLogicController::update() {
    // The start screen is a tap away from the score page and the pause menu: its atlas decodes meanwhile, and
    // is let go of once play goes on.
    if (mState == GAMEOVER || mState == GAME_PAUSED)
        eng::TextureCache::get()->prefetch(MenuController_startScreen::atlasFile());
    else
        eng::TextureCache::get()->dropPrefetch(MenuController_startScreen::atlasFile());
    if (isActive()) {
        AndroidQuitAppDialogController::I()->update();
        MenuViewController::I()->update();
        AutomaticPageSwipe::I()->update();
        GiftController* gifts = GiftController::I();
        if (gifts->get_user_has_got_a_present()) gifts->request_show_user_got_present();
    }
    // There is one slot for requests, so the last one set before this point wins. They run after
    // the views' updates above, so a page is not switched while it is being updated there.
    switch (mRequest) {
    case REQ_GO_TO_GAME: goToGameFromPauseMenu(); break;
    case REQ_GO_TO_PAUSE_MENU: goToPauseMenuFromGame(); break;
    case REQ_GO_TO_START_SCREEN: goToStartScreenFromPauseMenu(); break;
    case REQ_SHOW_MENU_FROM_START_SCREEN:
        // The pause path sets GAME_PAUSED and clears the banner flag, so the lines below must
        // follow it to have the last word.
        goToPauseMenuFromGame();
        // With GAMEOVER set, the next start is handled like one after a finished run and not as a
        // resume.
        mState = GAMEOVER;
        MenuViewController::I()->request_show_menu_page(mPageToOpen);
        enableCurl();
        mShowStatsBanner = true;
        break;
    case REQ_NONE: break;
    }
    // Cleared after the switch, so a request set while another is being carried out is dropped
    // with it.
    mRequest = REQ_NONE;
}

void MenuLogicController::ntf_load_begin() {
    mState = LOAD;
    MenuViewController::I()->request_show_load_screen();
}

void MenuLogicController::ntf_load_progress(float progress) {
    // Progress that arrives outside loading is logged and dropped, since the load screen may no
    // longer be the view on show.
    if (mState != LOAD) {
        UtilityController::I()->writeWarning("MenuLogicController", "ntf_load_progress", "mState != LOAD ");
        return;
    }
    MenuViewController::I()->request_show_load_screen_progress(progress);
}

void MenuLogicController::ntf_game_went_active() {
    mState = GAME;
    TovikController::I()->tovik_interaction_enable();
    MenuViewController::I()->request_show_ingame_menu();
    // Xmas mode overrides the tutorial flag: with both set, the start counts as a normal one.
    const bool tutorial = SessionController::I()->getTutorialActive() && !XmasController::I()->isActive();
    if (!tutorial) {
        if (selected(ShopDef::UTILITY_CONTINUE)) {
            // Also skips the reset below, which would otherwise follow straight on the continue
            // that was just handed over.
            mShowStatsBanner = false;
            ContinueController::I()->ntf_continue_bought_from_normal_menu();
        }
        // The flag marks a fresh run; a resumed one has it cleared by goToPauseMenuFromGame and
        // keeps its continue state.
        if (mShowStatsBanner) {
            EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_STATS_BANNER, 0, "", 0, 0, 0, 0, 0);
            ContinueController::I()->reset();
        }
        reportSelectedUtilities();
        playSeasonMusic();
        SeasonParticlesController::I()->ntf_resumeGame();
    }
    // Outside the tutorial check, so ads are held back in a tutorial run too.
    AdController::I()->ntf_okayToShowAds(false);
}

// Tells missions and statistics about each utility selected for this start. It reads the
// selection, so it has to run before anything deselects them.
void MenuLogicController::reportSelectedUtilities() {
    for (const UtilityUse& use : kUtilityUses) {
        if (!selected(use.item)) continue;
        PostActiveMenuEvaluation::I()->ntf_shop_item_bought(use.item);
        (FlurryController::I()->*use.report)();
        // A run started with a continue also needs its collisions switched on; the headstarts do
        // not do this here.
        if (use.item == ShopDef::UTILITY_CONTINUE) SphereCollisionController::I()->enableCollisionDetection();
    }
}

void MenuLogicController::playSeasonMusic() {
    const SEASONS::SEASON season = SeasonController::I()->getSeason_cur();
    for (const SeasonMusic& music : kSeasonMusic)
        if (music.season == season) SoundController::I()->request_playBackgroundMusic(music.track, 0);
}

// Only notes the wish; the next update builds the menu and opens the page.
void MenuLogicController::ntf_pause_but_click_simulate_to_go_to_ingamemenu_from_startmenu(MenuItem::MENU_TYPE page) {
    mRequest = REQ_SHOW_MENU_FROM_START_SCREEN;
    mPageToOpen = page;
    mScoreScreenDoneCounting = true;
    // Holds until ntf_exit_menu clears it on the way into a run.
    mEnteredFromStartScreen = true;
}

void MenuLogicController::ntf_gameover() {
    mScoreScreenDoneCounting = false;
    mShowStatsBanner = true;
    mMissionEvaluationDone = false;
    // Raised while mState still has its old value, unlike in goToPauseMenuFromGame, which sets the
    // state first; a listener that reads the state has to allow for both.
    ntf_enter_menu();
    mState = GAMEOVER;
    // A finished mission takes the player to the missions page, otherwise the score is shown. Xmas
    // mode replaces either choice below.
    MenuItem::MENU_TYPE page =
        MissionController::I()->isAnyMissionsAccomplished() ? MenuItem::MENU_MISSIONS : MenuItem::MENU_SCORE;
    if (XmasController::I()->isActive()) {
        page = MenuItem::MENU_XMAS;
        XmasStateController::I()->ntf_gameover();
    }
    MenuViewController::I()->request_show_pause_menu(page);
    SoundController::I()->request_playBackgroundMusic(kMenuMusic, 0);
    SeasonParticlesController::I()->ntf_gamePaused();
}

// Shared by both ways out of the tutorial; they put up the load screen before calling it. Old load
// state is cleared first, so the new checkpoint is asked for from a clean start.
void MenuLogicController::loadNewCheckpoint() {
    LoadCheckpointController* loader = LoadCheckpointController::I();
    loader->clear();
    loader->ntf_loadNewCheckpoint();
    loader->performLoadTask();
    // ntf_load_progress accepts nothing unless this is set.
    mState = LOAD;
}

void MenuLogicController::ntf_gameover_tutorial() {
    mShowStatsBanner = false;
    // No menu page opens here, but the menu listeners and the camera are still told, as after a
    // normal game over.
    ntf_enter_menu();
    MenuViewController::I()->request_show_load_screen();
    loadNewCheckpoint();
}

void MenuLogicController::ntf_tutorial_ended() {
    mShowStatsBanner = true;
    MenuViewController::I()->request_show_load_screen();
    // The tutorial is marked done before missions are fetched and their checkpoint requested;
    // loadNewCheckpoint comes last, when the choice of checkpoint is settled.
    CheckpointController::I()->ntf_tutorialCheckpointDone();
    MissionController::I()->request_fetchNewMissions();
    CheckpointController::I()->request_loadCheckpoint_missions();
    loadNewCheckpoint();
}

// The common guard of the page buttons: while the menu is not active the wish is dropped, not
// queued.
void MenuLogicController::showPageWhileActive(MenuItem::MENU_TYPE page) {
    if (isActive()) MenuViewController::I()->request_show_menu_page(page);
}

void MenuLogicController::ntf_scoremenu_getStars_but_click() {
    if (!isActive()) return;
    // Unlike the other page buttons, this one first turns page curling and touch back on.
    enableCurl();
    enableMenuInteraction();
    showPageWhileActive(MenuItem::MENU_GET_STARS);
}

void MenuLogicController::ntf_scoremenu_shop_but_click() { showPageWhileActive(MenuItem::MENU_SHOP); }

void MenuLogicController::ntf_shopmenu_getStars_but_click() { showPageWhileActive(MenuItem::MENU_GET_STARS); }

void MenuLogicController::request_goto_menu(MenuItem::MENU_TYPE page) { showPageWhileActive(page); }

void MenuLogicController::disableMenuInteraction() {
    if (isActive()) MenuViewController::I()->disableMenuInteraction();
}

void MenuLogicController::enableMenuInteraction() {
    if (isActive()) MenuViewController::I()->enableMenuInteraction();
}

void MenuLogicController::disableCurl() {
    if (!isActive()) return;
    // The flag and the view change together, and neither changes while the menu is inactive.
    mCurlEnabled = false;
    MenuViewController::I()->disableCurl();
}

void MenuLogicController::enableCurl() {
    if (!isActive()) return;
    mCurlEnabled = true;
    MenuViewController::I()->ntf_enableCurl();
}

// The check comes first so that asking outside the menu answers false without reaching for the
// view.
bool MenuLogicController::canCurlLeft() const { return isActive() && MenuViewController::I()->canCurlLeft(); }

bool MenuLogicController::canCurlRight() const { return isActive() && MenuViewController::I()->canCurlRight(); }

void MenuLogicController::curlBegin(bool turn) {
    if (!isActive()) return;
    // The view hears of the touch even if no page is to turn. The same turn value should be passed
    // to curlTo and curlDone, or the view would get an end without a beginning.
    MenuViewController::I()->ntf_touch_menu();
    if (turn) MenuViewController::I()->ntf_curl_begin();
}

void MenuLogicController::curlTo(float position, bool turn) {
    if (isActive() && turn) MenuViewController::I()->curl(position);
}

void MenuLogicController::curlDone(bool turn) {
    if (isActive() && turn) MenuViewController::I()->ntf_curl_done();
}

// Without a host there is no pause button to switch and no page shown; none is made for asking.
void MenuLogicController::disable_pause_button() {
    if (MenuViewController* host = MenuViewController::existing()) host->disable_pause_button();
}

void MenuLogicController::enable_pause_button() {
    if (MenuViewController* host = MenuViewController::existing()) host->enable_pause_button();
}

MenuItem::MENU_TYPE MenuLogicController::getActiveMenu() const {
    const MenuViewController* host = MenuViewController::existing();
    return host ? host->getActiveMenu() : MenuItem::MENU_NONE;
}

void MenuLogicController::hardware_back_button_clicked() {
    switch (mState) {
    case INIT: info("mState == INIT : do nothing"); return;
    case LOAD: info("mState == LOAD : do nothing"); return;
    case GAME:
        info("mState == GAME : go pause");
        // An open message gets the button first; the game pauses only if it did not take it.
        if (!ModalViewMessageController::I()->hardware_back_button_clicked_game_running()) ntf_pause_but_click();
        return;
    case GAME_PAUSED:
    case GAMEOVER: break;
    }
    MenuViewController* view = MenuViewController::existing();
    // The first of these four to apply uses up the button: a store wait, a paused device, an open
    // message, then the quit dialog. The dialog is last, so it does not open over any of the
    // others.
    if (view && view->getStoreWaitScreen()->hardware_back_button_click()) {
        info("mState == GAME_PAUSED : LEAVE THE STORE WAIT");
    } else if (AndroidUtility::I()->android_device_is_paused()) {
        info("mState == GAME_PAUSED : DEVICE is paused - might be an iap in process - or someting else");
    } else if (ModalViewMessageController::I()->modalviewActive()) {
        ModalViewMessageController::I()->hardware_back_button_clicked();
        info("mState == GAME_PAUSED : CLOSE MODAL VIEW");
    } else {
        info("mState == GAME_PAUSED : GO BACK TO STARSCREEN");
        openQuitDialog();
    }
}

void MenuLogicController::openQuitDialog() {
    AndroidQuitAppDialogController* quit = AndroidQuitAppDialogController::I();
    // Subscribed once however often the dialog opens, since a second handler would run the
    // callback twice for one answer.
    if (!quitDialogSubscribed) {
        quit->event += event_handler(this, &MenuLogicController::callback_quit_dialog);
        quitDialogSubscribed = true;
    }
    quit->request_show(true);
}

void MenuLogicController::ntf_android_device_go_pause() {
    info("android device go pause");
    // The continue offer holds the run by itself and counts on when the activity is back; a pause page over
    // it would take its taps, and the resume countdown would delete it without ending it.
    const ContinueController* offer = ContinueController::existing();
    if (mState != GAME || (offer && offer->active())) return;
    info("activate pause menu");
    ntf_pause_but_click();
}

void MenuLogicController::ntf_device_goes_multitasking() {
    // Acts at once instead of leaving a request for the next update. The view is told below in
    // each state, paused or not.
    if (mState == GAME && !ContinueController::I()->active()) goToPauseMenuFromGame();
    MenuViewController::I()->ntf_device_goes_multitasking();
}

void MenuLogicController::callback_game_paused(bool paused) {
    // Dropped in both directions and not repeated once loading ends.
    if (mState == INIT || mState == LOAD) return;
    // Only what exists is paused: a pause never builds the fish or the obstacles.
    TovikController* fish = TovikController::existing();
    ObstacleController* obstacles = ObstacleController::existing();
    if (paused) {
        if (fish) fish->pause_animations();
        if (obstacles) obstacles->pause_animations();
    } else {
        if (fish) fish->resume_animations();
        if (obstacles) obstacles->resume_animations();
    }
}

// Run on each way out of play: pause, game over and a failed tutorial. ntf_exit_menu is its
// counterpart.
void MenuLogicController::ntf_enter_menu() {
    mMenuEvent(true);
    World::I()->enableCameraMovingForward();
}

void MenuLogicController::ntf_exit_menu() {
    mMenuEvent(false);
    mEnteredFromStartScreen = false;
}

void MenuLogicController::goToPauseMenuFromGame() {
    // A paused run is not a fresh one, so its banner and the continue reset are held back unless a
    // reload sets the flag again.
    mShowStatsBanner = false;
    mState = GAME_PAUSED;
    ntf_enter_menu();
    MenuViewController::I()->request_show_pause_menu(menuPageForPause());
    SeasonParticlesController::I()->ntf_gamePaused();
}

void MenuLogicController::goToGameFromPauseMenu() {
    // Before this frame's loads, which would otherwise hold their pixels beside it.
    eng::TextureCache::get()->dropPrefetch(MenuController_startScreen::atlasFile());
    ntf_exit_menu();
    // Also true when the menu was opened from the start screen, as update sets GAMEOVER there.
    const bool gameover = mState == GAMEOVER;
    UtilityShopItemSelectedController2* utilities = UtilityShopItemSelectedController2::I();
    LoadCheckpointController* loader = LoadCheckpointController::I();
    UnloadLoadTextureSheetController* sheets = UnloadLoadTextureSheetController::I();
    // Has to come before the headstart is read, so that a tutorial start counts as one without it.
    if (SessionController::I()->getTutorialActive()) utilities->deselect_continue_and_headstart();
    const bool headstart = selected(ShopDef::UTILITY_HEADSTART) || selected(ShopDef::UTILITY_HEADSTART_MEGA);
    // A change in either direction asks for a new checkpoint: none at the last start and one now,
    // or the reverse. The same choice twice asks for nothing.
    if (headstart != mHeadstartAtLastStart) loader->ntf_loadNewCheckpoint();
    mHeadstartAtLastStart = headstart;
    bool reload = SeasonAndTovikLoadUnloadController::I()->need_update() || !sheets->isLoaded();
    XmasController* xmas = XmasController::I();
    // In Xmas mode a start after a game over reloads each time. The flag for having played
    // challenges is looked at outside that mode, and is cleared so that it forces one reload.
    if (xmas->isActive()) {
        if (gameover) reload = true;
    } else if (xmas->getNeedLoadAfterPlayingChallenges()) {
        xmas->setNeedLoadAfterPlayingChallenges(false);
        reload = true;
    }
    // A start after a shared session has ended, or a game over inside a running one, never reuses
    // the loaded run.
    if (mEnteredFromEndedNextpeerSession || (gameover && SessionController::I()->getNextpeerSessionActive()))
        reload = true;
    mEnteredFromEndedNextpeerSession = false;
    // Resuming from the pause menu keeps the run only while nothing of it is unloaded below; a due reload
    // takes the new run's path instead, as the river and the fish are gone once it has run.
    const bool resume = !gameover && !reload;
    if (resume) ModalViewMessageController::I()->request_create(ModalViewMessageController::COUNTDOWN);
    if (reload) {
        // The old sheets go before request_load below, so old and new textures are not held side
        // by side.
        sheets->request_unload_keeping_atlases();
        loader->ntf_loadNewCheckpoint();
    }
    // Reports the change of season or Tovik as dealt with, so it must stay behind the need_update
    // call above.
    SeasonAndTovikLoadUnloadController::I()->ntf_did_update();
    // After a game over the loader decides, and the reload above has already told it to load. From
    // the pause menu only a reload counts: a changed headstart alone still resumes the run.
    const bool newRun = (gameover && loader->needLoadSession()) || (!gameover && reload);
    // The pause cleared the flag; a new run from there is fresh all the same: its banner, its continue price.
    if (newRun && !gameover) mShowStatsBanner = true;
    if (reload) {
        // River and scenery are dropped after the sheets were unloaded and before the new ones are
        // requested.
        TileMapController::I()->reset();
        EnvironmentCtrl::hacky_unload_please_refactor();
    }
    sheets->request_load();
    if (gameover && TovikTypeController::I()->getType_cur() == TOVIKTYPE::DAROR) DarorController::I()->ntf_game_begin();
    // After a game over with nothing to load, the run's level is still there and the fish is
    // revived in it.
    if (gameover && !newRun) TovikController::I()->request_revive();
    if (!newRun) {
        // Resumed and revived runs start at once; a new run goes on to the load task below and is
        // left in LOAD.
        ntf_game_went_active();
        return;
    }
    loader->performLoadTask();
    MenuViewController::I()->request_show_load_screen();
    mState = LOAD;
}

void MenuLogicController::goToStartScreenFromPauseMenu() {
    // The menu counts as left before the scene changes. There is no ntf_exit_menu here, so menu
    // listeners are not told of a start of play.
    mState = GAME;
    MenuViewController::I()->request_show_ingame_menu();
    SessionController::I()->goToStartScene();
}

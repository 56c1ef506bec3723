/*
 * Works out the result of a finished run and then plays the score page's closing sequence. The
 * evaluation happens in the constructor; afterwards each update advances a state machine by at
 * most one state. It waits for the mission evaluation, runs the exchange view, shows a rank rise,
 * counts the points and finally gives control back to the menu. Outside a game over the evaluation
 * and the count are both left out.
 */
#include "game/menus/MenuScore.h"

#include <algorithm>
#include <cstdint>

#include "game/core/SessionController.h"
#include "game/level/OrangeStarController.h"
#include "game/menus/BigNumberPanel.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/MenuScoreInfoPanel.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/missions/CheckpointController.h"
#include "game/missions/Stats.h"
#include "game/missions/UpdateMissionsAndCheckpoints.h"
#include "game/run/ComboPoints.h"
#include "game/run/Miles.h"
#include "game/run/PointsController.h"
#include "game/run/Stars.h"
#include "game/services/AdController.h"
#include "game/services/FlurryController.h"
#include "game/services/ShareDiplomaController.h"
#include "game/shop/IngameValutaController.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasStateController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUIControl.h"

namespace {
const char* const kShopMessageShown = "DID_SHOW_SHOP_MODAL_MESSAGE";
// The rank whose rise opens the rating prompt.
const int kRatingRank = 2;
const int kRankUpWaitUpdates = 40;
// The largest int below 2^31 that a float holds, so the round trip through a float stays an int.
const int64_t kMaxPoints = 2147483520;

enum SEQUENCE {
    WAIT_FOR_MISSIONS = 0,
    SHOW_EXCHANGE = 1,
    CHECK_GAMEOVER = 3,
    EXCHANGE = 4,
    RANK_UP = 5,
    RANK_UP_WAIT = 6,
    BEFORE_COUNT = 7,
    START_COUNT = 8,
    COUNTING = 9,
    SHOP_MESSAGE = 10,
    HAND_BACK = 11,
    FINISHED = 12
};
} // namespace

MenuScore::MenuScore(MENU_TYPE type) : MenuPage(type), holder(new GUIControl()) {
    store.setPrefix("MenuScore");
    init();
    state = WAIT_FOR_MISSIONS;
    active = false;
    // Kept so that RANK_UP can notice a rise that happened since the page was built.
    startRank = CheckpointController::I()->getCurCheckpointNumber();
    waitCounter = 0;
}

MenuScore::~MenuScore() {
    delete infoPanel;
    delete pointsPanel;
    delete exchangeView;
    delete holder;
}

// Building the page is what credits the run. The strip keeps its pages, so turning away and back
// does not evaluate again.
void MenuScore::init() {
    pointsPanel = new BigNumberPanel();
    pointsPanel->getHolder()->Parent = holder;
    FitToScreenController::I()->ajustPos(pointsPanel->getHolder(), Vector2(0.5f, 0.825f), nullptr);
    infoPanel = new MenuScoreInfoPanel();
    infoPanel->getHolder()->Parent = holder;
    FitToScreenController::I()->ajustPos(infoPanel->getHolder(), Vector2(0.5f, 0.6f), nullptr);

    MenuLogicController* logic = MenuLogicController::I();
    // The start screen's shop button opens the menu in the game-over state with no run behind it.
    if (!logic->isGameover() || logic->isMenuEnteredFromStartScreen()) return;
    if (XmasController::I()->isActive()) evalStatsXmas();
    else evalStats();
}

// Checkpoint 3 gives 9 + 3 = 12. After a full completion the current checkpoint no longer matters:
// a maximum of 10 gives 9 + 10 + 1 = 20.
int MenuScore::getMultiplier() {
    CheckpointController* checkpoints = CheckpointController::I();
    if (checkpoints->getNumTimesFullyCompletedGame() > 0) return 9 + checkpoints->getCheckpointMax() + 1;
    return 9 + checkpoints->getCurCheckpointNumber();
}

void MenuScore::updateMultiplier(bool pop) { setMultiplier(getMultiplier(), pop); }

void MenuScore::evalStats() {
    PointsController* points = PointsController::I();
    // Read before gameover_evaluate gets the new total, so this is the best score of earlier runs.
    points->set_pointsBeforeNewEvaluation(Stats::I()->mBestPoints);
    const int stars = Stars::I()->getStars();
    // The count is already copied; the reset keeps it from being credited a second time.
    Stars::I()->reset();
    const int metres = Miles::I()->getMiles();
    const int combo = ComboPoints::I()->getTotalPoints();
    const int multiplier = getMultiplier();
    setDist(metres);
    setStars(stars);
    updateMultiplier(false);

    const int64_t run = static_cast<int64_t>(metres) + stars;
    // 1000 metres, 200 stars, a combo of 500 and multiplier 12 give 500 + 12 * 1200 = 14900. The
    // sum is formed in 64 bits, so it can be capped before it is narrowed to int.
    const int64_t sum = std::min(combo + multiplier * run, kMaxPoints);
    // A float holds whole numbers exactly only up to 16777216, so 16777217 becomes 16777216 here.
    const int total = static_cast<int>(static_cast<float>(sum));
    points->set(total);

    FlurryController* analytics = FlurryController::I();
    analytics->ntf_meters_pr_session(metres);
    analytics->ntf_stars_pr_session(stars);
    analytics->ntf_orange_stars_pr_session(OrangeStarController::I()->getTotalOrangeStars());

    IngameValutaController::I()->ntf_earned(stars);
    infoPanel->ntf_ingameValutaStatusChanged();
    Stats::I()->gameover_evaluate(total, metres, stars);
}

// Credits the stars only; no points are set and gameover_evaluate is not called.
void MenuScore::evalStatsXmas() {
    const int stars = Stars::I()->getStars();
    Stars::I()->reset();
    setStars(stars);
    IngameValutaController::I()->ntf_earned(stars);
    infoPanel->ntf_ingameValutaStatusChanged();
}

void MenuScore::setDist(int metres) { infoPanel->setDist(metres); }
void MenuScore::setStars(int stars) { infoPanel->setStars(stars); }
void MenuScore::setMultiplier(int value, bool pop) { infoPanel->setMultiplier(value, pop); }
// The value is not passed on; the panel is only told that it needs an update.
void MenuScore::setPoints(int) { pointsPanel->ntf_needUpdate(); }

void MenuScore::activate() {
    active = true;
    infoPanel->activate();
}

void MenuScore::deActivate() {
    active = false;
    infoPanel->deActivate();
}

void MenuScore::ntf_touch() { pointsPanel->stopCounting(); }

void MenuScore::checkIfAfforIndicaterNeedUpdate() {
    const int total = IngameValutaController::I()->getTotal();
    if (total != lastSeenTotal) infoPanel->ntf_ingameValutaStatusChanged();
    lastSeenTotal = total;
}

// The sequence goes on while the page is inactive, since active only gates the balance check.
// During the tutorial nothing here runs.
void MenuScore::update() {
    if (SessionController::I()->getTutorialActive()) return;
    if (active) checkIfAfforIndicaterNeedUpdate();
    infoPanel->update();
    pointsPanel->update();
    step();
    if (pointsPanel->done_wobbling()) infoPanel->request_wobble_facebook_and_twitter_buttons();
}

void MenuScore::step() {
    MenuLogicController* logic = MenuLogicController::I();
    switch (state) {
    case WAIT_FOR_MISSIONS:
        if (logic->isMission_menu_done_mission_evaluation()) state = SHOW_EXCHANGE;
        break;
    case SHOW_EXCHANGE:
        exchangeView = new UpdateMissionsAndCheckpoints();
        exchangeView->getHolder()->Parent = holder;
        state = CHECK_GAMEOVER;
        break;
    // In a pause menu the exchange view is created, but the sequence ends here without updating
    // it.
    case CHECK_GAMEOVER: state = logic->isGameover() ? EXCHANGE : FINISHED; break;
    case EXCHANGE:
        if (exchangeView->update()) state = RANK_UP;
        break;
    case RANK_UP:
        // Without a full completion, a rise from 4 to 5 lifts the shown multiplier from 13 to 14.
        // The points keep the multiplier evalStats used.
        if (CheckpointController::I()->getCurCheckpointNumber() > startRank) {
            updateMultiplier(true);
            state = RANK_UP_WAIT;
        } else {
            state = BEFORE_COUNT;
        }
        break;
    case RANK_UP_WAIT:
        // The old counter value is compared, so the wait ends on the 42nd update, when it reads
        // 41.
        if (waitCounter++ > kRankUpWaitUpdates) state = BEFORE_COUNT;
        break;
    case BEFORE_COUNT: state = START_COUNT; break;
    case START_COUNT:
        setPoints(PointsController::I()->get());
        state = COUNTING;
        break;
    case COUNTING: waitForCount(); break;
    case SHOP_MESSAGE: showShopMessageAndRating(); break;
    case HAND_BACK: handMenuBack(); break;
    default: break;
    }
}

void MenuScore::waitForCount() {
    if (!pointsPanel->done()) return;
    state = SHOP_MESSAGE;
    // Replaces the state just set, so the shop message, the rating prompt and handMenuBack are all
    // skipped.
    if (XmasStateController::I()->is_xmas_menu1_or_menu2_active() || XmasController::I()->isActive()) {
        MenuLogicController::I()->ntf_scorescreen_done_counting();
        state = FINISHED;
    }
}

void MenuScore::showShopMessageAndRating() {
    ShareDiplomaController* sharing = ShareDiplomaController::I();
    if (!store.ReadBool(kShopMessageShown, false)) {
        ModalViewMessageController::I()->request_create(ModalViewMessageController::SHOP_UNLOCKED);
        store.Write(kShopMessageShown, true);
        sharing->ntf_modalViewShowing();
    }
    // The rank must have started at exactly 2: a rise from 2 to 3 prompts, one from 1 to 3 does
    // not.
    if (startRank == kRatingRank && CheckpointController::I()->getCurCheckpointNumber() > startRank) {
        services.InvokeAppIRater();
        sharing->ntf_appiratorShowing();
    }
    state = HAND_BACK;
}

void MenuScore::handMenuBack() {
    ModalViewMessageController* modal = ModalViewMessageController::I();
    // While a modal message is up, neither the diploma nor ads are requested, but control still
    // goes back to the menu.
    if (!modal->modalviewActive() && pointsPanel->gotHiScore()) ShareDiplomaController::I()->request_show_diploma(false);
    if (!modal->modalviewActive()) {
        AdController::I()->ntf_okayToShowAds(true);
        AdController::I()->ntf_level_complete();
    }
    MenuLogicController* logic = MenuLogicController::I();
    logic->ntf_scorescreen_done_counting();
    logic->enableMenuInteraction();
    logic->enableCurl();
    state = FINISHED;
}

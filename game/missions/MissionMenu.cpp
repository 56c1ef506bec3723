/*
 * Shows one panel for each mission slot and, after a finished run, exchanges the panels of
 * accomplished missions for new ones. The constructor takes a snapshot from MenuMissionController
 * and builds the panels from it; repeated calls of update() then drive three nested state
 * machines, for the page, the walk over the slots and the steps within one slot. Once idle, the
 * page watches for slots refilled elsewhere. A mission can also be skipped for stars, which goes
 * through a modal offer whose answer comes back later. During the tutorial a hint takes the place
 * of the panels.
 */
#include "game/missions/MissionMenu.h"

#include <algorithm>
#include <iostream>

#include "game/core/Globals.h"
#include "game/core/SessionController.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/ParticleController2.h"
#include "runtime/engine/Layer.h"
#include "game/menus/AutomaticPageSwipe.h"
#include "game/menus/MenuAnimation.h"
#include "game/menus/MenuAnimationController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/TutorialMenu.h"
#include "game/missions/MenuMissionController.h"
#include "game/missions/MissionPanel.h"
#include "game/missions/MissionPanelCreator.h"
#include "game/shop/IngameValutaController.h"
#include "game/xmas/XmasController.h"
#include "libs/GuiSystem2/SpringAnimator.h"

namespace {
// Having exactly this much is enough; 4999 opens the message about missing money instead.
const int kSkipPrice = 5000;
const float kSlideStep = 0.2f;
// The counter is compared before it is raised, so the wait passes on the 22nd update, when it
// holds 21.
const int kPopWait = 20;
const int kParticleDepth = 13;
// Indexed by slot, so the texts must keep the order of the slots.
const char* const kNotCreated[MissionController::NUM_MISSIONS] = {
    "mMissionPanel_u not created", "mMissionPanel_c not created", "mMissionPanel_l not created"};
} // namespace

MissionMenu::MissionMenu(MENU_TYPE type) : MenuPage(type), holder(new GUIControl()) {
    if (SessionController::I()->getTutorialActive()) {
        tutorialHint = new TutorialMenu(false);
        tutorialHint->getHolder()->Parent = holder;
    } else {
        // The snapshot must be refreshed before the first panel is made, since
        // createMissionPanel() reads its missions from there.
        MenuMissionController* snapshot = MenuMissionController::I();
        if (MenuLogicController::I()->isGameover()) {
            pageState = EVALUATE;
            snapshot->refresh_fetch_new_missions();
        } else {
            snapshot->refresh_dont_fetch_new_missions();
        }
        // Even after a run the old missions are shown first, so that the exchange has accomplished
        // panels to slide out.
        for (int slot = 0; slot < MissionController::NUM_MISSIONS; ++slot)
            createMissionPanel(static_cast<MissionController::MISSIONIDX>(slot), false);
    }
    spring = new SpringAnimator(1.f, 1.f, 0.1f, 0.25f);
}

MissionMenu::~MissionMenu() {
    // The skip offer may outlive the page; its answer must not reach a deleted page.
    ModalViewMessageController* modal = ModalViewMessageController::existing();
    // Only this page's own registration is cleared; a page that registered later keeps its own.
    if (modal && modal->getMissionMenu() == this) modal->ntf_mission_menu(nullptr);
    // The teardown may have deleted the moves, and the slide with them, already.
    MenuAnimationController* moves = MenuAnimationController::existing();
    // The slide moves a panel's holder, so it has to go before the panels are deleted.
    if (slideAnimation && moves) moves->removeAnimation(slideAnimation);
    // A panel in the middle of an exchange is held by exchangedPanel and not by its slot, so
    // nothing is deleted twice. The common holder goes last, as the parent of the others.
    for (MissionPanel* panel : panels) delete panel;
    delete exchangedPanel;
    delete tutorialHint;
    delete spring;
    delete holder;
}

// Builds the panel first and replaces the slot's panel only on success; on failure the slot keeps
// its panel and its recorded mission. The slot number doubles as the panel type, so the two
// enumerations must stay in step.
void MissionMenu::createMissionPanel(MissionController::MISSIONIDX slot, bool fresh) {
    MenuMissionController* snapshot = MenuMissionController::I();
    MissionBase* mission = fresh ? snapshot->getMission_new(slot) : snapshot->getMission_old(slot);
    MissionPanel* panel = MissionPanelCreator::I()->createMissionPanel(
        mission, static_cast<MissionPanelCreator::MISSIONPANELTYPE>(slot), this, true);
    if (!panel) {
        UtilityController::I()->writeWarning("MissionMenu::", "init", kNotCreated[slot]);
        return;
    }
    panel->getHolder()->Parent = holder;
    // A panel made while the page is inactive must not bring a working button with it.
    if (!lockButtonsActive) panel->deactivate_lock_button();
    // The pending offer points at the panel about to be deleted; cleared, a late acceptance ends
    // in a warning.
    if (skipPanel == panels[slot]) skipPanel = nullptr;
    delete panels[slot];
    panels[slot] = panel;
    shownMissions[slot] = mission;
}

// Compares the mission objects themselves, so a new mission of the same type still counts as a
// change.
bool MissionMenu::showsTheSlotsMissions() const {
    MissionController* missions = MissionController::I();
    for (int slot = 0; slot < MissionController::NUM_MISSIONS; ++slot)
        if (missions->getMission_fromMissionSlotIdx(static_cast<MissionController::MISSIONIDX>(slot)) !=
            shownMissions[slot])
            return false;
    return true;
}

// A refill outside this page (the score page's after a completed game) leaves the panels on the dropped
// missions, which stay alive until the next snapshot: the page takes that snapshot and shows the new ones.
void MissionMenu::showRefilledSlots() {
    // Waits until every slot has a mission, so a half-finished refill is never shown.
    if (tutorialHint || !MissionController::I()->allSlotMissionsExist() || showsTheSlotsMissions()) return;
    // The dropped missions live only until this refresh, so all the panels are rebuilt right after
    // it, unchanged ones included.
    MenuMissionController::I()->refresh_dont_fetch_new_missions();
    for (int slot = 0; slot < MissionController::NUM_MISSIONS; ++slot)
        createMissionPanel(static_cast<MissionController::MISSIONIDX>(slot), false);
}

// The flag is kept for panels created later. A panel that is just being exchanged is in no slot
// and is not reached here.
void MissionMenu::activate() {
    lockButtonsActive = true;
    for (MissionPanel* panel : panels)
        if (panel) panel->activate_lock_button();
}

void MissionMenu::deActivate() {
    lockButtonsActive = false;
    for (MissionPanel* panel : panels)
        if (panel) panel->deactivate_lock_button();
}

void MissionMenu::callback_unlock_mission_button_pushed(MissionPanel* panel) {
    skipPanel = panel;
    // The page registers before the offer is created, so that the answer finds its way back.
    ModalViewMessageController::I()->ntf_mission_menu(this);
    ModalViewMessageController::I()->request_create(ModalViewMessageController::UNLOCK_MISSION);
}

void MissionMenu::callback_unlock_mission_user_accept() {
    if (!skipPanel) {
        UtilityController::I()->writeWarning("MissionMenu::", "callback_unlock_mission_user_accept", " not good ");
        return;
    }
    // A panel sliding out has left its slot, so the search yields NUM_MISSIONS; that must be ruled
    // out before the number is used as an index.
    const auto slot = static_cast<MissionController::MISSIONIDX>(
        std::find(panels.begin(), panels.end(), skipPanel) - panels.begin());
    if (slot == MissionController::NUM_MISSIONS) return;
    // A refill since the offer opened put another mission into the slot; the offer was for the old one.
    if (MissionController::I()->getMission_fromMissionSlotIdx(slot) != shownMissions[slot]) {
        UtilityController::I()->writeWarning("MissionMenu::", "callback_unlock_mission_user_accept",
                                             " the slot holds another mission now ");
        return;
    }
    IngameValutaController* wallet = IngameValutaController::I();
    if (wallet->getTotal() < kSkipPrice) {
        ModalViewMessageController::LastMoneyDifference = kSkipPrice;
        ModalViewMessageController::I()->request_create(ModalViewMessageController::NOT_ENOUGH_MONEY);
        return;
    }
    // The mission is completed only for stars actually spent.
    if (!wallet->ntf_spend(kSkipPrice)) return;
    MissionController::I()->forceAccomplishMission(slot);
    skipPanel->ntf_completed();
}

// Each call takes at most one page step. With an accomplished mission the path is EVALUATE,
// EXCHANGE, SWIPE, SWIPING, REPORT, IDLE; the advent leaves out the swipe, and without one it goes
// straight to REPORT.
void MissionMenu::update() {
    switch (pageState) {
    case START:
        MenuLogicController::I()->enableMenuInteraction();
        pageState = IDLE;
        break;
    case EVALUATE:
        pageState = MenuMissionController::I()->isAnyMissionAccomplished() ? EXCHANGE : REPORT;
        break;
    case EXCHANGE:
        updateExchange();
        if (exchangeState == EXCHANGE_DONE) pageState = XmasController::I()->isActive() ? REPORT : SWIPE;
        break;
    case SWIPE:
        AutomaticPageSwipe::I()->request_swipe_right();
        pageState = SWIPING;
        break;
    case SWIPING:
        if (!AutomaticPageSwipe::I()->active()) pageState = REPORT;
        break;
    case REPORT:
        MenuLogicController::I()->ntf_mission_menu_done_mission_evaluation();
        pageState = IDLE;
        break;
    // Refills are looked for only here, so panels are never rebuilt under a running exchange.
    case IDLE: showRefilledSlots(); break;
    default: break;
    }
    // The spring advances in every state, but its scale reaches only the panel being exchanged.
    const float scale = spring->update();
    if (exchangedPanel) exchangedPanel->getHolder()->Transform = Matrix3x3::CreateScale(scale, scale);
}

void MissionMenu::updateExchange() {
    switch (exchangeState) {
    case EXCHANGE_START: exchangeState = NEXT_SLOT; break;
    case NEXT_SLOT:
        // The cursor is raised before the test, so it must start one below the first slot for that
        // slot to be visited.
        if (++slotCursor > MissionController::MISSION_2) {
            std::cout << " done missions exchange " << std::endl;
            exchangeState = EXCHANGE_DONE;
            break;
        }
        currentSlot = slotCursor;
        slotStep = 0;
        exchangeState = SLOT_RUNNING;
        break;
    case SLOT_RUNNING:
        if (updateSlot()) exchangeState = NEXT_SLOT;
        break;
    default: break;
    }
}

// There is one slide at a time: slideDone() must have returned true before the next begins, or the
// pointer to the running one is lost.
void MissionMenu::slide(MissionPanel* panel, const Vector2& from, const Vector2& to) {
    slideAnimation = MenuAnimationController::I()->createAnimation(panel->getHolder(), from, to, kSlideStep);
}

// May be called only while a slide exists. Clearing the pointer keeps the destructor from removing
// the animation again.
bool MissionMenu::slideDone() {
    if (!slideAnimation->done()) return false;
    MenuAnimationController::I()->removeAnimation(slideAnimation);
    slideAnimation = nullptr;
    return true;
}

// Returns true once the slot is finished. With a screen width of 320 and a panel at x 0, the old
// panel slides from 0 to 320 and the new one from -320 to 0.
bool MissionMenu::updateSlot() {
    const auto slot = static_cast<MissionController::MISSIONIDX>(currentSlot);
    const Vector2 screenWidth(Globals::I()->getScreenWidth(), 0.f);
    switch (slotStep) {
    // A slot without a panel has nothing to slide out and is passed over like an unaccomplished
    // one.
    case 0: slotStep = MenuMissionController::I()->isMissionAccomplished(slot) && panels[slot] ? 1 : 9; break;
    case 1:
        exchangedPanel = panels[slot];
        // Emptying the slot leaves exchangedPanel as the only owner while the panel moves.
        panels[slot] = nullptr;
        slotPlace = exchangedPanel->getHolder()->Position();
        spring->setSpringVel(0.1f);
        popCounter = 0;
        SoundDef::I()->ntf_got_more_stars();
        ParticleController2::I()->create(ParticleController2::PST_AREA_BLING, eng::Point(slotPlace.x, slotPlace.y),
                                         Globals::I()->getActiveLayer(), kParticleDepth);
        slotStep = 2;
        break;
    case 2:
        if (popCounter++ > kPopWait) slotStep = 3;
        break;
    case 3:
        slide(exchangedPanel, slotPlace, slotPlace + screenWidth);
        slotStep = 4;
        break;
    case 4:
        // The finished slide is removed here, before the panel it moved is deleted.
        if (!slideDone()) break;
        if (skipPanel == exchangedPanel) skipPanel = nullptr;
        delete exchangedPanel;
        exchangedPanel = nullptr;
        outCounter = 0;
        slotStep = 5;
        break;
    case 5:
        // Lets two updates pass, as the first finds the counter at 0; step 8 pauses the same way.
        if (outCounter++ > 0) slotStep = 6;
        break;
    case 6:
        // Takes the new mission from the snapshot; the panel lands in the slot and is moved out
        // again for its slide.
        createMissionPanel(slot, true);
        exchangedPanel = panels[slot];
        panels[slot] = nullptr;
        // Without a new panel the slot stays empty and the exchange goes on with the next one.
        if (!exchangedPanel) {
            slotStep = 9;
            break;
        }
        // The button is off during the slide and stays off afterwards until activate() is called.
        exchangedPanel->deactivate_lock_button();
        exchangedPanel->getHolder()->Position = slotPlace - screenWidth;
        slide(exchangedPanel, slotPlace - screenWidth, slotPlace);
        slotStep = 7;
        break;
    case 7:
        if (!slideDone()) break;
        panels[slot] = exchangedPanel;
        exchangedPanel = nullptr;
        inCounter = 0;
        slotStep = 8;
        break;
    case 8:
        if (inCounter++ > 0) slotStep = 9;
        break;
    default: return true;
    }
    return false;
}

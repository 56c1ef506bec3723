/*
 * Plays the medal exchange as nested state machines that advance by one step a call. The outer
 * state picks the mission, medal or rank part; a part answers true at a handover point, and the
 * outer switch reads that part's step to choose what follows. Each medal that lands leads to a
 * check of the rank panel, an emptied mission panel leads to the next slot, and after the last
 * slot the missions are fetched anew. The parts share the panels and slides, so each step relies
 * on an earlier one having created what it uses.
 */
#include "game/missions/UpdateMissionsAndCheckpoints.h"

#include "game/core/Globals.h"
#include "game/core/SoundDef.h"
#include "game/level/LoadCheckpointController.h"
#include "game/level/ParticleController2.h"
#include "runtime/engine/Layer.h"
#include "game/menus/MenuAnimation.h"
#include "game/menus/MenuAnimationController.h"
#include "game/menus/SkinControl.h"
#include "game/missions/CheckpointController.h"
#include "game/missions/CheckpointPanel.h"
#include "game/missions/MenuMissionController.h"
#include "game/missions/MissionPanel.h"
#include "game/missions/MissionPanelCreator.h"
#include "game/shop/GiftController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUIControl.h"

namespace {
const float kSlideStep = 0.2f;
const int kParticleDepth = 13;

// The state starts at 0, and values without a case merely count up, so the first three calls pass
// before PAYING begins.
enum MAIN : int { PAYING = 3, MEDALS = 4, RANKS = 5, REFILL = 7, WAIT_FOR_MISSIONS = 8, FINISHED = 9 };
enum MISSION_STEP : int { LOOK = 0, PANEL_IN = 1, SLIDING_IN = 2, PANEL_SHOWN = 3, PANEL_OUT = 4, SLIDING_OUT = 5,
                          PANEL_GONE = 6, ALL_LOOKED_AT = 7 };
enum MEDAL_STEP : int { NEXT_MEDAL = 0, FLY = 1, FLYING = 2, LANDED = 3, NO_MEDAL_LEFT = 8 };
enum RANK_STEP : int { CHECK_FULL = 0, RANK_IN = 1, RANK_SLIDING_IN = 2, RANK_SHOWN = 3, RANK_OUT = 4,
                       RANK_SLIDING_OUT = 5, RANK_GONE = 6, NOT_FULL = 7 };

MenuAnimation* slide(GUIControl* control, const Vector2& from, const Vector2& to) {
    return MenuAnimationController::I()->createAnimation(control, from, to, kSlideStep);
}
} // namespace

UpdateMissionsAndCheckpoints::UpdateMissionsAndCheckpoints() : holder(new GUIControl()) {
    FitToScreenController* fit = FitToScreenController::I();
    // A centre at -0.5 or 1.5 lies half a screen width outside, which hides a centred panel up to
    // a full screen wide. Ranks and missions use different heights, so both can be seen while
    // medals fly.
    rankLeft = fit->getScreenPos(Vector2(-0.5f, 0.275f));
    rankMiddle = fit->getScreenPos(Vector2(0.5f, 0.275f));
    rankRight = fit->getScreenPos(Vector2(1.5f, 0.275f));
    missionLeft = fit->getScreenPos(Vector2(-0.5f, 0.6f));
    missionMiddle = fit->getScreenPos(Vector2(0.5f, 0.6f));
    missionRight = fit->getScreenPos(Vector2(1.5f, 0.6f));
    rankPanel = new CheckpointPanel();
    rankPanel->getHolder()->Parent = holder;
    rankPanel->getHolder()->Position = rankMiddle;
}

UpdateMissionsAndCheckpoints::~UpdateMissionsAndCheckpoints() {
    // The slides are removed before the controls they move are deleted.
    removeAnimation(missionSlide);
    removeAnimation(rankSlide);
    removeAnimation(medalFlight);
    delete rankPanel;
    delete missionPanel;
    delete flyingMedal;
    delete holder;
}

// The teardown may have deleted the moves, and the slides with them, already.
void UpdateMissionsAndCheckpoints::removeAnimation(MenuAnimation*& animation) {
    MenuAnimationController* moves = MenuAnimationController::existing();
    if (animation && moves) moves->removeAnimation(animation);
    // The pointer is taken by reference, so the member itself is cleared and a second removal does
    // nothing.
    animation = nullptr;
}

bool UpdateMissionsAndCheckpoints::finished(MenuAnimation*& animation) {
    // Needs a slide that exists, so it is asked only in the steps that follow the creation of one.
    if (!animation->done()) return false;
    removeAnimation(animation);
    return true;
}

bool UpdateMissionsAndCheckpoints::update() {
    switch (state) {
    case PAYING:
        if (!updateMissionExchange()) break;
        if (missionStep == PANEL_SHOWN) {
            state = MEDALS;
            medalStep = NEXT_MEDAL;
        } else if (missionStep == PANEL_GONE) {
            // The slot counter has already moved on, so looking again takes the next slot.
            missionStep = LOOK;
        } else if (missionStep == ALL_LOOKED_AT) {
            state = REFILL;
        }
        break;
    case MEDALS:
        if (!updateStarsExchange()) break;
        if (medalStep == LANDED) {
            // The rank is checked after every single medal, so one mission's medals can be split
            // over two ranks.
            state = RANKS;
            rankStep = CHECK_FULL;
        } else if (medalStep == NO_MEDAL_LEFT) {
            state = PAYING;
            // The mission part still stands at PANEL_SHOWN, which does nothing by itself; this
            // sends the emptied panel out.
            missionStep = PANEL_OUT;
        }
        break;
    case RANKS:
        if (!updateCheckpointExchange()) break;
        if (rankStep == RANK_GONE) {
            // The state stays at RANKS while the step goes back to RANK_IN, so the new panel
            // slides in before another medal flies.
            reachNewRank();
        } else if (rankStep == RANK_SHOWN || rankStep == NOT_FULL) {
            state = MEDALS;
            // The medal part still stands at LANDED, which has no case of its own; without this
            // reset the exchange would stay there.
            medalStep = NEXT_MEDAL;
        }
        break;
    case REFILL: {
        MissionController* missions = MissionController::I();
        // Once the ranks have been completed, all slots are forced to accomplished and the
        // persistence is reset before new missions are requested.
        if (completed) {
            for (int s = 0; s < MissionController::NUM_MISSIONS; ++s)
                missions->forceAccomplishMission(static_cast<MissionController::MISSIONIDX>(s));
            missions->request_reset_persistence_and_all();
        }
        missions->request_fetchNewMissions();
        state = WAIT_FOR_MISSIONS;
        break;
    }
    case WAIT_FOR_MISSIONS:
        // The slots may take several frames to fill; until then each call answers false.
        if (!MissionController::I()->allSlotMissionsExist()) break;
        // The state moves on in the same call, so the gift is announced once.
        if (completed) GiftController::I()->ntf_full_game_accomplished();
        state = FINISHED;
        break;
    case FINISHED: return true;
    default: ++state; break;
    }
    return false;
}

void UpdateMissionsAndCheckpoints::reachNewRank() {
    delete rankPanel;
    CheckpointController* ranks = CheckpointController::I();
    // The call stands left of the || so that it runs even when completed is already true, and a
    // true value is never lost.
    completed = ranks->ntf_newCheckpointReached() || completed;
    // The rank just reached, also while the advent mode plays a day's script.
    ranks->request_loadCheckpoint_missions_(ranks->getLatestCheckpoint());
    LoadCheckpointController::I()->ntf_loadNewCheckpoint();
    rankPanel = new CheckpointPanel();
    rankPanel->getHolder()->Parent = holder;
    rankPanel->getHolder()->Position = rankLeft;
    rankStep = RANK_IN;
}

bool UpdateMissionsAndCheckpoints::updateMissionExchange() {
    switch (missionStep) {
    case LOOK: {
        // After slot 2 was paid out the counter is 3, and the search ends here.
        if (slotCounter > MissionController::MISSION_2) {
            missionStep = ALL_LOOKED_AT;
            break;
        }
        slot = static_cast<MissionController::MISSIONIDX>(slotCounter++);
        // The counter is already one past the slot. If slot 2 is not accomplished, the counter is
        // 3 and the search ends in this same step; a lower slot leaves the step at LOOK for the
        // next call.
        if (MenuMissionController::I()->isMissionAccomplished(slot)) {
            SoundDef::I()->ntf_menu_goal_mission_panel_come_in();
            missionStep = PANEL_IN;
        } else if (slotCounter > MissionController::MISSION_2) {
            missionStep = ALL_LOOKED_AT;
        }
        break;
    }
    case PANEL_IN:
        // The old mission is the one the run accomplished. The panel gets no owner and not the
        // completed look, so it stays bright while its medals leave.
        missionPanel = MissionPanelCreator::I()->createMissionPanel(
            MenuMissionController::I()->getMission_old(slot), static_cast<MissionPanelCreator::MISSIONPANELTYPE>(slot),
            nullptr, false);
        // A slot whose mission is gone is passed over.
        if (!missionPanel) {
            missionStep = LOOK;
            break;
        }
        // Replaces the slot's place on the goals page, which the creator has set, with the start
        // of the slide.
        missionPanel->getHolder()->Position = missionLeft;
        missionPanel->getHolder()->Parent = holder;
        missionPanel->request_hide_lock_button();
        missionSlide = slide(missionPanel->getHolder(), missionLeft, missionMiddle);
        missionStep = SLIDING_IN;
        break;
    case SLIDING_IN:
        if (!finished(missionSlide)) break;
        missionStep = PANEL_SHOWN;
        return true;
    case PANEL_OUT:
        missionSlide = slide(missionPanel->getHolder(), missionMiddle, missionRight);
        missionStep = SLIDING_OUT;
        break;
    case SLIDING_OUT:
        if (!finished(missionSlide)) break;
        // finished() has removed the slide by now, so nothing moves the holder any longer.
        delete missionPanel;
        missionPanel = nullptr;
        missionStep = PANEL_GONE;
        return true;
    case ALL_LOOKED_AT: return true;
    default: break;
    }
    return false;
}

bool UpdateMissionsAndCheckpoints::updateStarsExchange() {
    switch (medalStep) {
    case NEXT_MEDAL: medalStep = missionPanel->doesMoreStarsExist() ? FLY : NO_MEDAL_LEFT; break;
    case FLY: {
        flyingMedal = createSkinControl("score menu/medal", holder, Vector2(0.5f, 0.5f), false);
        // The flying medal hangs on this holder, so both ends of its way are converted to the
        // holder's coordinates.
        const Vector2 from = holder->WorldToLocal(missionPanel->getNextStarWorldPos());
        target = rankPanel->getNextStarHolderWorldPos();
        medalFlight = slide(flyingMedal, from, holder->WorldToLocal(target));
        // The panel's own medal is dropped only after its place was read; the flying one takes
        // over from there.
        missionPanel->removeNextStar();
        medalStep = FLYING;
        break;
    }
    case FLYING:
        if (!finished(medalFlight)) break;
        SoundDef::I()->ntf_menu_goal_get_medal();
        // The particles use the world position kept in target since the start of the flight, not
        // the converted one.
        ParticleController2::I()->create(ParticleController2::PST_SMALL_BLING, eng::Point(target.x, target.y),
                                         Globals::I()->getActiveLayer(), kParticleDepth);
        delete flyingMedal;
        flyingMedal = nullptr;
        rankPanel->addMedal();
        medalStep = LANDED;
        CheckpointController::I()->ntfGotOneMoreStar();
        return true;
    case NO_MEDAL_LEFT: return true;
    default: break;
    }
    return false;
}

bool UpdateMissionsAndCheckpoints::updateCheckpointExchange() {
    GUIControl* panel = rankPanel->getHolder();
    switch (rankStep) {
    // A full panel goes out first; otherwise NOT_FULL answers true on the next call and the medals
    // go on.
    case CHECK_FULL: rankStep = rankPanel->isAccomplished() ? RANK_OUT : NOT_FULL; break;
    case RANK_IN:
        rankSlide = slide(panel, rankLeft, rankMiddle);
        rankStep = RANK_SLIDING_IN;
        break;
    case RANK_SLIDING_IN:
        if (!finished(rankSlide)) break;
        rankStep = RANK_SHOWN;
        return true;
    case RANK_OUT:
        rankSlide = slide(panel, rankMiddle, rankRight);
        rankStep = RANK_SLIDING_OUT;
        break;
    case RANK_SLIDING_OUT:
        if (!finished(rankSlide)) break;
        // The old panel stays alive off-screen until reachNewRank replaces it.
        rankStep = RANK_GONE;
        return true;
    case NOT_FULL: return true;
    default: break;
    }
    return false;
}

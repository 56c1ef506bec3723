#pragma once
#include "game/menus/MenuLogicController.h"
#include "game/menus/PageHolder.h"
#include "game/missions/UpdateMissionsAndCheckpoints.h"

// The score page of the in-game strip; so far it only shows the rank panel and, after a game over, runs
// the medal exchange once the goals page has handed over.
class MenuScore : public PageHolder {
public:
    explicit MenuScore(MENU_TYPE type) : PageHolder(type), afterGameover(MenuLogicController::I()->isGameover()) {}
    ~MenuScore() override { delete exchange; }

    void update() override {
        if (!exchange && MenuLogicController::I()->isMission_menu_done_mission_evaluation()) {
            exchange = new UpdateMissionsAndCheckpoints();
            exchange->getHolder()->Parent = getHolder();
        }
        if (exchange && afterGameover && !exchangeDone) exchangeDone = exchange->update();
    }

    UpdateMissionsAndCheckpoints* getExchange() const { return exchange; }

private:
    UpdateMissionsAndCheckpoints* exchange = nullptr;
    bool afterGameover;
    bool exchangeDone = false;
};

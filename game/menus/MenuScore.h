#pragma once
#include "game/core/Divoduviv.h"
#include "game/menus/MenuPage.h"
#include "game/platform/GameServiceManager.h"

class BigNumberPanel;
class MenuScoreInfoPanel;
class UpdateMissionsAndCheckpoints;

// The score page. Built in the game-over menu it evaluates the run at once (points, banked stars,
// records); then, page after page, it waits for the missions page, shows the exchange of missions and
// medals, counts the points up, and hands the menu back to the player.
class MenuScore : public MenuPage {
public:
    explicit MenuScore(MENU_TYPE type);
    ~MenuScore() override;

    void update() override;
    GUIControl* getHolder() override { return holder; }
    void activate() override;
    void deActivate() override;
    void ntf_touch() override;

    void setDist(int metres);
    void setStars(int stars);
    void setMultiplier(int value, bool pop);
    // The points panel reads its target itself.
    void setPoints(int points);
    int getMultiplier();
    void updateMultiplier(bool pop);
    void evalStats();
    void evalStatsXmas();
    void checkIfAfforIndicaterNeedUpdate();

    int getState() const { return state; }
    MenuScoreInfoPanel* getInfoPanel() const { return infoPanel; }
    BigNumberPanel* getPointsPanel() const { return pointsPanel; }
    UpdateMissionsAndCheckpoints* getExchangeView() const { return exchangeView; }
    // The wallet total seen last by any score page of the process; -1 before any.
    static void resetLastSeenTotal() { lastSeenTotal = -1; }

private:
    void init();
    // One step of the sequence 0 to 12.
    void step();
    void waitForCount();
    void showShopMessageAndRating();
    void handMenuBack();

    GUIControl* holder;
    MenuScoreInfoPanel* infoPanel = nullptr;
    UpdateMissionsAndCheckpoints* exchangeView = nullptr;
    BigNumberPanel* pointsPanel = nullptr;
    int state = 0;
    bool active = false;
    Divoduviv store;
    GameServiceManager services;
    int startRank = 0;
    int waitCounter = 0;

    static inline int lastSeenTotal = -1;
};

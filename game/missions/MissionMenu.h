#pragma once
#include <array>

#include "game/menus/MenuPage.h"
#include "game/missions/MissionController.h"
#include "libs/GuiSystem2/Vector2.h"

class MenuAnimation;
class MissionPanel;
class SpringAnimator;
class TutorialMenu;

// The goals page of the in-game strip: the three missions as panels, each skippable for stars. After a
// game over it exchanges the accomplished missions' panels for their successors, turns to the score
// page and reports the evaluation done.
class MissionMenu : public MenuPage {
public:
    enum PAGE_STATE : int { START = 0, IDLE = 1, EVALUATE = 2, EXCHANGE = 3, SWIPE = 4, SWIPING = 5, REPORT = 6 };
    enum EXCHANGE_STATE : int { EXCHANGE_START = 0, NEXT_SLOT = 1, SLOT_RUNNING = 2, EXCHANGE_DONE = 3 };

    explicit MissionMenu(MENU_TYPE type = MENU_MISSIONS);
    ~MissionMenu() override;

    void update() override;
    GUIControl* getHolder() override { return holder; }
    void activate() override;
    void deActivate() override;

    void callback_unlock_mission_button_pushed(MissionPanel* panel);
    void callback_unlock_mission_user_accept();
    // From the snapshot: the slot's new mission when fresh, else its old one.
    void createMissionPanel(MissionController::MISSIONIDX slot, bool fresh);

    int getPageState() const { return pageState; }
    int getExchangeState() const { return exchangeState; }
    int getSlotStep() const { return slotStep; }
    int getCurrentSlot() const { return currentSlot; }
    // Null while the slot's panel is in exchange.
    MissionPanel* getPanel(int slot) const { return panels[slot]; }
    MissionPanel* getExchangedPanel() const { return exchangedPanel; }
    TutorialMenu* getTutorialHint() const { return tutorialHint; }

private:
    void updateExchange();
    // Answers whether the slot is done.
    bool updateSlot();
    void slide(MissionPanel* panel, const Vector2& from, const Vector2& to);
    bool slideDone();
    bool showsTheSlotsMissions() const;
    void showRefilledSlots();

    GUIControl* holder;
    std::array<MissionPanel*, MissionController::NUM_MISSIONS> panels{};
    // The mission each slot's panel was built for.
    std::array<MissionBase*, MissionController::NUM_MISSIONS> shownMissions{};
    MissionPanel* skipPanel = nullptr;
    bool lockButtonsActive = true;
    TutorialMenu* tutorialHint = nullptr;
    int pageState = START;
    int exchangeState = EXCHANGE_START;
    int slotStep = 0;
    int slotCursor = -1;
    int currentSlot = 0;
    MissionPanel* exchangedPanel = nullptr;
    MenuAnimation* slideAnimation = nullptr;
    SpringAnimator* spring = nullptr;
    Vector2 slotPlace;
    int popCounter = 0;
    int outCounter = 0;
    int inCounter = 0;
};

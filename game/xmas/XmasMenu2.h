#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/xmas/XmasPage.h"
#include "game/platform/GameServiceManager.h"
#include "game/xmas/XmasDayDef.h"
#include "libs/GuiSystem2/GUIControl.h"

class MoneyStatsPanel;
class VXButton;
class VXGuiLabel;
class XmasBoosterBox;
class XmasMissionBox;

// The advent day page: the day's title and one-run rule, its three missions under three lights, the
// booster offers, the star wallet, play and back. After an advent run it replays the run: one light
// and badge after the other, then the celebration, the present and the trophy room.
class XmasMenu2 : public XmasPage {
public:
    enum STATE : int {
        IDLE = 0,
        EVALUATING = 1,
        PAUSE = 2,
        FINISH = 3,
        DONE = 6,
        ALL_DAYS_CHECK = 8,
        ALL_DAYS_PRESENT = 9,
        TROPHY_ROOM = 10
    };

    explicit XmasMenu2(MENU_TYPE type);
    ~XmasMenu2() override;

    void update() override;

    void setTitle(const std::string& text);
    void setMissionInfo1(const std::string& icon, const std::string& text) { setMissionInfo_(0, icon, text); }
    void setMissionInfo2(const std::string& icon, const std::string& text) { setMissionInfo_(1, icon, text); }
    void setMissionInfo3(const std::string& icon, const std::string& text) { setMissionInfo_(2, icon, text); }
    void setBoosterInfo1(const std::string& icon, const std::string& title, const std::string& price, int owned);
    void setBoosterInfo2(const std::string& icon, const std::string& title, const std::string& price, int owned);
    void setBoosterInfo3(const std::string& icon, const std::string& title, const std::string& price, int owned);
    // The slot's box, clamped to 0..2; a second call changes only the text.
    void setMissionInfo_(int slot, const std::string& icon, const std::string& text);
    // A second call for a slot changes nothing.
    void setBoosterInfo(BOOSTER_SLOT::TYPE slot, const std::string& icon, const std::string& title,
                        const std::string& price, int owned);
    void createBoosterBox(const Vector2& at, const std::string& icon, const std::string& title,
                          const std::string& price, int owned, BOOSTER_SLOT::TYPE slot);

    void requst_update_lights();
    bool updateMissionEvaluation();
    void evaluateMission(int slot);
    void turnOffLights();

    void request_enable_back_button(bool on);
    void request_enable_play_button(bool on);
    void request_enable_booster_buttons(bool on);
    void request_show_accomplished_missions(bool done, bool notDone, bool clear);
    void BOT_TEST_request_buy_boosters(int n);
    // The count a slot's box shows; a slot without a box is left alone.
    void setBoosterNumberIndicator1(int n) { setBoosterNumberIndicator(BOOSTER_SLOT::SLOT_0, n); }
    void setBoosterNumberIndicator2(int n) { setBoosterNumberIndicator(BOOSTER_SLOT::SLOT_1, n); }
    void setBoosterNumberIndicator3(int n) { setBoosterNumberIndicator(BOOSTER_SLOT::SLOT_2, n); }
    void setBoosterNumberIndicator(BOOSTER_SLOT::TYPE slot, int n);
    // The lights are lit by the after-run evaluation only.
    void turnOnLight(int) {}

    int getState() const { return state; }
    XmasMissionBox* getMissionBox(int slot) const { return missionBoxes[slot]; }
    XmasBoosterBox* getBoosterBox(int slot) const { return boosterBoxes[slot]; }
    GUIControl* getLight(int slot) const { return lights[slot]; }
    VXButton* getPlayButton() const { return playButton; }
    VXButton* getBackButton() const { return backButton; }
    VXGuiLabel* getTitleLabel() const { return titleLabel; }

private:
    void init_uppder_menu_panel();
    void init_lower_menu_panel();
    void init_other_stuff();
    void show_accmplished_missions();
    void show_not_accmplished_missions();
    void dont_show_accomplished_state_on_missions();
    // The all-days moment comes once in the game's life: its wallpaper is granted with the answer.
    bool gotAllAchievements();
    void PlayClicked(GUIControl::EventData* data);
    void BackClicked(GUIControl::EventData* data);

    int state = IDLE;
    GUIControl* upperPanel = nullptr;
    GUIControl* upperFrame = nullptr;
    GUIControl* titleArea = nullptr;
    std::vector<GUIControl*> missionCells;
    GUIControl* titleContainer = nullptr;
    VXGuiLabel* titleLabel = nullptr;
    VXGuiLabel* ruleLabel = nullptr;
    GUIControl* topOrnament = nullptr;
    MoneyStatsPanel* wallet = nullptr;
    std::vector<GUIControl*> lights;
    VXButton* playButton = nullptr;
    VXButton* backButton = nullptr;
    GUIControl* boostersHeader = nullptr;
    GUIControl* lowerPanel = nullptr;
    GUIControl* lowerFrame = nullptr;
    GUIControl* lowerColourArea = nullptr;
    std::array<XmasMissionBox*, 3> missionBoxes{};
    std::array<XmasBoosterBox*, BOOSTER_SLOT::NUM_SLOTS> boosterBoxes{};
    int evaluationStep = 0;
    int nextSlot = 0;
    int pauseCounter = 0;
    int waitCounter = 0;
    GameServiceManager services;
};

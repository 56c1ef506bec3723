#pragma once
#include <vector>

#include "game/menus/MenuPage.h"
#include "game/platform/GameServiceManager.h"
#include "libs/GuiSystem2/GUIControl.h"

class VXButton;
class VXGuiLabel;

// The statistics page: the single-run records, the lifetime totals and the rank with its multiplier and
// medals, in one frame of three boxes, with the wallet on top and a button to the weekly leaderboard.
class StatsMenu : public MenuPage {
public:
    explicit StatsMenu(MENU_TYPE type);
    ~StatsMenu() override;

    void update() override;
    GUIControl* getHolder() override { return mHolder; }
    void activate() override;
    void deActivate() override;

    void WeeklyScoresClicked(GUIControl::EventData* data);

    // The six values in the order of the records, then the lifetime totals.
    static const int kNumValues = 6;
    VXGuiLabel* getValueLabel(int row) const { return mValues[row].label; }
    VXGuiLabel* getStarCountLabel() const { return mStarCountLabel; }
    VXGuiLabel* getRankLabel() const { return mRankLabel; }
    // The labels written once: the two box titles, the six row names and the multiplier.
    const std::vector<VXGuiLabel*>& getLabels() const { return mLabels; }
    GUIControl* getFrame() const { return mFrame; }
    GUIControl* getRecordsBox() const { return mRecordsBox; }
    GUIControl* getLifetimeBox() const { return mLifetimeBox; }
    GUIControl* getRankBox() const { return mRankBox; }
    GUIControl* getStarCounter() const { return mStarCounter; }
    VXButton* getWeeklyButton() const { return mWeeklyButton; }
    const std::vector<GUIControl*>& getMedalContainers() const { return mMedalContainers; }
    const std::vector<GUIControl*>& getMedals() const { return mMedals; }

private:
    // A value row's label and the value it shows.
    struct ValueRow {
        VXGuiLabel* label = nullptr;
        int shown = 0;
    };

    void init();
    GUIControl* createBox(const char* sprite, float height);
    GUIControl* createTitle(GUIControl* box, VXGuiLabel** label, const std::string& text);
    VXGuiLabel* createLabel(const std::string& text, int alignment, const Vector2& pivot, const Vector2& boxFraction,
                            GUIControl* box, const Vector2& at, const GUIColour& colour);
    std::string rankName();
    void createStarsPanel();
    void createRowOfStars(int count, int row);
    void addMedal();

    GUIControl* mHolder;
    GUIControl* mFrame = nullptr;
    GUIControl* mRecordsBox = nullptr;
    GUIControl* mLifetimeBox = nullptr;
    GUIControl* mRankBox = nullptr;
    GUIControl* mRecordsTitle = nullptr;
    GUIControl* mLifetimeTitle = nullptr;
    GUIControl* mRankTitle = nullptr;
    GUIControl* mStarCounter = nullptr;
    VXGuiLabel* mStarCountLabel = nullptr;
    std::vector<VXGuiLabel*> mLabels;
    VXGuiLabel* mRankLabel = nullptr;
    ValueRow mValues[kNumValues];
    VXButton* mWeeklyButton = nullptr;
    std::vector<GUIControl*> mMedalContainers;
    std::vector<GUIControl*> mMedals;
    GameServiceManager services;
    bool mRankPanelReady = false;
    int mShownStars = 0;
};

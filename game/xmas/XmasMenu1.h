#pragma once
#include <vector>

#include "game/xmas/XmasPage.h"
#include "libs/GuiSystem2/GUIControl.h"

class ScrollPanel;
class VXButton;
class VXGuiLabel;
class XmasScrollItem;

// The advent calendar: the count of days done, the 25 days in a drag list, the trophy-room button.
class XmasMenu1 : public XmasPage {
public:
    explicit XmasMenu1(MENU_TYPE type);
    ~XmasMenu1() override;

    void update() override;
    void activate() override;
    void deActivate() override;

    GUIControl* getListWindow() const { return listWindow; }
    ScrollPanel* getScrollList() const { return scrollList; }
    VXGuiLabel* getCounterLabel() const { return counterLabel; }
    VXButton* getTrophyRoomButton() const { return trophyButton; }
    // The scroll list owns the rows.
    XmasScrollItem* getRow(int day) const { return rows[day]; }

private:
    void initItems();
    void AchievementsClicked(GUIControl::EventData* data);

    VXGuiLabel* counterLabel = nullptr;
    GUIControl* box = nullptr;
    GUIControl* listWindow = nullptr;
    GUIControl* presentCounter = nullptr;
    ScrollPanel* scrollList = nullptr;
    VXButton* trophyButton = nullptr;
    std::vector<XmasScrollItem*> rows;
};

/*
 * Puts one calendar row behind the `ScrollItem` interface: the overrides hand out its holder and
 * height and switch its play button, while the setters change its titles, lights and present.
 * Opening and closing the present share one private method, as do activating and deactivating. The
 * control pointers start null, so the row must be built before its height is asked for.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/xmas/UnlockDate.h"
#include "game/xmas/XmasController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/ScrollItem.h"

class VXButton;
class VXGuiLabel;

// A day's row of the advent calendar: its titles, three lights lit when the day's three missions were
// done in one run, the present (open for such a day) and the play button that chooses the day.
class XmasScrollItem : public ScrollItem {
public:
    XmasScrollItem(float width, bool beige, UnlockDate* date, XMAS_DAY::type day);
    // The controls are held by raw pointers, so this destructor deletes none of them; only
    // `unlockDate` is freed with the row.
    ~XmasScrollItem() override = default;

    void setTitle(const std::string& text);
    void setText1(const std::string& text);
    void setText2(const std::string&) {}
    void setNumMissionCompleted(int n);
    void setPresentOpen() { showPresent(true); }
    void setPresentClosed() { showPresent(false); }

    void onDestroy() override;
    // Leaves a gap of a twentieth below the box: one 100 high takes 105. It dereferences `rowBox`,
    // which must be set by then.
    float getHeight() override { return rowBox->Size().y * 1.05f; }
    void activate() override { enablePlay(true); }
    void deActivate() override { enablePlay(false); }
    GUIControl* getHolder() override { return holder; }

    GUIControl* getRowBox() const { return rowBox; }
    VXButton* getPlayButton() const { return playButton; }
    // Refers to the row's own vector, so it must not outlive the row.
    const std::vector<GUIControl*>& getLights() const { return lights; }
    GUIControl* getPresent(bool open) const { return open ? openPresent : closedPresent; }
    bool isSelected() const { return selected == 1; }

private:
    void init(float width, bool beige);
    void showPresent(bool open);
    void enablePlay(bool on);
    void select();
    void deselect();
    void Down(GUIControl::EventData* data);
    void Up(GUIControl::EventData* data);
    void Move(GUIControl::UpdateData data);
    void PlayClicked(GUIControl::EventData* data);

    GUIControl* holder = nullptr;
    GUIControl* rowBox = nullptr;
    VXButton* playButton = nullptr;
    GUIControl* titleContainer = nullptr;
    std::vector<GUIControl*> lights;
    GUIControl* closedPresent = nullptr;
    GUIControl* openPresent = nullptr;
    VXGuiLabel* titleLabel = nullptr;
    VXGuiLabel* taglineLabel = nullptr;
    int selected = 0;
    Vector2 downPosition;
    std::unique_ptr<UnlockDate> unlockDate;
    XMAS_DAY::type day;
};

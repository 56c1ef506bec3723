#pragma once
#include <string>
#include <vector>

#include "game/missions/MissionDef.h"
#include "game/platform/GameServiceManager.h"
#include "libs/GuiSystem2/GUIControl.h"

class MissionMenu;
class VXButton;
class VXGuiLabel;

// One mission as a framed panel: title, text, icon, medals, an optional remaining-amount box and the skip
// button. It owns all its controls.
class MissionPanel {
public:
    MissionPanel(bool highlighted, MissionMenu* owner);
    ~MissionPanel();
    MissionPanel(const MissionPanel&) = delete;
    MissionPanel& operator=(const MissionPanel&) = delete;

    GUIControl* getHolder() const { return holder; }
    void setTitle(const std::string& text);
    void setText1(const std::string& text);
    // The second mission text is not shown on a panel.
    void setText2(const std::string&) {}
    void setImage(MISSION_GFX_TYPE::TYPE icon);
    // One to three medals, the first rightmost.
    void setNumMedals(int medals);
    void setMissionAccomplished(bool accomplished) { this->accomplished = accomplished; }
    bool isMissionAccomplished() const { return accomplished; }
    void setToGoInfo(const std::string& text);
    // The completed look: the to-go box says so, the skip button goes, the panel is half as bright.
    void ntf_completed();

    void request_hide_lock_button();
    void activate_lock_button();
    void deactivate_lock_button();

    bool doesMoreStarsExist() const { return !medals.empty(); }
    // The leftmost medal, the next to fly.
    Vector2 getNextStarWorldPos();
    void removeNextStar();

    GUIControl* getFrame() const { return frame; }
    GUIControl* getInnerBox() const { return innerBox; }
    VXButton* getSkipButton() const { return skipButton; }
    GUIControl* getIcon() const { return icon; }
    GUIControl* getToGoContainer() const { return toGoContainer; }
    VXGuiLabel* getToGoLabel() const { return toGoLabel; }
    const std::vector<GUIControl*>& getMedals() const { return medals; }

private:
    void ButtonClicked(GUIControl::EventData* data);
    // At a fraction of the frame's size.
    void placeOnFrame(GUIControl* control, const Vector2& fraction);

    GUIControl* holder;
    GUIControl* frame;
    GUIControl* innerBox;
    VXButton* skipButton;
    GUIControl* titleContainer;
    VXGuiLabel* titleLabel;
    VXGuiLabel* textLabel;
    GUIControl* toGoContainer = nullptr;
    VXGuiLabel* toGoLabel = nullptr;
    GUIControl* icon = nullptr;
    std::vector<GUIControl*> medals;
    MissionMenu* owner;
    GameServiceManager services;
    bool accomplished = false;
};

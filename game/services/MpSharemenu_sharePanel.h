#pragma once
#include <string>
#include <vector>

class GUIControl;
class VXButton;
class VXGuiLabel;

// The share panel of the result diploma: a button per channel, the invitation texts and the reward
// hint. It comes in from the left edge as its progress goes from 0 to 1.
class MpSharemenu_sharePanel {
public:
    explicit MpSharemenu_sharePanel(GUIControl* parent);
    ~MpSharemenu_sharePanel();
    MpSharemenu_sharePanel(const MpSharemenu_sharePanel&) = delete;
    MpSharemenu_sharePanel& operator=(const MpSharemenu_sharePanel&) = delete;

    void setProgress(float progress);
    void setButtonsEnabled(bool enabled);

    GUIControl* getHolder() const { return holder; }
    VXButton* getFacebookButton() const { return facebook; }
    VXButton* getTwitterButton() const { return twitter; }
    VXButton* getEveryplayButton() const { return everyplay; }

private:
    VXButton* button(const char* name, float x);
    void label(const std::string& text, float x, float y, float width);

    GUIControl* holder = nullptr;
    GUIControl* background = nullptr;
    VXButton* facebook = nullptr;
    VXButton* twitter = nullptr;
    VXButton* everyplay = nullptr;
    GUIControl* star = nullptr;
    std::vector<VXGuiLabel*> labels;
};

#pragma once
#include "game/menus/ModalViewMessage.h"
#include "game/menus/SelectBox.h"

class VXGuiLabel;

// The paid continue's offer after a death: a countdown of seconds that a tap on the background halves,
// and a box to buy the continue with stars. The continue controller ends it.
class ModalMessage_continue2 : public ModalViewMessage {
public:
    ModalMessage_continue2();

    // May end the dialog's life: it returns at once after that.
    void update() override;
    void ButtonUpBg(GUIControl::EventData* data);
    void callback_select_click(SelectBox::TYPE type);
    bool hardware_back_button_click() override;
    void onDelete() override;

    int getSecondsLeft() const { return secondsLeft; }

private:
    void setup_construction();
    void setup_content();
    // A control of the layout, brought to the front of its parent.
    static GUIControl* layer(GUIControl* parent, const Vector2& size, const Vector2& pivot);
    GUIControl* picture(GUIControl* parent, const std::string& sprite, const Vector2& pivot);
    void showSeconds();

    bool buyChosen = false;
    bool videoChosen = false;
    int secondsLeft;
    // Tapped down to 0 while a purchase runs: the offer ends all the same.
    bool leaving = false;
    int frameCounter = 60;
    GUIControl* screenArea = nullptr;
    GUIControl* panelArea = nullptr;
    GUIControl* choiceArea = nullptr;
    GUIControl* titleArea = nullptr;
    GUIControl* countdownArea = nullptr;
    GUIControl* ribbonArea = nullptr;
    GUIControl* ribbonTextArea = nullptr;
    GUIControl* blur = nullptr;
    GUIControl* dot = nullptr;
    GUIControl* ribbon = nullptr;
    VXGuiLabel* titleLabel = nullptr;
    VXGuiLabel* countdownLabel = nullptr;
    GUIControl* fish = nullptr;
    SelectBox* videoBox = nullptr;
    SelectBox* buyBox = nullptr;
};

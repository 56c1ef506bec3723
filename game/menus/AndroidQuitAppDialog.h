#pragma once
#include "runtime/engine/Layer.h"

namespace eng {
class ItemMenu;
class Sprite;
} // namespace eng

// The leave-the-game box with its cancel and yes buttons over a full-screen catcher of taps, on the
// running scene's layer. The buttons only store the answer; its controller acts on it.
class AndroidQuitAppDialog : public eng::Layer {
public:
    enum ANSWER { NO_ANSWER = 0, CANCEL = 1, QUIT = 2 };

    explicit AndroidQuitAppDialog(bool flag);
    ~AndroidQuitAppDialog() override;

    int getAnswer() const { return answer; }
    bool getFlag() const { return flag; }

    void bgBut() {}
    void cancelBut() { answer = CANCEL; }
    void okBut() { answer = QUIT; }

private:
    void buildButtons(float boxWidth, float boxHeight);

    int answer = NO_ANSWER;
    eng::Sprite* box = nullptr;
    eng::ItemMenu* overlayMenu = nullptr;
    bool flag;
};

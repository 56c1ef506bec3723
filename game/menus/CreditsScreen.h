#pragma once
#include <vector>

#include "libs/GuiSystem2/GUIControl.h"

class VXGuiLabel;

// The credits roll: the lines rise endlessly, fading in at the bottom and out near the top. The control
// itself draws nothing; only its lines show, and it still takes the taps on its area.
class CreditsScreen : public GUIControl {
public:
    CreditsScreen();
    ~CreditsScreen() override;
    CreditsScreen(const CreditsScreen&) = delete;
    CreditsScreen& operator=(const CreditsScreen&) = delete;

    void Draw() override {}

    // Once, after the owner has placed and sized the roll.
    void CreateText();
    void VisibilityChanged(GUIControl* sender);
    void MoveLoop(GUIControl::UpdateData data);
    void MoveText(const Vector2& p);

    float getOffset() const { return offset; }
    float getTextHeight() const { return textHeight; }
    const std::vector<VXGuiLabel*>& getLines() const { return lines; }
    GUIControl* getTextContainer() { return textContainer; }

private:
    GUIControl* textContainer = nullptr;
    std::vector<VXGuiLabel*> lines;
    float offset = 0.f;
    float textHeight = 0.f;
};

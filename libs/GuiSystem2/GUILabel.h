#pragma once
#include <string>
#include <vector>

#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUIFont.h"

// A control showing text: laid out lazily with a font inside its own size, one quad per letter.
class GUILabel : public GUIControl {
public:
    explicit GUILabel(bool drawLetters);
    ~GUILabel() override;

    Property<GUILabel*, GUIFont*> Font{this};
    Property<GUILabel*, float> FontSize{this};
    Property<GUILabel*, std::string> Text{this};
    Property<GUILabel*, GUIFont::HAlignment> HAlign{this};
    Property<GUILabel*, GUIFont::VAlignment> VAlign{this};
    Property<GUILabel*, bool> Multiline{this};
    // Fired after every layout that produced letters.
    Event<bool> Created;

    void CreateText();
    // Lays the text out now if it changed since its last layout (drawing does so first).
    void LayOut();
    void Draw() override;
    Box CustomBoundingBox() override;

    const std::vector<GUIFont::Letter>& GetLetters() const { return letters; }
    const Box& GetTextBounds() const { return textBounds; }

private:
    void FontChanged(GUILabel* sender);
    void TextChanged(GUILabel* sender);
    void SizeChanged(GUIControl* sender);

    bool textDirty = false;
    std::vector<GUIFont::Letter> letters;
    Box textBounds;
    bool drawLetters;
};

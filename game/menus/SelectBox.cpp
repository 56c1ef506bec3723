/*
 * Builds one tappable box from a background sprite inside a button, with lines of text chosen by
 * the type and, for a purchase, a star icon. A click travels from the button through the callback
 * to clickEvent, which carries the type, so one listener can serve both kinds of box. The price is
 * read only during construction, so a box already on screen keeps the price it was built with.
 */
#include "game/menus/SelectBox.h"

#include "game/core/UtilityController.h"
#include "game/shop/ContinueController.h"
#include "libs/GuiSystem2/Delegate.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/MenuButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const GUIColour kBlack(0.f, 0.f, 0.f, 1.f);
const GUIColour kWhite(1.f, 1.f, 1.f, 1.f);
const Vector2 kTopBox(0.7f, 0.2f);
const Vector2 kBottomBox(0.7f, 0.4f);
const float kTopLine = 0.865f;
const float kBottomLine = 0.45f;

// A line of the box: text, colour, pivot and anchor, box as a fraction of the background, place on it.
struct Line {
    std::string text;
    GUIColour colour;
    Vector2 pivot;
    Vector2 box;
    Vector2 at;
};
} // namespace

SelectBox::SelectBox(const Vector2& size, TYPE type) : holder(new GUIControl()), button(nullptr), size(size), type(type) {
    holder->PassThrough = true;
    auto* background = new GUIControl();
    background->PassThrough = true;
    background->Size = size;
    background->Pivot = Vector2(0.5f, 0.5f);
    background->TextureBox = GUISkin::Skin()->Rect("GameOverContinue/bg");
    background->Position = Vector2(0, 0);
    button = new MenuButton(background);
    // The owner places the outer holder, and the button with its contents follows because it hangs
    // on it.
    button->getHolder()->Parent = holder;

    const std::string font = FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, false);
    const Vector2 centre(0.5f, 0.5f);
    std::vector<Line> lines;
    if (type == BUY) {
        const std::string price = UtilityController::I()->intToString(ContinueController::I()->getPrice(), true);
        // The pivots make the two halves grow away from each other: the first text ends at 40% of
        // the width and the price starts at 50%, so a longer price extends to the right without
        // touching the word.
        lines = {{"Cost", kBlack, Vector2(1, 0.5f), kTopBox, Vector2(0.40f, kTopLine)},
                 {price, kWhite, Vector2(0, 0.5f), kTopBox, Vector2(0.50f, kTopLine)},
                 {"BUY", kWhite, centre, kBottomBox, Vector2(0.5f, kBottomLine)}};
    } else {
        lines = {{"Watch video", kBlack, centre, kTopBox, Vector2(0.5f, kTopLine)},
                 {"FREE", kWhite, centre, kBottomBox, Vector2(0.5f, kBottomLine)}};
    }
    for (const Line& line : lines) {
        // Fractions become units of this box: at a size of 200 by 100, the top line gets 140 by
        // 20.
        const Vector2 box(line.box.x * size.x, line.box.y * size.y);
        auto* label = new VXGuiLabel(line.text, font, 1, line.pivot, line.pivot, box, &line.colour, false,
                                     LABEL_SCALE_GROUP::NO_SCALEGROUP);
        button->add_VXGuiLabel(label, line.at, background);
    }
    if (type == BUY) {
        GUISkin* skin = GUISkin::Skin();
        auto* star = new GUIControl();
        star->Pivot = Vector2(0.5f, 0.5f);
        star->PassThrough = true;
        star->TextureBox = skin->Rect("ingame signs/gui_star");
        star->Size = skin->SizeFromRect("ingame signs/gui_star");
        // The centre of the star lies 5% in from the right and top edges of the background.
        button->add_GUIControl(star, Vector2(0.95f, 0.95f), background);
        FitToScreenController::I()->ajustSizeFitParentHeight(star, background, 0.4f);
    }
    // Needs no matching removal, because the button is deleted together with this object.
    button->clicked += event_handler(this, &SelectBox::callback_button_click_shop);
}

// The button owns the background, the labels and the star.
SelectBox::~SelectBox() {
    delete button;
    delete holder;
}

void SelectBox::update() { button->update(); }

// The flag of the button is ignored; listeners only learn which choice was tapped.
void SelectBox::callback_button_click_shop(bool) { clickEvent(type); }

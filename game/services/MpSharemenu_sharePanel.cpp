/*
 * Assembles a panel of sprites, three buttons and text labels under one undrawn holder, and slides
 * the whole of it by moving that holder. The background is laid out first because its fitted size
 * becomes the holder's size, from which the label boxes and positions are computed. The panel
 * starts off screen with its buttons disabled; its owner drives it in through setProgress() and
 * switches the buttons with setButtonsEnabled().
 */
#include "game/services/MpSharemenu_sharePanel.h"

#include "game/core/Globals.h"
#include "game/platform/GameServiceManager.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
// Where the panel's centre stands once in: fractions of the screen.
const Vector2 kShownAt(0.5f, 0.2f);

// Size and texture come from the same skin entry, so the sprite keeps its proportions; x and y are
// fractions relative to the parent.
void placeSprite(GUIControl* c, const char* name, GUIControl* parent, float x, float y) {
    c->Parent = parent;
    c->Size = GUISkin::Skin()->SizeFromRect(name);
    c->TextureBox = GUISkin::Skin()->Rect(name);
    c->Pivot = Vector2(0.5f, 0.5f);
    FitToScreenController::I()->ajustPos(c, Vector2(x, y), parent);
}
} // namespace

MpSharemenu_sharePanel::MpSharemenu_sharePanel(GUIControl* parent) {
    holder = new GUIControl();
    holder->Parent = parent;
    holder->NoSelfDraw = true;
    background = new GUIControl();
    placeSprite(background, "share menu/share_menu_container", holder, 0.f, 0.f);
    FitToScreenController::I()->ajustSize(background, 1.f);
    // Has to precede the buttons and labels. The background was placed at 0, 0 for want of a
    // holder size and is centred only now.
    holder->Size = background->Size();
    background->Position = holder->Size() * Vector2(0.5f, 0.5f);
    holder->Pivot = Vector2(0.5f, 0.5f);

    facebook = button("score menu/btn_facebook", 0.2f);
    twitter = button("score menu/btn_twitter", 0.5f);
    everyplay = button("score menu/btn_everyplay", 0.8f);
    GameServiceManager services;
    label(services.getLocalizedString("TXT__SHARE_DIPLOMA_SHARE_PART1"), 0.5f, 0.9f, 0.9f);
    label(services.getLocalizedString("TXT__SHARE_DIPLOMA_SHARE_PART2"), 0.4f, 0.75f, 0.6f);
    label("100", 0.78f, 0.75f, 0.15f);
    star = new GUIControl();
    placeSprite(star, "share menu/share_star", holder, 0.9f, 0.75f);
    label(services.getLocalizedString("TXT__SHARE_DIPLOMA_REPLAY"), 0.5f, 0.12f, 0.9f);
    setButtonsEnabled(false);
    setProgress(0.f);
}

MpSharemenu_sharePanel::~MpSharemenu_sharePanel() {
    for (VXGuiLabel* l : labels) delete l;
    delete star;
    delete everyplay;
    delete twitter;
    delete facebook;
    delete background;
    delete holder;
}

VXButton* MpSharemenu_sharePanel::button(const char* name, float x) {
    auto* b = new VXButton();
    placeSprite(b, name, holder, x, 0.45f);
    FitToScreenController::I()->ajustSize(b, 1.f);
    return b;
}

// The box is a share of the panel: width 0.9 on a 400 wide panel gives 360. Labels go into the
// list, which the destructor empties.
void MpSharemenu_sharePanel::label(const std::string& text, float x, float y, float width) {
    const Vector2 box = holder->Size() * Vector2(width, 0.12f);
    auto* l = new VXGuiLabel(text, FontController::I()->getFont(FONT_TYPE::FONT_WITH_STROKE, true), 1,
                             Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), box, nullptr, false,
                             LABEL_SCALE_GROUP::NO_SCALEGROUP);
    l->getHolder()->Parent = holder;
    l->getHolder()->Position = holder->Size() * Vector2(x, y);
    labels.push_back(l);
}

void MpSharemenu_sharePanel::setProgress(float progress) {
    // From wholly beyond the left edge to its place.
    const float width = Globals::I()->getScreenWidth();
    // The pivot is the centre, so half a width left of zero hides the panel exactly. With a screen
    // 1000 wide and a panel 400 wide, x runs from -200 through 150 at half progress to 500.
    const float outside = -0.5f * holder->Size().x;
    const float x = outside + (kShownAt.x * width - outside) * progress;
    holder->Position = Vector2(x, kShownAt.y * Globals::I()->getScreenHeight());
}

void MpSharemenu_sharePanel::setButtonsEnabled(bool enabled) {
    facebook->Enabled = enabled;
    twitter->Enabled = enabled;
    everyplay->Enabled = enabled;
}

/*
 * Builds a small group of controls, a text label and an icon, under one pass-through holder. The
 * constructor picks the text, creates both children, parents them to the holder and lets
 * FitToScreenController place them; the destructor deletes all three.
 */
#include "game/menus/TutorialMenu.h"

#include "game/core/Globals.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const char* const kIcon = "goals menu/goal_reach_ingame";
const GUIColour kOrange(0.9f, 0.6f, 0.1f, 1.f);
const int kCentred = 1;
} // namespace

TutorialMenu::TutorialMenu(bool onlineRace) {
    FitToScreenController* fit = FitToScreenController::I();
    mHolder = new GUIControl();
    mHolder->PassThrough = true;
    // services is a member, so it is already constructed when this body runs, although it is
    // declared last.
    std::string text = services.getLocalizedString("TXT__MENU_TUTORIAL_PAUSE_INFO");
    if (onlineRace) text = services.getLocalizedString("TXT__MENU_TUTORIAL_PAUSE_INFO_MP_RACE");

    const Vector2 centre(0.5f, 0.5f);
    // The label's box is 80% of the screen's width and 15% of its height, for example 800 by 90 on
    // a 1000 by 600 screen.
    mText = new VXGuiLabel(text, FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true), kCentred, centre,
                           centre, Vector2(Globals::I()->getScreenSize()) * Vector2(0.8f, 0.15f), &kOrange, false,
                           LABEL_SCALE_GROUP::NO_SCALEGROUP);
    mText->getHolder()->Parent = mHolder;
    fit->ajustPos(mText->getHolder(), Vector2(0.5f, 0.515f), nullptr);

    mIcon = new GUIControl();
    mIcon->Parent = mHolder;
    // Size and texture box must come from the same skin entry, or the picture would be stretched.
    mIcon->Size = GUISkin::Skin()->SizeFromRect(kIcon);
    mIcon->Pivot = centre;
    mIcon->TextureBox = GUISkin::Skin()->Rect(kIcon);
    fit->ajustPos(mIcon, Vector2(0.5f, 0.66f), nullptr);
    fit->ajustSize(mIcon, 1.f);
}

// Deleting a control leaves its children, so each goes on its own.
TutorialMenu::~TutorialMenu() {
    delete mHolder;
    delete mText;
    delete mIcon;
}

/*
 * Builds and tears down the controls that tutorial prompts have in common. The constructor makes
 * the holder first, since pictures and the label are hung below it; derived constructors then add
 * their parts and place the holder, which moves them together. The base moves no state forward
 * itself: the derived update methods do that, and onDestroy releases the controls.
 */
#include "game/menus/EntityTutorialPrompt.h"

#include "game/core/Globals.h"
#include "game/core/SoundDef.h"
#include "game/menus/MenuViewController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const GUIColour kGold(0.95f, 0.85f, 0.f, 1.f);
const int kCentred = 1;

// By type, from the first prompt on; the tilt's cue is silent.
void (*const kCues[])(SoundDef*) = {
    [](SoundDef* s) { s->ntf_tutorial_swipe_to_jump_appeared(); },
    [](SoundDef* s) { s->ntf_tutorial_swipe_to_dive_appeared(); },
    [](SoundDef* s) { s->ntf_tutorial_swipe_arrow_jump(); },
    [](SoundDef* s) { s->ntf_tutorial_swipe_arrow_dive(); },
    [](SoundDef* s) { s->ntf_tutorial_tilt(); },
    [](SoundDef* s) { s->ntf_tutorial_you_are_ready(); },
    [](SoundDef* s) { s->ntf_tutorial_you_are_ready(); },
    [](SoundDef* s) { s->ntf_tutorial_you_are_ready(); }};
} // namespace

EntityTutorialPrompt::EntityTutorialPrompt(ENTITY_TYPES::types type) {
    mHolder = new GUIControl();
    mHolder->Parent = MenuViewController::I()->getGuiRoot();
    // The type indexes the table directly, so it must be one of the eight that start at
    // ET_TUTORIAL_SWIPE_TO_JUMP, and the table must keep the order of the enum.
    kCues[type - ENTITY_TYPES::ET_TUTORIAL_SWIPE_TO_JUMP](SoundDef::I());
}

GUIControl* EntityTutorialPrompt::addPicture(const std::string& sprite, const Vector2& at, bool sized) {
    return addPicture(sprite, at, sized, Vector2(1.f, 1.f));
}

GUIControl* EntityTutorialPrompt::addPicture(const std::string& sprite, const Vector2& at, bool sized,
                                             const Vector2& scale) {
    auto* c = new GUIControl();
    c->Parent = mHolder;
    c->Size = GUISkin::Skin()->SizeFromRect(sprite);
    c->Pivot = Vector2(0.5f, 0.5f);
    c->TextureBox = GUISkin::Skin()->Rect(sprite);
    // A negative y scale turns the picture upside down, which is how one arrow sprite serves both
    // jump and dive.
    c->Transform = Matrix3x3::CreateScale(scale.x, scale.y);
    FitToScreenController::I()->ajustPos(c, at, nullptr);
    if (sized) FitToScreenController::I()->ajustSize(c, 1.f);
    // The list is what onDestroy deletes from; a picture left out of it would outlive the prompt.
    mPictures.push_back(c);
    return c;
}

// Meant for one call per prompt: mText holds a single label, and onDestroy deletes just that one.
void EntityTutorialPrompt::addLabel(const std::string& key, const Vector2& box, const Vector2& at) {
    const Vector2 centre(0.5f, 0.5f);
    // The box is scaled by the screen, so (0.9, 0.04) on a 640 x 960 screen gives 576 x 38.4.
    mText = new VXGuiLabel(services.getLocalizedString(key),
                           FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true), kCentred, centre,
                           centre, Vector2(Globals::I()->getScreenSize()) * box, &kGold, false,
                           LABEL_SCALE_GROUP::NO_SCALEGROUP);
    mText->getHolder()->Parent = mHolder;
    FitToScreenController::I()->ajustPos(mText->getHolder(), at, nullptr);
}

void EntityTutorialPrompt::placeHolder(const Vector2& at) {
    FitToScreenController::I()->ajustPos(mHolder, at, nullptr);
}

// Deleting a control leaves its children, so each goes on its own.
void EntityTutorialPrompt::onDestroy() {
    // A prompt without a label, such as the arrow, has null here, and deleting null does nothing.
    // Clearing the pointers and the list makes a repeated call harmless.
    delete mText;
    mText = nullptr;
    for (GUIControl* c : mPictures) delete c;
    mPictures.clear();
    delete mHolder;
    mHolder = nullptr;
}

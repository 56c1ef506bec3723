/*
 * Builds one trophy cell: a root control at the given position, the frame centred in it and, for
 * an unlocked day, the trophy added after the frame. The unlocked flag is read once, during
 * construction, so a cell that already exists does not follow a later unlock.
 */
#include "game/xmas/AchievementBox.h"

#include "game/menus/SkinControl.h"
#include "game/xmas/XmasAchievementController.h"
#include "libs/GuiSystem2/GUIControl.h"

namespace {
const Vector2 kCentre(0.5f, 0.5f);
} // namespace

AchievementBox::AchievementBox(GUIControl* parent, const Vector2& position, XMAS_DAY::type day)
    : root(new GUIControl()) {
    root->PassThrough = true;
    root->Parent = parent;
    root->Position = position;
    container = createSkinControl("xmas/menu1/trophy_container", root, kCentre, true);
    container->PassThrough = true;
    XmasAchievementController* achievements = XmasAchievementController::I();
    // Leaving here keeps icon null, which the destructor's delete accepts.
    if (!achievements->isAchievementUnlocked(day)) return;
    // Fitted like its frame, so that it fills the frame on every screen.
    icon = createSkinControl(achievements->getAchievementGfx(day), root, kCentre, true);
    icon->PassThrough = true;
}

AchievementBox::~AchievementBox() {
    // The children are deleted before the root they were created in.
    delete icon;
    delete container;
    delete root;
}

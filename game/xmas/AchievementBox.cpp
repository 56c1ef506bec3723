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
    if (!achievements->isAchievementUnlocked(day)) return;
    // The trophy keeps its sprite's own size inside the fitted frame.
    icon = createSkinControl(achievements->getAchievementGfx(day), root, kCentre, false);
    icon->PassThrough = true;
}

AchievementBox::~AchievementBox() {
    delete icon;
    delete container;
    delete root;
}

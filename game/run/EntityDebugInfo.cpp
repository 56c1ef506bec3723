/*
 * Puts one centred line of text on the screen and counts its updates; done turns true at the
 * limit, and onDestroy then gives the label back.
 */
#include "game/run/EntityDebugInfo.h"

#include "game/core/Globals.h"
#include "game/menus/MenuViewController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
// Counted in updates, not in time: at 60 updates a second, 120 last two seconds.
const int kShownUpdates = 120;
} // namespace

EntityDebugInfo::EntityDebugInfo(const std::string& text) {
    const Vector2 screen(Globals::I()->getScreenSize());
    label = new VXGuiLabel(text, FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true), 1,
                           Vector2(0.5f), Vector2(0.5f), screen * Vector2(0.9f, 0.03f), nullptr, false,
                           LABEL_SCALE_GROUP::NO_SCALEGROUP);
    label->getHolder()->Parent = MenuViewController::I()->getGuiRoot();
    FitToScreenController::I()->ajustPos(label->getHolder(), Vector2(0.5f, 0.9f), nullptr);
}

bool EntityDebugInfo::done() { return updates >= kShownUpdates; }

void EntityDebugInfo::onDestroy() {
    // The class has no destructor of its own, so without this call the label would outlive the
    // entity.
    delete label;
    label = nullptr;
}

/*
 * Polls the wallet on each update, rewrites the number only when the total differs from the one
 * shown, and scales the label by a spring that gets its velocity kick at that same moment.
 */
#include "game/menus/MoneyStatsPanel.h"

#include "game/core/UtilityController.h"
#include "game/shop/IngameValutaController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/SpringAnimator.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const float kKick = 0.2f;
}

MoneyStatsPanel::MoneyStatsPanel(GUIControl* parent, const Vector2& sizeFraction)
    : holder(new GUIControl()), label(nullptr), spring(new SpringAnimator(1.f, 1.f, 0.05f, 0.1f)) {
    holder->PassThrough = true;
    const GUIColour white(1.f, 1.f, 1.f, 1.f);
    // The box is worked out once, so a later resize of the parent is not followed. A 400 by 100
    // parent with the fraction (0.5, 0.2) gives a box of 200 by 20.
    label = new VXGuiLabel("", FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true), 0,
                           Vector2(0.f, 0.5f), Vector2(0.f, 0.5f), parent->Size.Get() * sizeFraction, &white, false,
                           LABEL_SCALE_GROUP::NO_SCALEGROUP);
    label->getHolder()->Parent = holder;
}

MoneyStatsPanel::~MoneyStatsPanel() {
    delete label;
    delete holder;
    delete spring;
}

void MoneyStatsPanel::update() {
    const int total = IngameValutaController::I()->getTotal();
    // When the total goes from 120 to 150, one update sets the text and kicks the spring; the
    // following ones find equal totals and only step the spring.
    if (total != shownTotal) {
        shownTotal = total;
        label->setText(UtilityController::I()->intToString(total, true));
        spring->setSpringVel(kKick);
    }
    const float v = spring->update();
    label->getHolder()->Transform = Matrix3x3::CreateScale(v, v);
}

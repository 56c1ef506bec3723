/*
 * Shows a number on a badge that is built only when first needed. A new number is stored with a
 * pending flag; the next update creates the sprite, label and spring if they are missing, applies
 * the number and kicks the spring. Every later update scales the badge by the spring's current
 * value, so update has to keep being called for the motion to run.
 */
#include "game/xmas/NumIndicator.h"

#include "game/core/UtilityController.h"
#include "game/xmas/XmasLayout.h"
#include "libs/GuiSystem2/Matrix3x3.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const char* const kZero = "xmas/menu2/counter_zero";
const char* const kContainer = "xmas/menu2/counter_container";
const float kKick = 0.1f;
} // namespace

NumIndicator::NumIndicator() : holder(new GUIControl()) { holder->PassThrough = true; }

NumIndicator::~NumIndicator() {
    cleanup();
    delete holder;
}

void NumIndicator::needRefresh(int n) {
    // The number is not compared with the old one, so setting the same value again also makes the
    // badge spring.
    value = n;
    refreshPending = true;
}

void NumIndicator::update() {
    if (refreshPending) {
        refresh();
        refreshPending = false;
    }
    // The badge and the spring are created together, so this test also covers the spring used
    // below.
    if (!badge) return;
    const float v = spring->update();
    badge->Transform = Matrix3x3::CreateScale(v, v);
    badge->MakeVisualizeDirty();
}

void NumIndicator::refresh() {
    makeSureExist();
    // The badge outlives changes of number, so its picture is chosen again here: 3 shows the
    // container, 0 or less the zero picture.
    XmasLayout::setSprite(badge, value > 0 ? kContainer : kZero);
    label->setText(UtilityController::I()->intToString(value, true));
    spring->setSpringVel(kKick);
}

void NumIndicator::makeSureExist() {
    if (created) return;
    created = true;
    badge = XmasLayout::sprite(holder, value < 1 ? kZero : kContainer, Vector2(0.5f), Vector2(0.f), holder);
    label = XmasLayout::label("title", 1, Vector2(0.5f), Vector2(1.f, 0.6f) * badge->Size(),
                              GUIColour(1.f, 1.f, 1.f, 1.f), LABEL_SCALE_GROUP::NO_SCALEGROUP, badge,
                              Vector2(0.5f));
    spring = std::make_unique<SpringAnimator>(1.f, 1.f, 0.05f, 0.1f);
}

void NumIndicator::cleanup() {
    // The label was created on the badge and goes first; resetting created lets makeSureExist
    // build the set anew.
    delete label;
    delete badge;
    label = nullptr;
    badge = nullptr;
    spring.reset();
    created = false;
}

/*
 * Shows how many shop items the current total can pay for, on a badge that is built when the count
 * rises above zero and destroyed when it falls back. A change of the wallet only sets a flag; the
 * next update recounts, then applies the spring's value as the badge's scale.
 */
#include "game/menus/AffordIndicator.h"

#include "game/core/UtilityController.h"
#include "game/menus/StartScreenSprites.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/Shop.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/SpringAnimator.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const char* const kContainer = "score menu/counter_container";
// Half the star panel's swell.
const float kKick = 0.1f;
} // namespace

// The holder lives as long as the indicator, so the owner's placing of it outlasts badges that
// come and go.
AffordIndicator::AffordIndicator() : holder(new GUIControl()) { holder->PassThrough = true; }

AffordIndicator::~AffordIndicator() {
    cleanup();
    delete holder;
}

void AffordIndicator::update() {
    if (refreshWanted) {
        refresh();
        refreshWanted = false;
    }
    // Tested after the refresh, which may just have built or removed the badge.
    if (!badgeShown) return;
    const float v = spring->update();
    container->Transform = Matrix3x3::CreateScale(v, v);
}

void AffordIndicator::refresh() {
    const int n = Shop::I()->getNumShopItemsAffortable(IngameValutaController::I()->getTotal());
    if (n <= 0) {
        cleanup();
        return;
    }
    makeSureExist();
    label->setText(UtilityController::I()->intToString(n, true));
    label->getHolder()->MakeVisualizeDirty();
    // Every recount that leaves a badge kicks the spring, even when the number is unchanged.
    spring->setSpringVel(kKick);
}

void AffordIndicator::makeSureExist() {
    // An existing badge is kept, so a new count changes its text without restarting the spring.
    if (badgeShown) return;
    container = new GUIControl();
    container->Parent = holder;
    StartScreenSprites::setSprite(container, kContainer);
    container->Pivot = Vector2(0.5f, 0.5f);
    // The container is fitted before the label is made, because the label's box is half the
    // container's size.
    FitToScreenController::I()->ajustSize(container, 1.f);
    const GUIColour white(1.f, 1.f, 1.f, 1.f);
    label = new VXGuiLabel("0", FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true), 1,
                           Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), container->Size.Get() * Vector2(0.5f), &white,
                           false, LABEL_SCALE_GROUP::NO_SCALEGROUP);
    label->getHolder()->Parent = container;
    FitToScreenController::I()->ajustPos(label->getHolder(), Vector2(0.5f, 0.5f), container);
    spring = new SpringAnimator(1.f, 1.f, 0.05f, 0.1f);
    badgeShown = true;
}

void AffordIndicator::cleanup() {
    // Lets refresh and the destructor call this with no badge up.
    if (!badgeShown) return;
    delete label;
    delete container;
    delete spring;
    label = nullptr;
    container = nullptr;
    spring = nullptr;
    badgeShown = false;
}

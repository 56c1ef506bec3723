#include "game/level/TovikEyesView.h"

#include <algorithm>
#include <cmath>

#include "game/core/UtilityController.h"
#include "game/level/AnimationController.h"
#include "game/level/TextureSheet_tovik.h"
#include "runtime/engine/Loop.h"
#include "runtime/engine/PlayFrames.h"
#include "runtime/engine/Sprite.h"

namespace {
// Frame 8 is the body-sized base under the eye frames.
const int kEyeBaseFrame = 8;
} // namespace

TovikEyesView::TovikEyesView(eng::Sprite* parent, EYE_TYPES::TYPE t)
    : sprite(TextureSheet_tovik::I()->createSpriteDontAddToSheet(kEyeBaseFrame)) {
    // Without a loaded sheet there is nothing to show.
    if (!sprite) return;
    sprite->retain();
    sprite->setAnchorPoint(eng::Point(0, 0));
    if (t >= EYE_TYPES::EYES_BOOST && t <= EYE_TYPES::EYES_SLIDE_BANKS)
        runAnimation(static_cast<ANIMATIONS::ANITYPE>(ANIMATIONS::ANI_EYES_BOOST + t));
    else
        UtilityController::I()->writeWarning("TovikEyesView::", "TovikEyesView", "TYPE NOT RECOGNIZED");
    if (parent) parent->addChild(sprite);
}

TovikEyesView::~TovikEyesView() {
    if (!sprite) return;
    sprite->removeFromParentAndCleanup(true);
    sprite->release();
}

void TovikEyesView::runAnimation(ANIMATIONS::ANITYPE n) {
    if (!sprite) return;
    sprite->stopActions();
    eng::PlayFrames* animate = eng::PlayFrames::create(AnimationController::I()->getAnimation(n));
    if (animate) sprite->startAction(eng::Loop::create(animate));
}

void TovikEyesView::setOpacity(float o) {
    if (!sprite) return;
    // Converting a value outside the byte's range is undefined: clamp it, and take NaN as transparent.
    const float clamped = std::isnan(o) ? 0.f : std::min(std::max(o, 0.f), 255.f);
    sprite->setOpacity(static_cast<unsigned char>(clamped));
}

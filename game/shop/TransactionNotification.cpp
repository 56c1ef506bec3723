/*
 * Runs the banner as a small state machine that update advances: start the slide in, count the
 * hold, start the slide out, count until done. The hold and the exit are measured in update calls
 * while the slides are given in seconds, so a different update rate shifts one against the other.
 */
#include "game/shop/TransactionNotification.h"

#include "game/core/Globals.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "runtime/engine/Glide.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/SmoothEnds.h"
#include "runtime/engine/Sprite.h"

namespace {
constexpr int kShownUpdates = 102;
constexpr int kLeavingUpdates = 100;
constexpr float kSlideSeconds = 0.5f;
constexpr int kZ = 12;
} // namespace

TransactionNotification::TransactionNotification(int failed) {
    const eng::Size screen = Globals::I()->getScreenSize();
    // On a screen 1000 high the banner moves between y -300 and y 200, with x fixed at the middle.
    startPoint = eng::Point(0.5f * screen.width, -0.3f * screen.height);
    shownPoint = eng::Point(0.5f * screen.width, 0.2f * screen.height);
    // A missing image has been warned about; the banner then only counts its time.
    node = eng::Sprite::create(failed ? "shop_buy_failed.png" : "shop_buy_notify.png");
    if (!node) return;
    if (eng::Layer* layer = Globals::I()->getActiveLayer()) layer->addChild(node, kZ);
    FitToScreenController::I()->ajustNode(node, 0.5f, 0.15f, 1.f);
    // The banner's own reference, given back by the release in onDestroy.
    node->retain();
}

void TransactionNotification::slide(const eng::Point& from, const eng::Point& to) {
    if (!node) return;
    node->setPosition(from);
    node->startAction(eng::SmoothEnds::create(eng::Glide::create(kSlideSeconds, to - from), 1.f));
}

void TransactionNotification::update() {
    switch (phase) {
    case 0:
        slide(startPoint, shownPoint);
        phase = 1;
        break;
    case 1:
        if (++counter >= kShownUpdates) {
            // The counter is shared with the exit phase: left at 102 it would already exceed that
            // phase's 100, and the banner would be done on its first update there.
            counter = 0;
            phase = 2;
        }
        break;
    case 2:
        slide(shownPoint, startPoint);
        phase = 3;
        break;
    default:
        if (++counter >= kLeavingUpdates) isDone = true;
        break;
    }
}

void TransactionNotification::onDestroy() {
    if (!node) return;
    node->stopActions();
    node->removeFromParent();
    node->release();
    // Makes a second onDestroy, or a later slide, do nothing.
    node = nullptr;
}

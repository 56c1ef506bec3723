/*
 * Eases a page turn over 15 updates: one announces the curl, 13 move the strip along a cosine and
 * one finishes. A request is taken up in IDLE alone, and update() must then be called until the
 * state is IDLE again. Each turning update hands a position to MenuLogicController.
 */
#include "game/menus/AutomaticPageSwipe.h"

#include <cmath>

#include "game/menus/MenuLogicController.h"
#include "libs/GuiSystem2/MathHelper.h"

namespace {
const float kPhaseStep = 0.25f;

enum { IDLE = 0, BEGIN = 1, TURNING = 2, FINISH = 3 };
} // namespace

AutomaticPageSwipe::AutomaticPageSwipe() : state(IDLE), phase(MathHelper::Pi), from(0.f), to(0.f) {}

void AutomaticPageSwipe::request(float target) {
    if (state != IDLE) return;
    phase = MathHelper::Pi;
    from = 0.f;
    to = target;
    state = BEGIN;
}

void AutomaticPageSwipe::update() {
    MenuLogicController* logic = MenuLogicController::I();
    if (state == BEGIN) {
        state = TURNING;
        logic->ntf_curl_begin_automatic();
    } else if (state == TURNING) {
        phase += kPhaseStep;
        // From pi, 13 steps of 0.25 pass 2 pi; the clamp makes the last cosine exactly 1, so the
        // strip lands on the target.
        if (phase > 2.f * MathHelper::Pi) {
            phase = 2.f * MathHelper::Pi;
            state = FINISH;
        }
        logic->curl_automatic(from + (to - from) * (std::cos(phase) + 1.f) / 2.f);
    } else if (state == FINISH) {
        if (logic->isCurlEnabled()) {
            logic->ntf_curl_done();
        } else {
            // The curl is enabled just for the done call, then the disabled state is restored.
            logic->enableCurl();
            logic->ntf_curl_done();
            logic->disableCurl();
        }
        state = IDLE;
    }
}

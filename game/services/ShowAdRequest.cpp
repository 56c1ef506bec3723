/*
 * Looks for an ad among a list of services and asks the first ready one to show it. show() tries
 * at once; when no service is ready, or a failure is announced, a cooldown is armed that update()
 * counts down before the next try. Each failure also moves the starting point one service further.
 */
#include "game/services/ShowAdRequest.h"

#include <algorithm>

#include "game/core/GlobalEventController.h"
#include "game/core/UtilityController.h"
#include "game/services/AdsSdkImplInterface.h"
#include "libs/GuiSystem2/Delegate.h"

namespace {
constexpr int kRetryCooldown = 300;
}

ShowAdRequest::ShowAdRequest() {
    GlobalEventController::I()->adFailedToShowEvent += event_handler(this, &ShowAdRequest::adFailedToShow);
}

ShowAdRequest::~ShowAdRequest() {
    if (GlobalEventController* events = GlobalEventController::existing())
        events->adFailedToShowEvent -= event_handler(this, &ShowAdRequest::adFailedToShow);
    // The last service tried is asked to stop even if it was never ready, since tryShow() records
    // it before checking.
    if (currentService != AD_SERVICE::NONE) AdsSdkImplInterface::I()->request_stop_showing(currentService);
}

void ShowAdRequest::addPriority(AD_SERVICE::type service) {
    if (std::find(services.begin(), services.end(), service) == services.end()) services.push_back(service);
}

void ShowAdRequest::show(AD_CAMPAIGN::type shown) {
    if (services.empty()) {
        UtilityController::I()->writeWarning("ShowAdRequest::show", "", "no services");
        return;
    }
    campaign = shown;
    tryShow();
}

void ShowAdRequest::update() {
    if (cooldown < 0) return;
    --cooldown;
    // A cooldown of 300 reaches -1, and so retries, on the 301st update.
    if (cooldown < 0) tryShow();
}

void ShowAdRequest::tryShow() {
    // A failure notice may arm a retry of a request that has no service to rotate through.
    if (services.empty()) return;
    const int n = static_cast<int>(services.size());
    for (int i = 0; i < n; ++i) {
        // With three services and four failures the order is 1, 2, 0: each is still asked once.
        currentService = services[static_cast<size_t>((failures + i) % n)];
        if (AdsSdkImplInterface::I()->isReadyToShow(currentService, campaign)) {
            AdsSdkImplInterface::I()->request_show(currentService, campaign);
            return;
        }
    }
    cooldown = kRetryCooldown;
}

void ShowAdRequest::adFailedToShow(bool) {
    ++failures;
    cooldown = kRetryCooldown;
}

/*
 * Routes readiness questions and show requests by service number. Chartboost is the one service
 * that reaches an adapter, and its answer comes back unchanged. Two others are known to have no
 * SDK and are passed over quietly, while the remaining values leave a warning. No state is kept
 * between calls, so a caller may ask for a show without having asked for readiness first.
 */
#include "game/services/AdsSdkImplInterface.h"

#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "game/services/ChartboostControllerAndroid.h"

namespace {
void adsLine(const char* text) { AndroidUtility::I()->debugLog(text, 1); }

// Separates services that are expected to do nothing from values that deserve a warning: APPLIFIER
// stays silent, while VUNGLE, ADCOLONY and NONE are reported.
bool hasNoSdk(AD_SERVICE::type service) { return service == AD_SERVICE::APPLIFIER || service == AD_SERVICE::ADDAPPTR; }

void notRecognized(const char* operation) {
    UtilityController::I()->writeWarning(operation, "type was not recognized", "");
}
} // namespace

bool AdsSdkImplInterface::isReadyToShow(AD_SERVICE::type service, AD_CAMPAIGN::type campaign) {
    adsLine("AdsSdkImplInterface::isReadyToShow");
    if (service == AD_SERVICE::CHARTBOOST) {
        adsLine("AdsSdkImplInterface::isReadyToShow Chartboost");
        return ChartboostControllerAndroid::I()->is_ad_cashed(campaign);
    }
    if (!hasNoSdk(service)) notRecognized("AdsSdkImplInterface::isReadyToShow");
    // Both the silent services and the unrecognized ones count as not ready, so a caller can move
    // on to another service.
    return false;
}

void AdsSdkImplInterface::request_show(AD_SERVICE::type service, AD_CAMPAIGN::type campaign) {
    adsLine("AdsSdkImplInterface::request_show");
    if (service == AD_SERVICE::CHARTBOOST) {
        adsLine("AdsSdkImplInterface::request_show chartboost");
        ChartboostControllerAndroid::I()->request_show(campaign);
        return;
    }
    if (!hasNoSdk(service)) notRecognized("AdsSdkImplInterface::request_show");
}

void AdsSdkImplInterface::request_stop_showing(AD_SERVICE::type service) {
    // Stopping does nothing for Chartboost either; the test only decides whether to warn.
    if (service != AD_SERVICE::CHARTBOOST && !hasNoSdk(service)) notRecognized("AdsSdkImplInterface::request_stop_showing");
}

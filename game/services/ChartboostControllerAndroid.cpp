/*
 * Passes campaign questions and show requests straight to the Java bridge, and turns Java's report
 * of a shown game-over ad into a global event. Nothing is remembered here between a request and
 * its report.
 */
#include "game/services/ChartboostControllerAndroid.h"

#include "game/core/GlobalEventController.h"
#include "game/platform/AndroidCommunication.h"

bool ChartboostControllerAndroid::is_ad_cashed(int campaign) {
    return AndroidCommunication::I()->request_charboost_is_campaign_cashed(campaign);
}

void ChartboostControllerAndroid::request_show(int campaign) {
    AndroidCommunication::I()->request_charboost_show_campaign(campaign);
}

void ChartboostControllerAndroid::ntf_showSuccess_gameOverAd() {
    GlobalEventController::I()->ntf_adService_begin_show_gameover_ad();
}

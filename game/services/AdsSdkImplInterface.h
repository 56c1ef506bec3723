#pragma once
#include "game/core/Singleton.h"
#include "game/services/AdTypes.h"

// Hands readiness questions and show requests to the SDK of each ad service. Only one network is
// wired on this platform; the others have nothing to show.
class AdsSdkImplInterface : public Singleton<AdsSdkImplInterface> {
public:
    bool isReadyToShow(AD_SERVICE::type service, AD_CAMPAIGN::type campaign);
    void request_show(AD_SERVICE::type service, AD_CAMPAIGN::type campaign);
    void request_stop_showing(AD_SERVICE::type service);
};

#pragma once
#include "game/services/AdsSdkImplInterface.h"
#include "game/services/ChartboostControllerAndroid.h"
#include "game/services/FacebookController.h"
#include "game/shop/SeasonthemesShopItemSelectedController.h"
#include "game/shop/ToviktypeShopItemSelectedController.h"
#include "game/shop/WallPaper.h"

// Deletes what the shop page and the get-stars page bring up beyond the wallet and the utilities.
inline void deleteShopPageSingletons() {
    delete SeasonthemesShopItemSelectedController::existing();
    delete ToviktypeShopItemSelectedController::existing();
    delete WallPaper::existing();
    delete FacebookController::existing();
    delete AdsSdkImplInterface::existing();
    delete ChartboostControllerAndroid::existing();
}

/*
 * Gives menu tests a running game whose menu logic is a probe with a settable state, and
 * afterwards deletes the singletons the menus may have created. It also counts logged warnings and
 * saves a drawn frame as a picture.
 */
#include "tests/game/menus/MenuFixture.h"

#include <sys/stat.h>

#include "tests/game/menus/MenuLogicNeighbours.h"

#include "game/core/CleanupHelpController.h"
#include "game/core/SceneController.h"
#include "game/level/UnloadLoadTextureSheetController.h"
#include "game/menus/AndroidQuitAppDialogController.h"
#include "game/menus/MenuAnimationController.h"
#include "game/menus/MenuController_startScreen.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/services/FlurryController.h"
#include "game/shop/IngameValutaController.h"
#include "tests/support/ShopPageSingletons.h"
#include "tests/support/UtilitySelection.h"

void MenuFixture::SetUp() {
    RunFixture::SetUp();
    // An instance left by the base setup has to go before the probe takes its place.
    delete MenuLogicController::existing();
    menuState = new MenuStateProbe();
}

void MenuFixture::TearDown() {
    delete AndroidQuitAppDialogController::existing();
    delete ModalViewMessageController::existing();
    delete MenuAnimationController::existing();
    delete MenuController_startScreen::existing();
    deleteUtilitySelection();
    deleteShopPageSingletons();
    delete UnloadLoadTextureSheetController::existing();
    delete FlurryController::existing();
    // A test that replaces the probe must store the new one here, and one that deletes it must
    // store null, or it would be deleted twice.
    delete menuState;
    deleteMenuLogicNeighbours();
    delete SceneController::existing();
    RunFixture::TearDown();
    delete CleanupHelpController::existing();
}

int MenuFixture::warnings(const std::string& className, const std::string& function,
                          const std::string& message) const {
    int n = 0;
    // The three parts must follow each other without a gap, and a line counts once however often
    // it matches.
    for (const std::string& line : log.texts())
        if (line.find(className + function + message) != std::string::npos) ++n;
    return n;
}

eng::Image MenuFixture::shoot(const std::string& name) {
    runFrames(1);
    const std::string dir = std::string(TOVIK_ASSETS_DIR) + "/../screens";
    // The result is not looked at, since the call also fails when the folder already exists.
    mkdir(dir.c_str(), 0755);
    EXPECT_TRUE(gl.saveFrame(dir + "/" + name + ".png"));
    return gl.readFrame();
}

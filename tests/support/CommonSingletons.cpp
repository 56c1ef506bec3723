/*
 * Tears down a fixed set of game singletons by matching the recorded type of each live instance
 * against a list. The live instances come from LiveSingletons, which appends each one as it is
 * reported, so a walk from the back meets the newest first. Each pass of the deletion searches
 * that registry anew, picks one listed instance and calls the destroy function kept with it.
 * Instances of other types are stepped over and stay alive. The registry knows just what was
 * reported once LiveSingletons::watch() had been called, so that call has to come before the
 * singletons are built.
 */
#include "tests/support/CommonSingletons.h"

#include <algorithm>
#include <typeindex>
#include <vector>

#include "game/core/AndroidSoundFix.h"
#include "game/core/Cleanup.h"
#include "game/core/CleanupHelpController.h"
#include "game/core/ControllerController.h"
#include "game/core/DebugMemoryController.h"
#include "game/core/GameSettings.h"
#include "game/core/GlobalEventController.h"
#include "game/core/Globals.h"
#include "game/core/Hack.h"
#include "game/core/LittleHelper.h"
#include "tests/support/LiveSingletons.h"
#include "game/core/PelinoraTalk.h"
#include "game/core/SceneController.h"
#include "game/core/SessionController.h"
#include "game/core/SlowDevicePerformanceCtrl.h"
#include "game/core/SoundController.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/AnimationGenerator_obstacles.h"
#include "game/level/AnimationGenerator_pelinora.h"
#include "game/level/AnimationGenerator_tovik.h"
#include "game/level/Fire.h"
#include "game/level/LoadCheckpointController.h"
#include "game/level/ObstacleController.h"
#include "game/level/ObstaclesWarnings.h"
#include "game/level/OnlyOneInstanceController.h"
#include "game/level/OrangeStarController.h"
#include "game/level/ParticleController2.h"
#include "game/level/PreloadedTileMapsController.h"
#include "game/level/SeasonAndTovikLoadUnloadController.h"
#include "game/level/SeasonController.h"
#include "game/level/SeasonParticlesController.h"
#include "game/level/SpriteEffectController.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/level/TextureSheet_pelinora.h"
#include "game/level/TextureSheet_tovik.h"
#include "game/level/TileMapBookKeeping.h"
#include "game/level/TileMapController.h"
#include "game/level/TileMapTest.h"
#include "game/level/TovikTypeController.h"
#include "game/level/UnloadLoadTextureSheetController.h"
#include "game/menus/AndroidQuitAppDialogController.h"
#include "game/menus/AutomaticPageSwipe.h"
#include "game/menus/Credits.h"
#include "game/menus/MenuAnimationController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/TopMenuArrowsController.h"
#include "game/menus/TutorialController.h"
#include "game/menus/TutorialMapController.h"
#include "game/missions/CheckpointController.h"
#include "game/missions/CheckpointMissionContainerDef.h"
#include "game/missions/InfoCollector.h"
#include "game/missions/MenuMissionController.h"
#include "game/missions/MissionContainerController.h"
#include "game/missions/MissionContainerDef.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionEventController.h"
#include "game/missions/MissionPanelCreator.h"
#include "game/missions/PostActiveMenuEvaluation.h"
#include "game/missions/Stats.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidLocalization.h"
#include "game/platform/AndroidUtility.h"
#include "game/platform/ServerInfo.h"
#include "game/run/Accelerometer.h"
#include "game/run/BoostController.h"
#include "game/run/CameraZoomController.h"
#include "game/run/ComboController.h"
#include "game/run/ComboPoints.h"
#include "game/run/EntityController.h"
#include "game/run/Miles.h"
#include "game/run/PointsController.h"
#include "game/run/PowerupController.h"
#include "game/run/PowerupSpawnController.h"
#include "game/run/SlideBanksController.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/Stars.h"
#include "game/run/StarsPanel.h"
#include "game/run/TovikOverlayController.h"
#include "game/run/World.h"
#include "game/services/AdController.h"
#include "game/services/AdsSdkImplInterface.h"
#include "game/services/ChartboostControllerAndroid.h"
#include "game/services/FacebookController.h"
#include "game/services/FlurryController.h"
#include "game/services/GameCenterInfoController.h"
#include "game/services/ShareDiplomaController.h"
#include "game/shop/ContinueController.h"
#include "game/shop/GiftController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/Inventory.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopDef.h"
#include "game/shop/StoreManager.h"
#include "game/shop/UtilityShopItemSelectedController2.h"
#include "game/xmas/XmasAchievementController.h"
#include "game/xmas/XmasBoosterController.h"
#include "game/xmas/XmasCheckpointController.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasDef.h"
#include "game/xmas/XmasMenuLogicController.h"
#include "game/xmas/XmasMenuViewController.h"
#include "game/xmas/XmasMissionController.h"
#include "game/xmas/XmasStateController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/VXGuiLabelAjustmentCtrl.h"

namespace {

// What the game brings up along the way in nearly every test: the platform, the GUI hooks, the menus, the run,
// the river, the missions, the shop and the advent mode.
const std::vector<std::type_index>& listed() {
    // Built on the first call and shared by the later ones. The order here has no bearing on the
    // order of deletion, which follows the registry, so a new type may go anywhere in the list.
    // Its header has to be included above, as typeid needs the complete class. Matching is by
    // exact type: a type_index knows nothing of inheritance, so the entry of a base class does not
    // cover an instance recorded under a derived type.
    static const std::vector<std::type_index> types = {
        typeid(Accelerometer),
        typeid(AdController),
        typeid(AdsSdkImplInterface),
        typeid(AndroidCommunication),
        typeid(AndroidLocalization),
        typeid(AndroidQuitAppDialogController),
        typeid(AndroidSoundFix),
        typeid(AndroidUtility),
        typeid(AnimationGenerator_obstacles),
        typeid(AnimationGenerator_pelinora),
        typeid(AnimationGenerator_tovik),
        typeid(AutomaticPageSwipe),
        typeid(BoostController),
        typeid(CameraZoomController),
        typeid(ChartboostControllerAndroid),
        typeid(CheckpointController),
        typeid(CheckpointMissionContainerDef),
        typeid(Cleanup),
        typeid(CleanupHelpController),
        typeid(DebugMemoryController),
        typeid(ComboController),
        typeid(ComboPoints),
        typeid(ContinueController),
        typeid(ControllerController),
        typeid(Credits),
        typeid(EntityController),
        typeid(FacebookController),
        typeid(Fire),
        typeid(FitToScreenController),
        typeid(FlurryController),
        typeid(FontController),
        typeid(GameCenterInfoController),
        typeid(GameSettings),
        typeid(GiftController),
        typeid(GlobalEventController),
        typeid(Globals),
        typeid(Hack),
        typeid(InfoCollector),
        typeid(IngameValutaController),
        typeid(Inventory),
        typeid(LittleHelper),
        typeid(LoadCheckpointController),
        typeid(MenuAnimationController),
        typeid(MenuLogicController),
        typeid(MenuMissionController),
        typeid(MenuViewController),
        typeid(Miles),
        typeid(MissionContainerController),
        typeid(MissionContainerDef),
        typeid(MissionController),
        typeid(MissionEventController),
        typeid(MissionPanelCreator),
        typeid(ModalViewMessageController),
        typeid(ObstacleController),
        typeid(ObstaclesWarnings),
        typeid(OnlyOneInstanceController),
        typeid(OrangeStarController),
        typeid(ParticleController2),
        typeid(PelinoraTalk),
        typeid(PointsController),
        typeid(PostActiveMenuEvaluation),
        typeid(PowerupController),
        typeid(PowerupSpawnController),
        typeid(PreloadedTileMapsController),
        typeid(SceneController),
        typeid(SeasonAndTovikLoadUnloadController),
        typeid(SeasonController),
        typeid(SeasonParticlesController),
        typeid(ServerInfo),
        typeid(SessionController),
        typeid(ShareDiplomaController),
        typeid(Shop),
        typeid(ShopDef),
        typeid(SlideBanksController),
        typeid(SlowDevicePerformanceCtrl),
        typeid(SoundController),
        typeid(SoundDef),
        typeid(SphereCollisionController),
        typeid(SpriteEffectController),
        typeid(Stars),
        typeid(StarsPanel),
        typeid(Stats),
        typeid(StoreManager),
        typeid(TextureSheet_obstacles),
        typeid(TextureSheet_pelinora),
        typeid(TextureSheet_tovik),
        typeid(TileMapBookKeeping),
        typeid(TileMapController),
        typeid(TileMapTest),
        typeid(TopMenuArrowsController),
        typeid(TovikOverlayController),
        typeid(TovikTypeController),
        typeid(TutorialController),
        typeid(TutorialMapController),
        typeid(UnloadLoadTextureSheetController),
        typeid(UtilityController),
        typeid(UtilityShopItemSelectedController2),
        typeid(VXGuiLabelAjustmentCtrl),
        typeid(World),
        typeid(XmasAchievementController),
        typeid(XmasBoosterController),
        typeid(XmasCheckpointController),
        typeid(XmasController),
        typeid(XmasDef),
        typeid(XmasMenuLogicController),
        typeid(XmasMenuViewController),
        typeid(XmasMissionController),
        typeid(XmasStateController),
    };
    // Handed out by reference, so the lookups copy nothing. Unlike the registry's own vector, this
    // one is destroyed when the program exits, so it must not be searched after that.
    return types;
}

// Tells whether an instance recorded under this type may be deleted here. It is a plain linear
// search, run for each live instance that a pass looks at, which is cheap enough for a list of
// this size.
bool isListed(const std::type_info& type) {
    const std::vector<std::type_index>& types = listed();
    // A type_info can't be copied into a vector, so both sides are wrapped in type_index, whose
    // comparison is that of the type_info objects behind it.
    return std::find(types.begin(), types.end(), std::type_index(type)) != types.end();
}

} // namespace

// Deletes one instance per pass until no listed one is left. With A, B and C alive, oldest first,
// and A and C listed, the first pass destroys C, the second steps over B and destroys A, and the
// third finds nothing and returns with B still alive. A call with no listed instance alive does
// nothing, which is why EngineFixture can call it in TearDown and again in its destructor.
void deleteCommonSingletons() {
    // The bound ends the loop when destructors keep bringing up listed singletons without end.
    // After 1000 deletions it gives up silently, and what is alive then stays alive.
    for (int guard = 0; guard < 1000; ++guard) {
        // Looked at afresh in each pass, because a destructor takes entries out of this vector and
        // may add some, which makes iterators from the pass before unusable.
        const std::vector<LiveSingletons::Entry>& live = LiveSingletons::entries();
        // Starting at the back each time also means that a listed singleton which the last
        // destructor brought up is the next to go, ahead of the older ones.
        auto newest = std::find_if(live.rbegin(), live.rend(), [](const LiveSingletons::Entry& e) { return isListed(*e.type); });
        // The normal way out: nothing alive is listed, which includes an empty registry.
        if (newest == live.rend()) return;
        // A copy, not a reference, since the instance's removal from the registry erases the very
        // element that newest points at, while the destroy call is still under way.
        const LiveSingletons::Entry entry = *newest;
        // The instance is held as a void pointer, so it can't be deleted directly and goes through
        // the function recorded with it. Its entry is not erased here: that is left to the
        // registry's remove callback, and if that did not run, the next pass would pick the same
        // pointer again.
        entry.destroy(entry.instance);
    }
}

/*
 * Moves a node through the world as the position of the fish. Each update hands the camera the
 * node's present place, adds a sideways step from tilt and sidestep and a forward step from the
 * run speed, and then lets the collision check put the node back on the bank's border. As the
 * camera target is set before the move, it is one step behind the node.
 */
#include "game/run/FishInteractive.h"

#include <algorithm>

#include "game/core/Globals.h"
#include "game/level/CollisionDetection.h"
#include "game/level/CollisionInfo.h"
#include "game/level/TileMapController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/missions/InfoCollector.h"
#include "game/run/Accelerometer.h"
#include "game/run/SlideBanksController.h"
#include "game/run/SpeedController.h"
#include "game/run/TovikController.h"
#include "game/run/World.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "runtime/engine/Node.h"
#include "runtime/system/LaunchValue.h"

namespace {
const int kNodeZ = 2;
// Comes to 0.5: a tilt of 1 moves the node half a tile sideways in one update.
const float kTilesPerTilt = 10.f * 0.05f;
const float kMaxSideTiles = 0.75f;
const float kSidestepShare = 0.1f;
const int kBankShakeFrames = 10;
const float kBankShakeStrength = 0.7f;
} // namespace

FishInteractive::FishInteractive() {
    node = new eng::Node();
    World::I()->getTranslationNode()->addChild(node, kNodeZ);
    // Needs the node, and the World that holds the camera, so it comes after both are in use
    // above.
    goToInitPos();
    moveEnabled = true;
}

FishInteractive::~FishInteractive() {
    // Taken out of the scene first; release then gives up the reference that came with new.
    node->removeFromParentAndCleanup(true);
    node->release();
}

eng::Point FishInteractive::getInitPos() const {
    // The start is (520, 200), or (1040, 400) in HD.
    const float k = Globals::I()->isHd() ? 2.f : 1.f;
    return eng::Point(520.f * k, 200.f * k);
}

void FishInteractive::goToInitPos() {
    node->setPosition(getInitPos());
    World::I()->setCameraTarget(node->getPosition());
    // Goes to whatever target is set, so the target must be set first.
    World::I()->moveCameraToWorldTarget(1.f);
}

eng::Point FishInteractive::getPos() const { return node->getPosition(); }

void FishInteractive::setPos(const eng::Point& p) { node->setPosition(p); }

void FishInteractive::move(const eng::Point& offset) { node->setPosition(node->getPosition() + offset); }

float FishInteractive::getSpeedScale() const {
    static sys::LaunchValue<float> scale;
    return scale.get([] {
        // About 25.06 for each unit of pixel tile size: a size of 2 gives about 50.1, and 100.2 in
        // HD.
        const float perTile = 28.8f * 0.87f;
        const float hd = Globals::I()->isHd() ? 2.f : 1.f;
        return FitToScreenController::I()->getPixelTileSizeInWorldSpace() * perTile * hd;
    });
}

// Only the forward motion follows the frame-rate factor; the sideways motion is per frame.
void FishInteractive::update() {
    // A pause or a disabled move skips everything below, the camera target and the bank check
    // included.
    if (ModalViewMessageController::I()->gameShouldBePaused() || !moveEnabled) return;
    World::I()->setCameraTarget(node->getPosition());
    Globals* g = Globals::I();
    // The simulator gets no tilt, so only a sidestep moves the node sideways there.
    const float tilt = g->isSimulator() ? 0.f : Accelerometer::I()->getCurAcceleration_x();
    static sys::LaunchValue<float> sidestepKept;
    const float sidestep = sidestepKept.get([&] { return kSidestepShare * g->getScreenWH(); });
    static sys::LaunchValue<float> tileKept;
    const float tile = tileKept.get([&] { return g->getTileSize(); });
    TovikController* tovik = TovikController::I();
    float side = 0.f;
    // Left wins if both sidesteps are running.
    if (tovik->sidestep_left()) side = -sidestep;
    else if (tovik->sidestep_right()) side = sidestep;
    const float limit = kMaxSideTiles * tile;
    // Tilt and sidestep share one limit. With a tile of 64 the limit is 48: a tilt of 1 alone
    // gives 32, but with a sidestep of 80 the sum of 112 is cut to 48.
    const float x = std::clamp(tile * kTilesPerTilt * tilt + side, -limit, limit);
    const float y = SpeedController::I()->getSpeed() * getSpeedScale() * g->get_fps_ajustment_factor();
    move(eng::Point(x, y));
    performCollisionDetection();
}

void FishInteractive::performCollisionDetection() {
    const eng::Point mapBegin = TileMapController::I()->getCollisionTileMapBeginPos();
    // The collision map counts from its own origin, so the map's begin is taken off here and added
    // back to the border point below.
    const CollisionInfo* info = CollisionDetection::I()->collide(node->getPosition() - mapBegin);
    if (!info || !info->collision) return;
    node->setPosition(info->borderPos + mapBegin);
    // Nothing here remembers an earlier hit: each update that ends in a bank asks for the shake
    // and notifies both controllers again.
    World::I()->request_shake(kBankShakeFrames, kBankShakeStrength);
    SlideBanksController::I()->ntf_hit_banks();
    InfoCollector::I()->ntf_hit_river_bank();
}

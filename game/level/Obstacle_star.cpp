/*
 * Runs a star from the river to the star counter. Each update does the work of one state: the
 * magnet may pull the star, a pickup swaps the river sprite for one in screen space, that one
 * flies to the counter, and only the arrival adds to the stars. A touch and the magnet both enter
 * through beginDeathWalk(), and the next update carries out the pickup. The superstar's colour is
 * handled on each update, whatever the state.
 */
#include "game/level/Obstacle_star.h"

#include <cmath>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/level/OrangeStarController.h"
#include "game/level/ParticleController2.h"
#include "game/level/ParticleSys.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/missions/InfoCollector.h"
#include "game/run/ComboController.h"
#include "game/run/Sphere.h"
#include "game/run/Stars.h"
#include "game/run/StarsPanel.h"
#include "game/run/TovikController.h"
#include "game/run/World.h"
#include "libs/GuiSystem2/MathHelper.h"

namespace {
using OT = OBSTACLES_TYPES;
using Sheets = TextureSheet_obstacles;
using SC = TOVIK_SPECIAL_CASES;

const int kRiverFrame = 105;
const int kZ = 4;
const float kFlightStep = 0.11f;
// The magnet, in units of 16 tiles: its reach (8 tiles), the distance at which it takes a star, its pull.
const float kMagnetRange = 0.5f;
// Times 16 this is 0.64 of a tile.
const float kMagnetCatch = 0.04f;
const float kMagnetPull = 0.00008f;
const eng::Colour3 kWhite = {255, 255, 255};
const eng::Colour3 kFlightGreen = {0, 255, 0};
} // namespace

// A row is found by the type's distance from the first star type, so the rows must keep the enum's
// order: type 19 gives index 2, the star above the water.
struct Obstacle_star::Kind {
    Sheets::SPRITE_SHEETS sheet;
    Sphere::WATER_TYPE layer;
    float offsetTiles; // up the river
    ANIMATIONS::ANITYPE animation;
    bool orange;
    bool recoloured; // by the superstar; orange stars keep their colours
    eng::Colour3 superstar;
};

namespace {
// From type 17 on.
const Obstacle_star::Kind kKinds[] = {
    {Sheets::SHEET_SURFACE, Sphere::WT_SURFACE, 0.f, ANIMATIONS::ANI_STAR_SURFACE, false, true, {25, 200, 25}},
    {Sheets::SHEET_UNDER, Sphere::WT_UNDER, -0.15f, ANIMATIONS::ANI_STAR_UNDER, false, true, {250, 250, 250}},
    {Sheets::SHEET_ABOVE, Sphere::WT_ABOVE, 0.5f, ANIMATIONS::ANI_STAR_ABOVE, false, true, {0, 250, 0}},
    {Sheets::SHEET_SURFACE, Sphere::WT_SURFACE, 0.f, ANIMATIONS::ANI_ORANGE_STAR_SURFACE, true, false, {}},
    {Sheets::SHEET_UNDER, Sphere::WT_UNDER, -0.15f, ANIMATIONS::ANI_ORANGE_STAR_UNDER, true, false, {}},
    {Sheets::SHEET_ABOVE, Sphere::WT_ABOVE, 0.5f, ANIMATIONS::ANI_ORANGE_STAR_ABOVE, true, false, {}},
};
// The look of an unknown type: a normal surface star that the superstar leaves alone.
const Obstacle_star::Kind kUnknownKind = {Sheets::SHEET_SURFACE, Sphere::WT_SURFACE, 0.f, ANIMATIONS::ANI_STAR_SURFACE,
                                          false, false, {}};

float tile() { return Globals::I()->getTileSize(); }
bool superstarRuns() { return TovikController::I()->isSpecialPowerupActive(SC::SC_SUPERSTAR); }
} // namespace

// The unknown look is set first, so a type outside the table gives a warning but still a working
// star.
Obstacle_star::Obstacle_star(OT::OBSTACLES_TYPE type)
    : flightAngle(MathHelper::Pi), animation(ANIMATIONS::ANI_STAR_SURFACE), name("Obstacle_star"), kind(&kUnknownKind) {
    if (type >= OT::OBSTACLES_STAR && type <= OT::OBSTACLES_STAR_ORANGE_AIR)
        kind = &kKinds[type - OT::OBSTACLES_STAR];
    else
        UtilityController::I()->writeWarning("Obstacle_star", "Obstacle_star", " type was not recognized");
    animation = kind->animation;
    orange = kind->orange;

    riverSprite = Sheets::I()->createSprite(kind->sheet, kRiverFrame, kZ);
    if (riverSprite) riverSprite->retain();
    runAnimationForever(riverSprite, animation);

    // The offset is scaled by the tile size: for a star above the water and a tile of 100, 0.5
    // becomes 50 units.
    sphere = addFixedSphere(kind->layer, eng::Point(0, kind->offsetTiles * tile()), 0.35f * tile(), type);

    if (orange) {
        particles = ParticleController2::I()->create(ParticleController2::PST_ORANGE_STAR_OVERLAY, eng::Point(0, 0),
                                                     nullptr, 1);
        particles->retain_();
    }
}

void Obstacle_star::update_beforeCollision() {
    update();
    // The state is tested because leaveRiver() takes the sphere away; a star past the river has
    // nothing left to place.
    if (state == IN_RIVER) sphere->setAnchorPos(getPos());
}

void Obstacle_star::update_afterCollision() {
    if (state == IN_RIVER && sphere->getCollision() && sphere->getCollisionObjectType() == OT::OBSTACLES_PLAYER)
        beginDeathWalk();
}

// Leaves the river sprite and the sphere to the next update. The state test makes a second call
// harmless, such as a touch in the same update in which the magnet took the star.
void Obstacle_star::beginDeathWalk() {
    if (state != IN_RIVER) return;
    state = PICKED_UP;
    ParticleSys::stopAndRelease(particles);
}

void Obstacle_star::update() {
    if (particles) particles->setPosition(getPos());
    switch (state) {
    case IN_RIVER: pullByMagnet(); break;
    case PICKED_UP: leaveRiver(); break;
    case FLYING: fly(); break;
    case ARRIVED: arrive(); break;
    default: break; // finished: the controller deletes it
    }
    tint();
}

void Obstacle_star::pullByMagnet() {
    TovikController* fish = TovikController::I();
    if (!fish->isSpecialPowerupActive(SC::SC_MAGNET)) return;
    const eng::Point p = getPos();
    const eng::Point toFish = fish->getTovikPos() - p;
    const float d = std::hypot(toFish.x, toFish.y);
    const float scale = tile() * 16.f;
    const float range = kMagnetRange * scale;
    if (d > range) return;
    if (d < kMagnetCatch * scale) {
        beginDeathWalk();
        return;
    }
    // The cap keeps the star from shooting past the fish: at distance 80 the bare step would be
    // about 92, so it moves 80. The catch test above has already returned for tiny distances, so
    // the division never meets zero.
    const float step = std::fmin((range - d) * (kMagnetPull * scale), d);
    setPos(p + toFish * (step / d));
}

void Obstacle_star::leaveRiver() {
    removeSphere(sphere);
    const eng::Point p = getPos();
    // Hidden but not removed, because getPos() still reads the position from this sprite.
    if (riverSprite) {
        riverSprite->stopActions();
        riverSprite->setOpacity(0);
    }
    flightSprite = Sheets::I()->createSprite(Sheets::SHEET_SCREENSPACE, Sheets::kEmptyFrame, kZ);
    if (flightSprite) flightSprite->retain();
    runAnimationForever(flightSprite, animation);
    // tint() acts only when the superstar starts or ends, so a sprite made while it runs has to be
    // coloured here.
    if (tinted && flightSprite) flightSprite->setColor(kFlightGreen);
    state = FLYING;
    // Start and target are both taken once, in screen space, so the scrolling river doesn't drag
    // the flight along.
    flightStart = World::I()->convertWorldposToScreenPos(p);
    flightTarget = StarsPanel::I()->getStarPos();
    if (flightSprite) flightSprite->setPosition(flightStart);
    ComboController::I()->ntf_pickupStar();
    if (orange) {
        InfoCollector::I()->ntf_star_orange_collected();
        OrangeStarController::I()->ntf_got_orange_star_state1();
        ParticleController2::I()->create(ParticleController2::PST_COLLECT_ORANGE_STAR, p, nullptr, 1);
    } else {
        InfoCollector::I()->ntf_star_normal_collected(1);
    }
}

// The angle runs from pi to 2 pi, so the star eases out of the river and into the counter.
void Obstacle_star::fly() {
    // The flight lasts 29 updates (pi / 0.11 is about 28.6); after 14 of them t is about 0.48,
    // close to half way.
    flightAngle += kFlightStep;
    const float t = (std::cos(flightAngle) + 1.f) * 0.5f;
    if (flightSprite) flightSprite->setPosition(flightStart + (flightTarget - flightStart) * t);
    if (flightAngle > 2.f * MathHelper::Pi) state = ARRIVED;
    if (flightSprite) flightSprite->setScale(World::I()->getScaleZero());
}

// A normal star counts twice if the superstar runs at this moment, whatever was active at the
// pickup. Orange stars go to their own controller and never to the normal count.
void Obstacle_star::arrive() {
    if (flightSprite) flightSprite->setOpacity(0);
    if (orange) {
        OrangeStarController::I()->ntf_got_orange_star_state2();
    } else {
        Stars::I()->ntf_gotNewStar(1);
        if (superstarRuns()) Stars::I()->ntf_gotNewStar(1);
    }
    state = FINISHED;
}

// The flag remembers whether the superstar was running at the last update, so colours are set only
// on a change and not on each update.
void Obstacle_star::tint() {
    const bool superstar = superstarRuns();
    if (!tinted && superstar) {
        if (kind->recoloured) colour(kind->superstar);
        tinted = true;
    } else if (tinted && !superstar) {
        colour(kWhite);
        tinted = false;
    }
}

void Obstacle_star::colour(const eng::Colour3& c) {
    if (riverSprite) riverSprite->setColor(c);
    if (flightSprite) flightSprite->setColor(c);
}

// Leaving the view ends only a star still in the river. A picked-up one must live until it has
// arrived, or it would be deleted before it was counted.
bool Obstacle_star::readyToDie() { return state == IN_RIVER ? isBelowView(getPos()) : state == FINISHED; }

eng::Point Obstacle_star::getPos() { return riverSprite ? riverSprite->getPosition() : eng::Point(); }

void Obstacle_star::setPos(eng::Point p) {
    if (riverSprite) riverSprite->setPosition(p);
}

void Obstacle_star::pauseAnimations() {
    if (riverSprite) riverSprite->pauseSchedulerAndActions();
    if (flightSprite) flightSprite->pauseSchedulerAndActions();
}

void Obstacle_star::resumeAnimations() {
    if (riverSprite) riverSprite->resumeSchedulerAndActions();
    if (flightSprite) flightSprite->resumeSchedulerAndActions();
}

// A star missed in the river still has its sphere here, and an orange one its particles; a
// picked-up star gave up both on the way.
void Obstacle_star::onDestroy() {
    removeSprite(riverSprite);
    removeSprite(flightSprite);
    removeSphere(sphere);
    ParticleSys::stopAndRelease(particles);
}

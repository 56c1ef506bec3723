/*
 * Builds particle effects from a table with one row per type and keeps every holder it hands out
 * in one list. Creation loads the emitter, gives it a texture, attaches it to a parent, limits its
 * particle count and scales its lengths. A type that builds nothing, or a description that fails
 * to load, still yields an empty holder, so callers always get an object. Owners count themselves
 * on the holder, and the update deletes those that are unowned and finished.
 */
#include "game/level/ParticleController2.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/level/ParticleSys.h"
#include "game/level/SeasonParticlesController.h"
#include "game/run/TovikController.h"
#include "game/run/World.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "runtime/engine/Emitter.h"
#include "runtime/engine/TextureCache.h"

namespace {

// Where a type's texture name comes from: the table, or the season's names.
enum TextureSource { FIXED, SEASON_RUNNING, SEASON_ROCK, SEASON_LOG, SEASON_BRIDGE };

struct TypeRow {
    // False gives callers an empty holder, and the rest of the row is not used.
    bool builds;
    const char* description;
    const char* texture; // for FIXED
    TextureSource source;
};

// Indexed directly by PARTICLESYS_TYPE, so the rows must keep the order of that enum. A row
// without a texture name needs a season source, because a FIXED row builds a string from the name.
const TypeRow kTypes[] = {
    {false, "particleSys_test.plist", "particle_test.png", FIXED},
    {true, "particleSys_tovik_speed.plist", "particle_tovik_speed.png", FIXED},
    {false, "particle_star_hit_counter_sys.plist", "particle_star_hit_counter.png", FIXED},
    {true, "particle_collide_bank_dust.plist", "particle_collide_bank_dust.png", FIXED},
    {false, "particle_collect_orange_star_sys.plist", "particle_collect_orange_star.png", FIXED},
    {true, "particle_collide_boost_area.plist", "particle_white_blur.png", FIXED},
    {true, "particle_collide_stone.plist", nullptr, SEASON_ROCK},
    {true, "particle_collide_wood.plist", nullptr, SEASON_LOG},
    {true, "particle_collide_wood.plist", nullptr, SEASON_BRIDGE},
    {true, "particle_collide_fire.plist", "particle_collide_fire.png", FIXED},
    {false, "particle_pelinora_run.plist", nullptr, SEASON_RUNNING},
    {false, "particle_pelinora_fall.plist", "particle_collide_bank_dust.png", FIXED},
    {true, "particle_rocket.plist", "particle_rocket.png", FIXED},
    {true, "particle_tovik_in_fire_sys.plist", "particle_tovik_in_fire.png", FIXED},
    {false, "particle_shield_break_sys.plist", "particle_shield_break.png", FIXED},
    {false, "particle_piranhia_sys.plist", "particle_tovik_speed.png", FIXED},
    {false, "particle_smoke_big_sys.plist", "particle_smoke.png", FIXED},
    {false, "particle_smoke_small_sys.plist", "particle_smoke.png", FIXED},
    {true, "particle_big_bling_sys.plist", "particle_big_bling.png", FIXED},
    {true, "particle_small_bling_sys.plist", "particle_small_bling.png", FIXED},
    {false, "particle_orange_star_overlay.plist", "particle_glitter.png", FIXED},
    {false, "particle_superstar_overlay.plist", "particle_glitter.png", FIXED},
    {false, "particle_powerup_pickup.plist", "particle_white_blur.png", FIXED},
    {true, "particle_new_hiscore_sys.plist", "particle_new_hiscore.png", FIXED},
    {false, "particle_water_splash_sys.plist", "particle_water_splash.png", FIXED},
    {false, "particle_multiplier_bling_sys.plist", "particle_multiplier_bling.png", FIXED},
    {true, "particle_area_bling_sys.plist", "particle_area_bling.png", FIXED},
    {false, "particle_areasmall_bling_sys.plist", "particle_areasmall_bling.png", FIXED},
    {false, "particle_seasons_summer_sys.plist", "particle_seasons_summer.png", FIXED},
    {false, "particle_seasons_automn_sys.plist", "particle_seasons_automn.png", FIXED},
    {false, "particle_seasons_winter_sys.plist", "particle_seasons_winter.png", FIXED},
    {true, "particle_collide_stone.plist", nullptr, SEASON_ROCK},
    {true, "particle_collide_stone.plist", nullptr, SEASON_LOG},
    {true, "particle_collide_stone.plist", nullptr, SEASON_BRIDGE},
};

const int kCap = 50;

// Season names are given the HD flag and come back complete; only table names get the suffix here.
std::string textureName(const TypeRow& row, bool hd) {
    SeasonParticlesController* season = SeasonParticlesController::I();
    switch (row.source) {
    case SEASON_RUNNING: return season->getParticlefileName_pelinora_running(hd);
    case SEASON_ROCK: return season->getParticlefileName_collide_rock(hd);
    case SEASON_LOG: return season->getParticlefileName_collide_log(hd);
    case SEASON_BRIDGE: return season->getParticlefileName_collide_bridge(hd);
    case FIXED: break;
    }
    std::string name = row.texture;
    // "particle_rocket.png" becomes "particle_rocket_HD.png"; this relies on an ending of exactly
    // four characters.
    if (hd) name.insert(name.size() - 4, "_HD"); // before ".png"
    return name;
}

// Scales everything measured in lengths: speeds, accelerations, sizes and spread. Particle count,
// duration and angles stay as they are, so the effect keeps its shape and timing at another size.
void scaleQuantities(eng::Emitter* s, float f) {
    s->setGravity(s->getGravity() * f);
    s->setSpeed(s->getSpeed() * f);
    s->setSpeedVar(s->getSpeedVar() * f);
    s->setTangentialAccel(s->getTangentialAccel() * f);
    s->setTangentialAccelVar(s->getTangentialAccelVar() * f);
    s->setRadialAccel(s->getRadialAccel() * f);
    s->setRadialAccelVar(s->getRadialAccelVar() * f);
    s->setStartSize(s->getStartSize() * f);
    s->setStartSizeVar(s->getStartSizeVar() * f);
    s->setEndSize(s->getEndSize() * f);
    s->setEndSizeVar(s->getEndSizeVar() * f);
    s->setPosVar(s->getPosVar() * f);
}

} // namespace

// Deletes holders whether or not they still have owners.
ParticleController2::~ParticleController2() {
    for (ParticleSys* p : systems) delete p;
}

// The result is never null. It starts without owners, so a caller that keeps the pointer has to
// call retain_() before the next update, which may otherwise delete an empty holder straight away.
ParticleSys* ParticleController2::create(PARTICLESYS_TYPE type, const eng::Point& point, eng::Node* parent, int z) {
    ParticleSys* holder = new ParticleSys();
    // Guards the table access, as an enum value can be cast from any integer.
    const bool known = type >= 0 && type < static_cast<int>(std::size(kTypes));
    if (!known || !kTypes[type].builds) {
        systems.push_back(holder);
        return holder;
    }
    const TypeRow& row = kTypes[type];
    const bool hd = Globals::I()->isHd();
    // Area blings may have up to 100 particles, the other types 50.
    const int cap = type == PST_AREA_BLING || type == PST_AREASMALL_BLING ? 2 * kCap : kCap;
    if (!parent) parent = World::I()->getTranslationNode();
    // Starts as the device factor and collects the further factors below, to be applied once at
    // the end.
    float f = hd ? 2.f : 1.f;
    const float side = hd ? 64.f : 32.f;

    eng::Emitter* system = eng::Emitter::create(row.description);
    if (!system) { // the engine has said why
        systems.push_back(holder);
        return holder;
    }
    system->setTexture(eng::TextureCache::get()->load(textureName(row, hd)), eng::Rect(0, 0, side, side));
    // Asking must not make a fish before the run has one.
    if (type == PST_BANK_DUST && TovikController::exists() && TovikController::I()->isShrinked()) f *= 0.5f;

    system->setPosition(point);
    parent->addChild(system, z);
    system->setPositionType(eng::Emitter::Follow);
    // The cap only lowers the count; an effect described with fewer particles keeps its own
    // number.
    if (system->getMaxParticles() > cap) system->setMaxParticles(cap);

    // Menus are laid out for the real screen; the world is scaled by its camera.
    const World* world = World::existing();
    // A parent other than the world's translation node counts as a menu, and so does any parent
    // while there is no world.
    if (!world || parent != world->getTranslationNode()) f *= FitToScreenController::I()->getScaleToFitMax();
    // Factors can cancel out: on HD, the dust of a shrunken fish in the world has 2 × 0.5 = 1 and
    // keeps its described lengths.
    if (f != 1.f) scaleQuantities(system, f);

    // The holder removes the emitter in its destructor, so the engine must not do it at the end of
    // the effect.
    system->setAutoRemoveOnFinish(false);
    holder->setParticleSys(system);
    systems.push_back(holder);
    return holder;
}

void ParticleController2::update() {
    for (size_t i = 0; i < systems.size(); ++i) {
        if (systems[i]->done()) {
            removeParticleSys(static_cast<int>(i));
            // Removal shifts the list, so the scan ends here; other finished holders wait for
            // later calls.
            return;
        }
    }
}

// Does not check for owners. Holders behind the removed one move down by one, so an index is good
// only until the next removal.
void ParticleController2::removeParticleSys(int i) {
    if (i < 0 || i >= static_cast<int>(systems.size())) {
        UtilityController::I()->writeWarning("ParticleController2::", "removeParticleSys", "idx not exist");
        return;
    }
    delete systems[i];
    systems.erase(systems.begin() + i);
}

// Deletes owned and running effects as well. Owners must forget their pointers afterwards and not
// call stopAndRelease() on them, since that would use the deleted holder.
void ParticleController2::removeAll() {
    std::printf(" -------------------- \n REMOVE ALL PARTICLES \n -------------------- \n");
    for (ParticleSys* p : systems) delete p;
    systems.clear();
}

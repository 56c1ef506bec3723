#pragma once
#include <functional>
#include <string>
#include <utility>

#include "game/core/Singleton.h"

// The relay of the run's events to the mission counters. Until the counters are here the events
// go to whoever listens.
class InfoCollector : public Singleton<InfoCollector> {
public:
    using Listener = std::function<void(const std::string& event, int value)>;

    void ntf_meters_swimmed(int n) { tell("ntf_meters_swimmed", n); }
    void ntf_combo(int n) { tell("ntf_combo", n); }
    void ntf_combo_interrupted() { tell("ntf_combo_interrupted", 0); }
    void ntf_hit_river_bank() { tell("ntf_hit_river_bank", 0); }
    void ntf_tovik_jump_over_obstacle() { tell("ntf_tovik_jump_over_obstacle", 0); }
    void ntf_tovik_dive_under_obstacle() { tell("ntf_tovik_dive_under_obstacle", 0); }
    // n stars: 1 for a normal star, the orange star's value for an orange one.
    void ntf_star_normal_collected(int n) { tell("ntf_star_normal_collected", n); }
    void ntf_star_orange_collected() { tell("ntf_star_orange_collected", 0); }
    void ntf_powerup_pickup_rocket() { tell("ntf_powerup_pickup_rocket", 0); }
    void ntf_powerup_pickup_shield() { tell("ntf_powerup_pickup_shield", 0); }
    void ntf_powerup_pickup_magnet() { tell("ntf_powerup_pickup_magnet", 0); }
    void ntf_powerup_pickup_superstar() { tell("ntf_powerup_pickup_superstar", 0); }
    void ntf_powerup_pickup_shrink() { tell("ntf_powerup_pickup_shrink", 0); }
    void ntf_powerup_pickup_destructive() { tell("ntf_powerup_pickup_destructive", 0); }

    // Null stops listening.
    void setListener(Listener l) { listener = std::move(l); }

private:
    void tell(const char* event, int value) {
        if (listener) listener(event, value);
    }

    Listener listener;
};

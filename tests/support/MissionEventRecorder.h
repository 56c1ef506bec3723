#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/missions/MissionEventController.h"

// Stands in for the mission relay and records, in order, what the game reports to it: the happening's
// name and its count (0 where it has none). Nothing reaches the missions.
struct MissionEventRecorder final : MissionEventController {
    void ntf_star_normal_collected(int n) override { note("ntf_star_normal_collected", n); }
    void ntf_star_orange_collected() override { note("ntf_star_orange_collected"); }
    void ntf_powerup_pickup_rocket() override { note("ntf_powerup_pickup_rocket"); }
    void ntf_powerup_pickup_shield() override { note("ntf_powerup_pickup_shield"); }
    void ntf_powerup_pickup_magnet() override { note("ntf_powerup_pickup_magnet"); }
    void ntf_powerup_pickup_superstar() override { note("ntf_powerup_pickup_superstar"); }
    void ntf_powerup_pickup_shrink() override { note("ntf_powerup_pickup_shrink"); }
    void ntf_powerup_pickup_destructive() override { note("ntf_powerup_pickup_destructive"); }
    void ntf_destructive_powerup_destroy_obstacle() override { note("ntf_destructive_powerup_destroy_obstacle"); }
    void ntf_tovik_jump_over_obstacle() override { note("ntf_tovik_jump_over_obstacle"); }
    void ntf_tovik_dive_under_obstacle() override { note("ntf_tovik_dive_under_obstacle"); }

    int count(const std::string& name) const {
        int n = 0;
        for (const auto& r : reports) n += r.first == name;
        return n;
    }

    std::vector<std::pair<std::string, int>> reports;

private:
    void note(const char* name, int n = 0) { reports.emplace_back(name, n); }
};

/*
 * Feeds the power-up tests random numbers from a queue: a test fills it with script(), the code
 * under test drains it through sys::Random, and drawsTaken tells how many it asked for.
 */
#pragma once
#include <cstdint>
#include <deque>

#include "game/level/ObstacleController.h"
#include "game/run/PowerupController.h"
#include "game/run/PowerupSpawnController.h"
#include "runtime/system/Random.h"
#include "tests/game/run/BareTovikController.h"
#include "tests/game/shop/ShopFixture.h"

// A fresh store and inventory, power-up controllers rebuilt per test, and scripted 32-bit draws.
class PowerupFixture : public ShopFixture {
  protected:
    void SetUp() override {
        ShopFixture::SetUp();
        new BareTovikController();
        sys::Random::override32([this]() -> uint32_t {
            ++drawsTaken;
            if (draws.empty()) {
                // A draw past the end fails the test but still yields 0, so the code under test
                // can run on.
                ADD_FAILURE() << "more draws taken than scripted";
                return 0;
            }
            const uint32_t value = draws.front();
            draws.pop_front();
            return value;
        });
    }
    void TearDown() override {
        // The override captures this fixture, so it is removed before anything else goes.
        sys::Random::override32(nullptr);
        delete PowerupSpawnController::existing();
        delete PowerupController::existing();
        delete ObstacleController::existing();
        delete TovikController::existing();
        ShopFixture::TearDown();
    }

    void script(std::initializer_list<uint32_t> values) {
        draws.assign(values);
        drawsTaken = 0;
    }

    std::deque<uint32_t> draws;
    int drawsTaken = 0;
};

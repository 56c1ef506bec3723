/*
 * Gives tests an obstacle whose treatment they can read back, and a controller that builds nothing
 * else. Each object counts its updates on itself, while being told to go, destroyed or deleted
 * goes into a static journal that outlives the objects. Since the journal and the id counter are
 * shared, constructing the controller resets both.
 */
#pragma once
#include <string>
#include <vector>

#include "game/level/Obstacle.h"
#include "game/level/ObstacleController.h"

// A small kind of the tests' own: it stands where it is put, dies when told, and writes what
// happened to it into one journal.
class TestObstacle : public Obstacle {
public:
    static inline std::vector<std::string> journal;

    TestObstacle() : id(nextId++) {}
    ~TestObstacle() override { journal.push_back(name() + " deleted"); }

    void onDestroy() override { journal.push_back(name() + " destroyed"); }
    void update_beforeCollision() override { ++beforeSteps; }
    void update_afterCollision() override { ++afterSteps; }
    eng::Point getPos() override { return pos; }
    int getPoints() override { return 100; }
    void setPos(eng::Point p) override { pos = p; }
    // Only the test sets the flag, so the count shows how often removal was considered.
    bool readyToDie() override {
        ++askedToDie;
        return dying;
    }
    bool isCollidable() override { return true; }
    void writeDbg() override {}
    // Leaves dying untouched: the request is recorded but does not by itself make the obstacle
    // removable.
    void request_goDie() override { journal.push_back(name() + " goes"); }
    void enableCollidable() override { collidable = true; }
    void disableCollidable() override { collidable = false; }
    void pauseAnimations() override { paused = true; }
    void resumeAnimations() override { paused = false; }
    void debug_writeLifeInfo() override {}
    std::string debug_getName() override { return "TestObstacle"; }

    std::string name() const { return "#" + std::to_string(id); }

    static Obstacle* make(OBSTACLES_TYPES::OBSTACLES_TYPE) { return new TestObstacle(); }
    // With the counter back at 0, the next obstacle is named #0.
    static void startOver() {
        journal.clear();
        nextId = 0;
    }

    eng::Point pos;
    bool dying = false;
    bool collidable = true;
    bool paused = false;
    int askedToDie = 0;
    int beforeSteps = 0;
    int afterSteps = 0;

private:
    static inline int nextId = 0;
    int id;
};

// The controller building the test kind for every type its factory lets through.
class TestKindController : public ObstacleController {
public:
    TestKindController() {
        maker = &TestObstacle::make;
        TestObstacle::startOver();
    }
    // The cast holds because maker builds only TestObstacle.
    TestObstacle* at(int i) const { return static_cast<TestObstacle*>(getObstacle(i)); }
};

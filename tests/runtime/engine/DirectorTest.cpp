/*
 * Checks when the director enters, updates, swaps and frees scenes, and how it converts view sizes
 * and touch points. Each scene holds one ProbeLayer that writes its life events to a log owned by
 * the test, so the order of those events can be compared as a whole. Requests to replace the scene
 * or to end come from inside the layer's own update, where freeing the scene at once would pull
 * the layer out from under the running call.
 */
#include "runtime/engine/Director.h"

#include <gtest/gtest.h>

#include "runtime/engine/Layer.h"
#include "runtime/engine/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

// A layer that logs its life and can ask for another scene from its update.
struct ProbeLayer : eng::Layer {
    ProbeLayer(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    // The destructor writes to the log as well, so the log has to outlive the scene that holds the
    // layer.
    ~ProbeLayer() override { log->push_back(name + " freed"); }
    void update(float) override {
        log->push_back(name + " update");
        if (quits) eng::Director::get()->end();
        if (replacement) {
            eng::Director::get()->replaceScene(replacement);
            // Cleared after use, so the layer asks for the change just once.
            replacement = nullptr;
        }
    }
    void onEnter() override {
        // The base class runs first on entering and last on leaving, so both entries are written
        // while the layer is entered.
        eng::Layer::onEnter();
        log->push_back(name + " enter");
    }
    void onExit() override {
        log->push_back(name + " exit");
        eng::Layer::onExit();
    }
    void cleanup() override {
        log->push_back(name + " cleanup");
        eng::Layer::cleanup();
    }
    std::vector<std::string>* log;
    std::string name;
    eng::Scene* replacement = nullptr;
    bool quits = false;
};

eng::Scene* sceneWith(std::vector<std::string>* log, const std::string& name, ProbeLayer** out) {
    eng::Scene* scene = eng::Scene::create();
    auto* layer = new ProbeLayer(log, name);
    layer->scheduleUpdate();
    scene->addChild(layer);
    // The scene now holds the only reference. The pointer handed out through out does not own the
    // layer and is dead once the scene is freed.
    layer->release();
    *out = layer;
    return scene;
}

class DirectorTest : public EngineFixture {};

TEST_F(DirectorTest, SceneReplacedInsideAnUpdateTakesOverAfterThatFrame) {
    std::vector<std::string> log;
    ProbeLayer *a = nullptr, *b = nullptr;
    eng::Director* director = eng::Director::get();
    director->runWithScene(sceneWith(&log, "a", &a));
    // The first frame only enters the scene; updates begin with the next one.
    runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a enter"}));
    a->replacement = sceneWith(&log, "b", &b);
    log.clear();
    runFrames(1);
    // The old scene is taken down completely before the new one enters, and the new layer gets no
    // update until the following frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a update", "a exit", "a cleanup", "a freed", "b enter"}));
    EXPECT_EQ(director->getRunningScene(), b->getParent());
    log.clear();
    runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b update"}));
    director->end(); // while the log still lives
}

TEST_F(DirectorTest, PauseStopsUpdatesAndEndReleasesTheScene) {
    std::vector<std::string> log;
    ProbeLayer* a = nullptr;
    eng::Director* director = eng::Director::get();
    director->runWithScene(sceneWith(&log, "a", &a));
    // One entering frame and one updating frame. The three paused frames add nothing, and the
    // frame after the resume gives the second update in the log.
    runFrames(2);
    director->pause();
    runFrames(3);
    director->resume();
    runFrames(1);
    director->end();
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a update", "a update", "a exit", "a cleanup", "a freed"}));
    EXPECT_TRUE(director->hasEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
}

// A quit button ends the director from inside the scene's update: the scene goes once the frame's updates
// are over, not under the update that asked.
TEST_F(DirectorTest, EndAskedInsideAnUpdateReleasesTheSceneAfterIt) {
    std::vector<std::string> log;
    ProbeLayer* a = nullptr;
    eng::Director* director = eng::Director::get();
    director->runWithScene(sceneWith(&log, "a", &a));
    runFrames(1);
    a->quits = true;
    log.clear();
    const unsigned long framesBefore = director->getFrameCount();
    runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a update", "a exit", "a cleanup", "a freed"}));
    EXPECT_TRUE(director->hasEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getFrameCount(), framesBefore); // the ended frame is not drawn or counted
    // A frame stepped after the end must do nothing, so the log keeps its four entries.
    runFrames(1);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(DirectorTest, ViewAndTouchGeometry) {
    setViewSize(640, 960);
    eng::Director* director = eng::Director::get();
    EXPECT_EQ(director->getWinSize(), eng::Size(640, 960));
    // Touch points count y from the top and the engine counts from the bottom: y becomes 960 - y,
    // and x is unchanged.
    EXPECT_EQ(director->convertToGL(eng::Point(10, 0)), eng::Point(10, 960));
    EXPECT_EQ(director->convertToGL(eng::Point(0, 960)), eng::Point(0, 0));
    director->enableRetinaDisplay(true);
    // In retina mode a point is two pixels wide, so 640 x 960 pixels are 320 x 480 points, while
    // the size in pixels stays as it was.
    EXPECT_EQ(director->getWinSize(), eng::Size(320, 480));
    EXPECT_EQ(director->getWinSizeInPixels(), eng::Size(640, 960));
    director->enableRetinaDisplay(false);
    EXPECT_EQ(director->getWinSize(), eng::Size(640, 960));
}

} // namespace

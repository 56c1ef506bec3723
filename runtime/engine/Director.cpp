/*
 * Drives one frame at a time: updates, then a pending quit or scene switch, then drawing and the
 * pool drain. Scene requests only fill the next slot; each slot owns one reference, which passes
 * from next to running at the switch. The setters touch GL only while the view can draw, so the
 * depth test is stored first and applied again by restoreGLDefaults.
 */
#include "runtime/engine/Director.h"

#include <GLES/gl.h>

#include "runtime/engine/ActionRunner.h"
#include "runtime/engine/FrameCover.h"
#include "runtime/engine/ReleasePool.h"
#include "runtime/engine/RenderStats.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/Scheduler.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/engine/View.h"

namespace eng {

Director* Director::get() {
    static Director director;
    return &director;
}

void Director::setView(View* v) {
    view = v;
    if (canDraw()) restoreGLDefaults();
}

bool Director::enableRetinaDisplay(bool enabled) {
    contentScale = enabled ? 2.f : 1.f;
    return true;
}

bool Director::canDraw() const { return view && view->canDraw() && drawingEnabled; }

void Director::setDepthTest(bool on) {
    depthTest = on;
    if (!canDraw()) return;
    if (on)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
}

void Director::setProjection2D() {
    if (!canDraw()) return;
    const Size px = getWinSizeInPixels();
    const Size pt = getWinSize();
    glViewport(0, 0, static_cast<GLsizei>(px.width), static_cast<GLsizei>(px.height));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one point, while the viewport is in pixels, so at a content scale of 2 a point
    // covers two pixels each way.
    glOrthof(0, pt.width, 0, pt.height, -1024, 1024);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void Director::restoreGLDefaults() {
    if (!canDraw()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_LIGHTING);
    glDisable(GL_SCISSOR_TEST);
    setDepthTest(depthTest);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    setProjection2D();
}

void Director::reloadAllTextures() { TextureCache::get()->reloadAll(); }

void Director::runWithScene(Scene* scene) {
    if (running || next) {
        replaceScene(scene);
        return;
    }
    if (!scene) return;
    scene->retain();
    next = scene;
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    // Retained before the earlier request is released, so asking for the same scene twice cannot
    // free it in between.
    scene->retain();
    if (next) next->release(); // only the last request of a frame wins
    next = scene;
}

// Needs a non-null next, which mainLoop checks. The old scene exits and is cleaned up before the
// new one enters.
void Director::switchToNextScene() {
    Scene* old = running;
    running = next;
    next = nullptr;
    if (old) {
        old->onExit();
        old->cleanup();
        old->release();
    }
    running->onEnter();
}

void Director::end() {
    // A quit from a scene's own update: the scene is still on the stack and must outlive it.
    if (inUpdates) {
        endPending = true;
        return;
    }
    endPending = false;
    if (next) {
        next->release();
        next = nullptr;
    }
    if (running) {
        running->onExit();
        running->cleanup();
        running->release();
        running = nullptr;
    }
    ended = true;
    ReleasePool::get()->drain();
}

Point Director::convertToGL(const Point& p) const {
    const Size pt = getWinSize();
    // At a scale of 2, a view 960 pixels high is 480 points high, and a y of 200 pixels becomes
    // 480 - 100 = 380.
    return Point(p.x / contentScale, pt.height - p.y / contentScale);
}

void Director::drawScene() {
    // With the depth test off nothing reads the depth buffer: clearing it would only cost the fill.
    if (depthTest)
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    else
        clearPending = true;
    if (running) {
        glPushMatrix();
        FrameCover::get()->gather();
        running->visit();
        FrameCover::get()->clear();
        glPopMatrix();
    }
    // If no draw call has cleared or covered the frame, the clear happens here, so an empty scene
    // does not leave old contents showing.
    clearBeforeDrawing();
    RenderStats::get()->frameDone();
}

void Director::clearBeforeDrawing() {
    if (!clearPending) return;
    clearPending = false;
    glClear(GL_COLOR_BUFFER_BIT);
}

void Director::mainLoop(float dt, bool drawn) {
    if (ended) return;
    if (!paused) {
        inUpdates = true;
        Scheduler::get()->tick(dt);
        ActionRunner::get()->tick(dt);
        inUpdates = false;
    }
    if (endPending) {
        // The quit drains the pool itself and leaves no scene to switch to or draw.
        end();
        return;
    }
    if (next) switchToNextScene();
    if (canDraw()) {
        TextureCache::get()->settlePrefetches();
        if (drawn) drawScene();
    }
    // Drained after drawing, so objects autoreleased during the updates last through the frame's
    // picture.
    ReleasePool::get()->drain();
    ++frames;
}

void Director::reset() {
    if (running || next) end();
    // Reset after the call above, because end sets this flag and mainLoop does nothing while it is
    // set.
    ended = false;
    endPending = false;
    paused = false;
    contentScale = 1.f;
    displayStats = false;
    depthTest = false;
    interval = 1.0 / 60.0;
    drawingEnabled = true;
    frames = 0;
}

} // namespace eng

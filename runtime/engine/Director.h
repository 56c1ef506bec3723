#pragma once
#include "runtime/engine/Geometry.h"
#include "runtime/engine/View.h"

namespace eng {

class Scene;

// Runs the frame loop: the scheduled updates, the switch to a requested scene, drawing, and
// the release pool. A scene requested during a frame takes over after the frame's callbacks.
class Director {
public:
    static Director* get();

    View* getView() const { return view; }
    void setView(View* v);
    // Points; the view's pixels divided by the content scale.
    // Inline: asked for every obstacle and every picture the self-player places, each frame.
    Size getWinSize() const {
        const Size px = getWinSizeInPixels();
        return Size(px.width / contentScale, px.height / contentScale);
    }
    Size getWinSizeInPixels() const { return view ? view->getFrameSize() : Size(); }
    float getContentScaleFactor() const { return contentScale; }
    // High-resolution mode doubles the content scale.
    bool enableRetinaDisplay(bool enabled);

    void setDisplayStats(bool on) { displayStats = on; }
    bool isDisplayStats() const { return displayStats; }
    void setDepthTest(bool on);
    bool isDepthTest() const { return depthTest; }
    void setAnimationInterval(double seconds) { interval = seconds; }
    double getAnimationInterval() const { return interval; }
    void setProjection2D();
    void restoreGLDefaults();
    void reloadAllTextures();

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running; }
    bool hasPendingScene() const { return next != nullptr; }
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    // Quits: the running scene exits and is released.
    void end();
    bool hasEnded() const { return ended; }

    // View pixels (origin top-left) to GL points (origin bottom-left, y up).
    Point convertToGL(const Point& viewPoint) const;

    // One frame: updates (unless paused), scene switch, drawing when the view can draw, pool drain.
    // With `drawn` false the frame runs and uploads what was prefetched, but its picture is not drawn: for a
    // frame nobody looks at.
    void mainLoop(float dt, bool drawn = true);
    void setDrawingEnabled(bool on) { drawingEnabled = on; }
    bool isDrawingEnabled() const { return drawingEnabled; }
    unsigned long getFrameCount() const { return frames; }

    // The frame's colour clear waits for its first draw call, which may cover every pixel with opaque ones and so
    // make the clear needless: each draw call into the frame first clears it if still pending.
    void clearBeforeDrawing();
    // Whether nothing has been drawn into the frame yet and its clear is still pending.
    bool frameUntouched() const { return clearPending; }
    // For a draw call that covers every pixel of the frame with opaque ones: the clear is not needed.
    void frameCovered() { clearPending = false; }

    // Back to a pristine director, for tests: the scene is dropped and the settings reset.
    void reset();

private:
    bool canDraw() const;
    void switchToNextScene();
    void drawScene();

    View* view = nullptr;
    Scene* running = nullptr;
    Scene* next = nullptr;
    float contentScale = 1.f;
    bool displayStats = false;
    bool depthTest = false;
    bool clearPending = false;
    double interval = 1.0 / 60.0;
    bool paused = false;
    bool ended = false;
    // An end asked for inside a frame's updates waits until they are done.
    bool inUpdates = false;
    bool endPending = false;
    bool drawingEnabled = true;
    unsigned long frames = 0;
};

} // namespace eng

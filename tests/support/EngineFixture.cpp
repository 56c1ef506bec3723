/*
 * Sets up the engine's shared objects before a test and takes them down afterwards, from the
 * scenes and touches through the game singletons to the textures, the GL context and the store. An
 * override of SetUp has to call this one before it uses the files, the store or the view.
 */
#include "tests/support/EngineFixture.h"

#include "tests/support/CommonSingletons.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/ReleasePool.h"
#include "runtime/engine/Store.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/engine/TouchDispatcher.h"
#include "runtime/engine/View.h"

void EngineFixture::SetUp() {
    eng::Files::get()->setResourceRoot(TOVIK_ASSETS_DIR);
    eng::Files::get()->setWritableRoot(data.path());
    // A failed assertion returns from SetUp at once, so the view is then left unset.
    ASSERT_TRUE(eng::Store::get()->open(data.path()));
    setViewSize(320, 480);
}

EngineFixture::~EngineFixture() { deleteCommonSingletons(); }

void EngineFixture::TearDown() {
    eng::Director::get()->reset();
    eng::TouchDispatcher::get()->cancelAllTouches();
    eng::TouchDispatcher::get()->removeAllDelegates();
    eng::ReleasePool::get()->drain();
    // After the scenes went, as their controls report their end to the game's hooks.
    deleteCommonSingletons();
    // Drained a second time for whatever the deletions above put into the pool.
    eng::ReleasePool::get()->drain();
    // The textures go while the GL context still exists, as GL objects belong to their context.
    eng::TextureCache::get()->removeAll();
    eng::View::shared()->setCanDraw(false);
    gl.destroy();
    eng::Store::get()->close();
}

void EngineFixture::setViewSize(float width, float height) {
    eng::View::shared()->setFrameSize(width, height);
    eng::Director::get()->setView(eng::View::shared());
}

// A failure is recorded but does not stop the test, so the caller has to check the result before
// drawing.
bool EngineFixture::startGL(int width, int height) {
    if (!gl.create(width, height)) {
        ADD_FAILURE() << "no headless GL context: " << gl.error();
        return false;
    }
    eng::View::shared()->setCanDraw(true);
    setViewSize(static_cast<float>(width), static_cast<float>(height));
    return true;
}

void EngineFixture::runFrames(int n) {
    for (int i = 0; i < n; ++i) eng::Director::get()->mainLoop(1.f / 60.f);
}

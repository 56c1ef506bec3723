#include "game/platform/RendererNatives.h"

#include "game/core/TovikApplication.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/View.h"

// The director has no view only before the first call of the process; a later call comes with a GL context
// made again, which needs the textures and the GL state back and nothing else.
extern "C" JNIEXPORT void JNICALL Java_com_brindlemoor_tovik_TovikRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                                     jint height) {
    eng::Director* director = eng::Director::get();
    if (!director->getView()) {
        eng::View* view = eng::View::shared();
        view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        director->setView(view);
        // Lives until the process ends.
        TovikApplication* app = new TovikApplication();
        app->run();
        return;
    }
    director->reloadAllTextures();
    director->restoreGLDefaults();
}

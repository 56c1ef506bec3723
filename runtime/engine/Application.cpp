/*
 * Registers the newest application object as the shared one and launches it.
 */
#include "runtime/engine/Application.h"

namespace eng {

Application* Application::instance = nullptr;

Application::Application() { instance = this; }

Application::~Application() {
    // An older object must not clear a newer one's registration.
    if (instance == this) instance = nullptr;
}

bool Application::run() { return applicationDidFinishLaunching(); }

} // namespace eng

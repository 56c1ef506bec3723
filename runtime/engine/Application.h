#pragma once

namespace eng {

// The application object the platform drives: launched once, then told when it leaves for the
// background and when it comes back. The game derives its own from it.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application, or null before it is made.
    static Application* shared() { return instance; }

    // Calls the launch hook; answers what it answered.
    bool run();
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

private:
    static Application* instance;
};

} // namespace eng

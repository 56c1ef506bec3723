#pragma once
#include "runtime/engine/Application.h"

// The game's application object: made once by the start-up entry and kept until the process ends.
class TovikApplication : public eng::Application {
public:
    // Ends the process.
    ~TovikApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

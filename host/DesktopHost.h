#pragma once
#include <memory>
#include <string>

#include "host/Autoplay.h"
#include "host/HostOptions.h"
#include "host/InputScript.h"
#include "host/SoundLog.h"
#include "runtime/gles/HeadlessContext.h"

class JavaActivity;

// Our stand-in for the phone's activity: makes the surface, drives the frames, takes screenshots.
class DesktopHost {
public:
    explicit DesktopHost(const HostOptions& options);
    ~DesktopHost();
    // The process exit code.
    int run();
    // Frames drawn and ended on the surface, as a display shows them.
    long framesShown() const { return gl.framesEnded(); }

private:
    bool prepareFolders();
    bool startJava();
    bool startSurface();
    void shoot();
    void deliver(const InputScript::Event& event);
    void printSummary(long frames) const;
    void reportMemory() const;

    HostOptions options;
    gles::HeadlessContext gl;
    InputScript input;
    std::unique_ptr<Autoplay> player;
    SoundLog sounds;
    // Only with --jvm.
    std::unique_ptr<JavaActivity> java;
    // In the background the activity draws no frames.
    bool suspended = false;
    // Frames run so far; headless, the game's clock counts them, so a run replays from its input.
    long frame = 0;
};

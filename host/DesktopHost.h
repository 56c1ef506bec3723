#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "host/Autoplay.h"
#include "host/DesktopKeys.h"
#include "host/HostOptions.h"
#include "host/InputScript.h"
#include "host/SoundLog.h"
#include "host/ThreadTimes.h"
#include "runtime/gles/Surface.h"

class JavaActivity;
class WindowInput;

// Our stand-in for the phone's activity: makes the surface (headless or a window) and the sound output,
// drives the frames, feeds the input, takes screenshots.
class DesktopHost {
public:
    explicit DesktopHost(const HostOptions& options);
    ~DesktopHost();
    // The process exit code.
    int run();
    // Frames drawn and ended on the surface, as a display shows them.
    long framesShown() const { return gl ? gl->framesEnded() : 0; }

private:
    bool prepareFolders();
    bool startJava();
    bool startSurface();
    void startAudio();
    void shoot();
    // The script's and the window's input of this frame, then the held keys' tilt.
    void feed();
    void deliver(const InputScript::Event& event);
    void quit();
    // Shows the player what the activity presents, in a window, and hands back the answers; true when
    // anything was shown.
    bool askPlayer();
    void printSummary(long frames) const;
    void reportMemory() const;
    void noteScene();
    void reportTiming(std::chrono::steady_clock::duration loop, const std::vector<float>& took) const;

    HostOptions options;
    std::unique_ptr<gles::Surface> gl;
    // Only in a window.
    std::unique_ptr<WindowInput> windowInput;
    InputScript input;
    DesktopKeys keys;
    std::unique_ptr<Autoplay> player;
    SoundLog sounds;
    // Only with --jvm.
    std::unique_ptr<JavaActivity> java;
    // In the background the activity draws no frames.
    bool suspended = false;
    bool soundLogCut = false;
    // Frames run so far; headless, the game's clock counts them, so a run replays from its input.
    long frame = 0;
    // The frames that first ran each visit of the start screen, and each start of the game scene.
    std::vector<long> startVisits, gameStarts;
    int lastScene = -1;
    long sceneBegan = 0;
    // With timing: the frame loop's time over its first minute, its warm-up.
    double minuteSeconds = -1;
    // With timing: the threads' CPU time at the end of that minute.
    ThreadTimes cpuAtMinute;
};

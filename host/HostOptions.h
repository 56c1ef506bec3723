#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The command line of tovik-desktop.
struct HostOptions {
    std::string assets;
    std::string data = "data";
    int width = 640;
    int height = 960;
    long frames = 600;
    // A window runs until it is closed unless --frames was given.
    bool framesGiven = false;
    uint64_t seed = 1;
    std::string shots;
    std::string input;
    long shotEvery = 60;
    // With shots, only the frames that are shot are drawn; the others run the same without their picture.
    bool drawShotsOnly = false;
    // The host plays by itself, with `randomInput` extra random events per thousand frames.
    bool autoplay = false;
    long randomInput = 0;
    // No GL context: the frames run without drawing.
    bool draw = true;
    // Frames after which the resident memory is written to stderr; with `timing` the frame loop's time
    // and the peak memory at the end, with the longest frame and the 99th percentile of the frames' times.
    std::vector<long> rssAt;
    bool timing = false;
    // The game runs inside a Java VM with the stand-in activity, which logs its calls to javaCalls; a
    // window has it unless told otherwise, and there it presents to the player what a phone would.
    bool jvm = false;
    bool noJvm = false;
    std::string javaCalls;
    // Where each sound the game starts is written, with its frame; none when empty.
    std::string sounds;
    // A desktop window instead of the headless surface; input then comes from the window too.
    bool window = false;
    // In a window: frames sooner than 1/60 s are waited out; off, frames run as fast as they are drawn.
    bool vsync = true;
    // The sound output: "openal" (audible) or "silent" (the recorder); empty picks openal in a window.
    std::string audio;
    // Only the usage was asked for.
    bool help = false;

    // False, with the reason in *error, on a bad command line.
    bool parse(int argc, char** argv, std::string* error);
    bool audible() const { return audio == "openal" || (audio.empty() && window); }
    bool java() const { return jvm || (window && !noJvm); }
    // Frames after which the host stops; negative for none.
    long frameLimit() const { return window && !framesGiven ? -1 : frames; }
    // Whether the frame counted from 0 is drawn.
    bool drawsFrame(long frame) const { return !drawShotsOnly || shots.empty() || (frame + 1) % shotEvery == 0; }
    static const char* usage();
};

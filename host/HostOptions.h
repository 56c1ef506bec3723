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
    uint64_t seed = 1;
    std::string shots;
    std::string input;
    long shotEvery = 60;
    // The host plays by itself, with `randomInput` extra random events per thousand frames.
    bool autoplay = false;
    long randomInput = 0;
    // No GL context: the frames run without drawing.
    bool draw = true;
    // Frames after which the resident memory is written to stderr; with `timing` the frame loop's time
    // and the peak memory at the end.
    std::vector<long> rssAt;
    bool timing = false;
    // The game runs inside a Java VM with the stand-in activity, which logs its calls to javaCalls.
    bool jvm = false;
    std::string javaCalls;
    // Where each sound the game starts is written, with its frame; none when empty.
    std::string sounds;
    // Only the usage was asked for.
    bool help = false;

    // False, with the reason in *error, on a bad command line.
    bool parse(int argc, char** argv, std::string* error);
    static const char* usage();
};

#pragma once
#include <cstdint>
#include <string>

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
    // The game runs inside a Java VM with the stand-in activity, which logs its calls to javaCalls.
    bool jvm = false;
    std::string javaCalls;
    // Only the usage was asked for.
    bool help = false;

    // False, with the reason in *error, on a bad command line.
    bool parse(int argc, char** argv, std::string* error);
    static const char* usage();
};

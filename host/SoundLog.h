#pragma once
#include <fstream>
#include <string>

// The sounds the game starts, written as they start, one a line: "FRAME effect NAME" or "FRAME music NAME".
// The host makes no sound; this is how a run's sounds can be heard afterwards.
class SoundLog {
public:
    // False when the file cannot be written.
    bool open(const std::string& file);
    // Writes what started during the frame, when open, and lets the recorder forget it either way.
    void take(long frame);

private:
    std::ofstream out;
};

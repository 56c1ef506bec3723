#pragma once
#include <fstream>
#include <string>
#include <vector>

// The sounds the game starts, written as they start, one a line: "FRAME effect NAME" or "FRAME music NAME",
// whichever output plays them. This is how a silent run's sounds can be heard afterwards.
class SoundLog {
public:
    ~SoundLog();
    // False when the file cannot be written.
    bool open(const std::string& file);
    // Writes what started during the frame, when open, and lets the silent recorder forget it either way.
    // False when the lines could not be written (a full disk): the log is closed then, cut short.
    bool take(long frame);

private:
    std::ofstream out;
    bool listening = false;
    std::vector<std::string> started; // "effect NAME" or "music NAME" of this frame
};

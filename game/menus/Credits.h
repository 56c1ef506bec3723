#pragma once
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/platform/GameServiceManager.h"

// The lines of the credits roll, built once with the application's version and the localised headings.
class Credits : public Singleton<Credits> {
public:
    Credits();

    int getNumLines() const { return static_cast<int>(lines.size()); }
    // A line out of range is empty.
    std::string getLine(int i) const;

private:
    std::vector<std::string> lines;
    GameServiceManager services;
};

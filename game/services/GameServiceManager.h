#pragma once
#include <string>

// The face of the platform's services that screens and controllers embed.
class GameServiceManager {
public:
    std::string getLocalizedString(const std::string& key);
};

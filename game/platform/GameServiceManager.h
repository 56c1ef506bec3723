#pragma once
#include <string>

// The face of the platform's services that screens and controllers own, one per owner.
class GameServiceManager {
public:
    // The on-screen text of a "TXT__" key; a missing key gives "" after a warning.
    std::string getLocalizedString(const std::string& key) const;
};

#pragma once
#include <string>

// The face of the platform's services that screens and controllers own, one per owner.
class GameServiceManager {
public:
    // The on-screen text of a "TXT__" key; a missing key gives "" after a warning.
    std::string getLocalizedString(const std::string& key) const;

    bool IsOnline() const;
    void UnlockAchievement(const std::string& id) const;
    // The platform keeps one board, so the board's name stays here.
    void ApplyScore(const std::string& board, int score) const;
};

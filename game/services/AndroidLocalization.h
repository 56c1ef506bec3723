#pragma once
#include <map>
#include <string>

#include "game/core/Singleton.h"

// The table of on-screen texts by key, in English, built in code on first use.
class AndroidLocalization : public Singleton<AndroidLocalization> {
public:
    AndroidLocalization();

    // Keeps the first text of a key.
    void set(const std::string& key, const std::string& text);
    // "" with a warning for a missing key.
    std::string get(const std::string& key);

private:
    std::map<std::string, std::string> texts;
};

#pragma once
#include <cstddef>
#include <map>
#include <string>

#include "game/core/Singleton.h"

// The single-language text table behind every on-screen text, built in code on first use.
// Screens reach it only through GameServiceManager::getLocalizedString.
class AndroidLocalization : public Singleton<AndroidLocalization> {
public:
    struct Row {
        const char* key;
        const char* text;
    };
    // The built-in rows, in ascending byte order of their keys (AndroidLocalizationRows.cpp).
    static const Row rows[];
    static const size_t rowCount;

    AndroidLocalization();

    // A key already present keeps its first text.
    void set(const std::string& key, const std::string& text);
    // A missing key warns on every request and gives the empty text.
    std::string get(const std::string& key) const;
    // Kept for the translators' export; it writes nothing.
    void print_for_manually_copy_paste(std::map<std::string, std::string>&) {}

private:
    std::map<std::string, std::string> texts;
};

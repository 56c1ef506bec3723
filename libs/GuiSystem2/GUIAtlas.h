#pragma once
#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "libs/GuiSystem2/Box.h"
#include "libs/GuiSystem2/Vector2.h"

// The sprite table of a GUI atlas: sprite name to texture box, in fractions of the nominal atlas size.
class GUIAtlas {
public:
    GUIAtlas() { ++changes; }
    ~GUIAtlas() { ++changes; }
    GUIAtlas(const GUIAtlas&) = delete;
    GUIAtlas& operator=(const GUIAtlas&) = delete;

    // Replaces the table with the file's sprites; a missing or empty file leaves it empty.
    void Load(const std::string& file, const Vector2& nominalSize);
    // The same from text in memory, which need not end in a zero byte; source names it in warnings.
    void LoadFromMemory(const char* data, size_t size, const Vector2& nominalSize, const std::string& source);

    // (0, 0, 1, 1) for a name not in the table, with a warning unless the name is empty: once per name and
    // table, as the controls of a damaged table look their names up again every frame.
    Box GetTextureCoords(const std::string& name) const;
    bool Has(const std::string& name) const { return sprites.count(name) > 0; }
    int Count() const { return static_cast<int>(sprites.size()); }
    void Free();
    // Steps whenever any table is made, emptied (as every load first does) or deleted: what a reader looked up
    // in a table holds while this stays.
    static unsigned long Changes() { return changes; }

    // "12,34" gives (12, 34).
    static Vector2 String2Vector(const std::string& text);

private:
    std::map<std::string, Box> sprites;
    mutable std::set<std::string> warnedMissing;
    static unsigned long changes;
};

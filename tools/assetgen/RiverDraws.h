#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

// How the level scripts draw each piece's layers: how far into a run, how hard the scripts that draw it
// are, and what their stages ask of it. The layer designer sets a layer's difficulty and vocabulary by it.
class RiverDraws {
public:
    struct Draw {
        int tier = 9;              // 0 gentlest (the tutorial) to 9, the easiest script that draws it
        float fewestMetres = 1e9f; // the least distance at which a run can meet it
        float mostMetres = 0;      // the greatest, the looped stages counted to `LoopMetres`
        bool startsARun = false;   // a script's first stage, or the bridge start
        bool piranhas = false;     // a stage that names piranhas draws it
        bool advent = false;       // an advent day's script draws it
        std::set<std::string> after; // the pieces of the stages a run meets just before it
    };
    using Key = std::pair<std::string, int>; // file and object layer

    // The distance that looped stages are designed for: beyond it the river is faster than any run lasts.
    static constexpr float LoopMetres = 2000.f;
    // Any piece's rows, as its file fixes them.
    static int rowsOf(const std::string& file);

    // Built once: walks every script.
    static const std::map<Key, Draw>& all();
    static const Draw& of(const std::string& file, int layer);
};

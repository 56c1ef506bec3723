#pragma once
#include <vector>

// The sprites of the GUI atlases, by the names the screens ask for. Screens that name new sprites add rows.
class GuiAtlasSprites {
public:
    enum Atlas {
        InGame = 1,
        StartSummer = 2,
        StartAutomn = 4,
        StartWinter = 8,
        Start = StartSummer | StartAutomn | StartWinter,
        Both = InGame | Start
    };

    struct Sprite {
        const char* name;
        int width;
        int height;
        unsigned atlases;
        int frame = 0; // when set, a frame of this width around a clear middle
    };

    static const std::vector<Sprite>& all();
};

#include "tools/assetgen/GuiAtlasSprites.h"

const std::vector<GuiAtlasSprites::Sprite>& GuiAtlasSprites::all() {
    static const std::vector<Sprite> sprites = {
        // The scroll panel of the menus.
        {"score menu/box_boarder", 256, 256, Both},
        {"score menu/medal_container", 128, 128, Both},
        // The run: the stats banner, the distance and star counters, the distance banner.
        {"banner/banner", 512, 200, InGame},
        {"ingame signs/gui_meters", 80, 80, InGame},
        {"ingame signs/gui_star", 80, 80, InGame},
        {"score menu/score_glow", 256, 256, InGame},
        {"goals menu/goal_reach", 128, 128, InGame},
    };
    return sprites;
}

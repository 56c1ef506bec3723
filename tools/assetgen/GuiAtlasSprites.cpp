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
        // The pop-ups: the orange star's points and the digits of the countdown.
        {"shop menu/item_star", 64, 64, InGame},
        {"countdown/counter_1", 120, 160, InGame},
        {"countdown/counter_2", 124, 160, InGame},
        {"countdown/counter_3", 128, 160, InGame},
        // The pause button and the loading screen's bar with its fish.
        {"pause_btn", 96, 96, InGame},
        {"top menu/progressbar_layer01", 400, 60, InGame},
        {"top menu/progressbar_layer02", 400, 60, InGame},
        {"top menu/progressbar_layer03", 400, 60, InGame},
        {"top menu/progressbar_fish", 80, 60, InGame},
        {"top menu/progressbar_fish_daror", 80, 60, InGame},
        // The modal messages: their close button and the icons of the information messages.
        {"inCommon/btn_close", 96, 96, Both},
        {"inCommon/process_success", 160, 160, Both},
        {"inCommon/process_failed", 160, 160, Both},
        // The store's wait screen.
        {"score menu/box_tovik", 128, 128, InGame},
        {"top menu/loading_fish", 128, 128, InGame},
        {"top menu/loading_circle", 128, 128, InGame},
        // The result sharing and the score page's share buttons.
        {"share menu/share_menu_container", 512, 256, InGame},
        {"share menu/share_star", 48, 48, InGame},
        {"share menu/btn_close", 96, 96, InGame},
        {"score menu/btn_facebook", 128, 128, InGame},
        {"score menu/btn_twitter", 128, 128, InGame},
        {"score menu/btn_everyplay", 128, 128, InGame},
    };
    return sprites;
}

#include "tools/assetgen/GuiAtlasSprites.h"

#include <cstdio>
#include <string>

namespace {

// A numbered series of frames, every step-th from the first to the last.
void addSeries(std::vector<GuiAtlasSprites::Sprite>& out, const char* stem, int last, int step, int w, int h,
               unsigned atlases) {
    static std::vector<std::string> names; // the rows point into it for the life of the process
    names.reserve(128);
    for (int n = 1; n <= last; n += step) {
        char text[64];
        std::snprintf(text, sizeof text, "%s_%04d", stem, n);
        names.emplace_back(text);
        out.push_back({names.back().c_str(), w, h, atlases});
    }
}

std::vector<GuiAtlasSprites::Sprite> withSeries(std::vector<GuiAtlasSprites::Sprite> sprites) {
    addSeries(sprites, "Start menu/fish", 31, 2, 120, 80, GuiAtlasSprites::Start);
    addSeries(sprites, "Start menu/fish_jump", 49, 6, 120, 160, GuiAtlasSprites::Start);
    addSeries(sprites, "Start menu/fish_jump_splash", 21, 4, 200, 150, GuiAtlasSprites::Start);
    addSeries(sprites, "Start menu/plant", 29, 4, 60, 140, GuiAtlasSprites::Start);
    // The advent days' trophies.
    addSeries(sprites, "xmas/menu1/achievement_icons_export", 25, 1, 56, 56, GuiAtlasSprites::InGame);
    return sprites;
}

} // namespace

const std::vector<GuiAtlasSprites::Sprite>& GuiAtlasSprites::all() {
    static const std::vector<Sprite> sprites = withSeries({
        // The scroll panel of the menus.
        {"score menu/box_boarder", 256, 256, Both},
        {"score menu/medal_container", 60, 60, Both},
        // The run: the stats banner, the distance and star counters, the distance banner.
        {"banner/banner", 512, 200, InGame},
        // Narrow, so that the metre counter stands clear of the statistics page's tab beside it; low, so that
        // the counter's box (nine tenths of its height) holds five digits in the room left of it.
        {"ingame signs/gui_meters", 54, 60, InGame},
        {"ingame signs/gui_star", 80, 80, InGame},
        {"score menu/score_glow", 256, 256, InGame},
        // A goal's icon as large as the others on the goals page, whose rows it would overlap at twice their size.
        {"goals menu/goal_reach", 64, 64, InGame},
        // The pop-ups: the orange star's points and the digits of the countdown.
        {"shop menu/item_star", 44, 44, InGame},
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
        // The continue offer: its buy box, title, countdown plate, ribbon and blur.
        // Wide enough that a price of seven digits stands between "Cost" and the star at the line's height.
        {"GameOverContinue/bg", 408, 120, InGame},
        {"xmas/menu1/box_color_01", 400, 160, InGame},
        {"xmas/menu1/box_color_02", 160, 120, InGame},
        {"Show video offer/ribbon", 480, 120, InGame},
        {"Show video offer/black_blur", 256, 256, InGame},
        {"Show video offer/blue_dot", 128, 128, InGame},
        {"Show video offer/tovik_continue", 160, 160, InGame},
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
        // The in-game menu's tabs, page arrows and bottom bar. The tabs stand half a screen's width apart and grow
        // with the mean of its width and height: at this width they stay apart up to a screen of 9 by 21.
        {"top menu/topmenu_stats", 232, 96, InGame},
        {"top menu/topmenu_goals", 232, 96, InGame},
        {"top menu/topmenu_score", 232, 96, InGame},
        {"top menu/topmenu_shop", 232, 96, InGame},
        {"top menu/topmenu_getstars", 232, 96, InGame},
        {"top menu/topmenu_challenges", 232, 96, InGame},
        {"top menu/topmenu_left", 64, 96, InGame},
        {"top menu/topmenu_right", 64, 96, InGame},
        {"score menu/btn_play", 256, 160, InGame},
        {"score menu/btn_headstart_state1", 192, 160, InGame},
        {"score menu/btn_headstart_state2", 192, 160, InGame},
        {"score menu/btn_continue_state1", 192, 160, InGame},
        {"score menu/btn_continue_state2", 192, 160, InGame},
        // The score and statistics pages, the afford badge and the star messages.
        {"score menu/counter_container", 64, 64, InGame},
        {"score menu/box_beige", 128, 128, InGame},
        {"score menu/btn_get_stars", 160, 120, InGame},
        {"score menu/btn_shop", 160, 120, InGame},
        {"score menu/btn_main_menu", 104, 120, InGame},
        {"score menu/post_banner", 120, 60, InGame},
        {"score menu/complete_game_award", 128, 128, InGame},
        {"score menu/medal", 48, 48, InGame},
        {"score menu/fish_stone", 128, 128, InGame},
        {"score menu/fish_tree", 128, 128, InGame},
        {"score menu/fish_net", 128, 128, InGame},
        {"score menu/fish_fire", 128, 128, InGame},
        {"score menu/fish_piranha", 128, 128, InGame},
        {"score menu/fish_stone_daror", 128, 128, InGame},
        {"score menu/fish_tree_daror", 128, 128, InGame},
        {"score menu/fish_net_daror", 128, 128, InGame},
        {"score menu/fish_fire_daror", 128, 128, InGame},
        {"score menu/fish_piranha_daror", 128, 128, InGame},
        {"score menu/free_stars", 140, 100, InGame},
        {"score menu/get_stars", 140, 100, InGame},
        {"shop menu/starcounter_container", 256, 80, InGame},
        {"shop menu/item_title_container", 320, 56, InGame},
        {"stats menu/weekly_hiscore_btn", 160, 96, InGame},
        // A goal row's skip button hangs right of its frame, which ends an eighth of the screen from its edge.
        {"goals menu/lock", 72, 72, InGame},
        {"tutorial/arrow", 96, 128, InGame},
        // The tutorial's prompts and the goals page's hint during the tutorial.
        {"tutorial/device_tilt", 320, 140, InGame},
        {"tutorial/score_glow", 256, 256, InGame},
        {"tutorial/thumbs_up", 160, 160, InGame},
        {"info panels/star", 128, 128, InGame},
        // Centred at two thirds of the height above the hint's text: its card, the upper part, covers where the
        // tutorial's prompts stand and ends above the text.
        {"goals menu/goal_reach_ingame", 426, 292, InGame},
        // The advent calendar and the advent day page with the booster icons.
        {"xmas/menu1/present_counter", 256, 96, InGame},
        {"xmas/menu1/btn_trophyroom", 512, 96, InGame},
        {"xmas/menu1/btn_play", 128, 96, InGame},
        {"xmas/menu1/present", 80, 80, InGame},
        {"xmas/menu1/present_open", 96, 80, InGame},
        {"xmas/menu1/light_off", 40, 40, InGame},
        {"xmas/menu1/light_red", 40, 40, InGame},
        {"xmas/menu1/light_green", 40, 40, InGame},
        {"xmas/menu1/light_blue", 40, 40, InGame},
        {"xmas/menu2/box_color_bottom", 128, 128, InGame},
        {"xmas/menu2/box_color_frame", 128, 128, InGame},
        {"xmas/menu2/box_color_01", 128, 128, InGame},
        {"xmas/menu2/condition_container", 128, 128, InGame},
        {"xmas/menu2/condition_done_yes", 64, 64, InGame},
        {"xmas/menu2/condition_done_no", 64, 64, InGame},
        {"xmas/menu2/light_off", 64, 64, InGame},
        {"xmas/menu2/light_red", 64, 64, InGame},
        {"xmas/menu2/light_green", 64, 64, InGame},
        {"xmas/menu2/light_blue", 64, 64, InGame},
        {"xmas/menu2/top_ornament", 320, 80, InGame, 8}, // the lights show through it
        {"xmas/menu2/use_boosters", 320, 64, InGame},
        {"xmas/menu2/boosters_price", 128, 48, InGame},
        {"xmas/menu2/counter_container", 48, 48, InGame},
        {"xmas/menu2/counter_zero", 48, 48, InGame},
        {"xmas/menu2/xmas_start_btn", 384, 160, InGame},
        {"xmas/menu2/btn_back", 128, 128, InGame},
        {"xmas/menu2/booster_immunity_candylog", 96, 96, InGame},
        {"xmas/menu2/booster_immunity_fire", 96, 96, InGame},
        {"xmas/menu2/booster_immunity_muffin", 96, 96, InGame},
        {"xmas/menu2/booster_immunity_piranha", 96, 96, InGame},
        {"xmas/menu2/booster_speedup", 96, 96, InGame},
        {"xmas/menu2/booster_xtralife", 96, 96, InGame},
        {"shop menu/item_pic_rocket", 96, 96, InGame},
        {"shop menu/item_pic_shield", 96, 96, InGame},
        {"shop menu/item_pic_superstar", 96, 96, InGame},
        {"shop menu/item_pic_magnet", 96, 96, InGame},
        {"shop menu/item_pic_doublejump", 96, 96, InGame},
        {"shop menu/item_pic_doubledive", 96, 96, InGame},
        {"shop menu/item_pic_strafe", 96, 96, InGame},
        // The shop page, its rows, and the catalogue pictures of the items it lists.
        {"shop menu/btn_getstars", 384, 96, InGame},
        {"shop menu/item_pic", 112, 112, InGame},
        {"shop menu/upgrade_level0_state1", 64, 40, InGame},
        {"shop menu/upgrade_level1_state1", 64, 40, InGame},
        {"shop menu/upgrade_level2_state1", 64, 40, InGame},
        {"shop menu/upgrade_level3_state1", 64, 40, InGame},
        {"shop menu/upgrade_level0_state2", 64, 40, InGame},
        {"shop menu/upgrade_level1_state2", 64, 40, InGame},
        {"shop menu/upgrade_level2_state2", 64, 40, InGame},
        {"shop menu/upgrade_level3_state2", 64, 40, InGame},
        {"shop menu/btn_upgrade", 77, 64, InGame},
        {"shop menu/btn_get", 77, 64, InGame},
        {"shop menu/btn_buy", 77, 64, InGame},
        {"shop menu/btn_use", 77, 64, InGame},
        {"shop menu/btn_upgrade_complete", 77, 64, InGame},
        {"tovikCharacter/character_select_tovik", 80, 80, InGame},
        {"tovikCharacter/character_select_pingy", 80, 80, InGame},
        {"shop menu/item_pic_destructive", 80, 80, InGame},
        {"shop menu/item_pic_shrink", 80, 80, InGame},
        {"shop menu/item_pic_headstart", 80, 80, InGame},
        {"shop menu/item_pic_mega_headstart", 80, 80, InGame},
        {"shop menu/item_pic_continue", 80, 80, InGame},
        // The get-stars page: its buttons and the pictures of its offers, some named with a hyphen.
        {"get stars menu/btn_buy", 96, 64, InGame},
        {"get stars menu/btn_get", 96, 64, InGame},
        {"get stars menu/get-stars_icon_0005", 80, 80, InGame},
        {"get stars menu/get-stars_icon_00010", 80, 80, InGame},
        {"get stars menu/get-stars_icon_0006", 80, 80, InGame},
        {"get stars menu/get-stars_icon_0008", 80, 80, InGame},
        {"get stars menu/get stars_icon_0003", 80, 80, InGame},
        {"get stars menu/get stars_icon_0002", 80, 80, InGame},
        {"get stars menu/get stars_icon_0001", 80, 80, InGame},
        {"get stars menu/get-stars_icon_0004", 80, 80, InGame},
        {"get stars menu/get stars_icon_0005", 80, 80, InGame},
        {"get stars menu/get stars_icon_0006", 80, 80, InGame},
        // The goals page's panels, the mission banner, the rank panel, the present and the trophy room.
        {"goals menu/medal", 48, 48, InGame},
        {"goals menu/togo_container", 200, 44, InGame},
        {"goals menu/goal_avoid", 64, 64, InGame},
        {"goals menu/goal_buy", 64, 64, InGame},
        {"goals menu/goal_collect", 64, 64, InGame},
        {"goals menu/goal_dodge", 64, 64, InGame},
        {"goals menu/goal_destructive_buy", 64, 64, InGame},
        {"goals menu/goal_destructive_use", 64, 64, InGame},
        {"xmas/menu2/condition_dive", 64, 64, InGame},
        {"xmas/menu2/condition_jump", 64, 64, InGame},
        {"xmas/menu2/condition_meters", 64, 64, InGame},
        {"xmas/menu2/condition_orange_present", 64, 64, InGame},
        {"xmas/menu2/condition_star", 64, 64, InGame},
        {"xmas/menu2/condition_use_greenstar", 64, 64, InGame},
        {"xmas/menu2/condition_use_magnet", 64, 64, InGame},
        {"xmas/menu2/condition_use_rocket", 64, 64, InGame},
        {"xmas/menu2/condition_use_shield", 64, 64, InGame},
        {"xmas/menu2/die_by_bridge", 64, 64, InGame},
        {"xmas/menu2/die_by_candylog", 64, 64, InGame},
        {"xmas/menu2/die_by_fire", 64, 64, InGame},
        {"xmas/menu2/die_by_muffinrock", 64, 64, InGame},
        {"xmas/menu2/die_by_net", 64, 64, InGame},
        {"xmas/menu2/die_by_piranha", 64, 64, InGame},
        {"xmas/menu2/condition_bank", 64, 64, InGame},
        {"score menu/rank_container", 400, 160, InGame},
        {"inCommon/present_01", 200, 88, InGame},
        {"inCommon/present_02", 200, 88, InGame},
        {"inCommon/present_glow", 128, 128, InGame},
        {"inCommon/present_03", 96, 96, InGame},
        {"inCommon/present_theme_fall", 96, 96, InGame},
        {"inCommon/present_theme_winter", 96, 96, InGame},
        {"shop menu/wallpaper_xmas_btn", 96, 96, InGame},
        {"xmas/menu1/trophyroom", 480, 56, InGame},
        {"xmas/menu1/trophy_container", 88, 88, InGame},
        // The start screen: the scenery, the bowl, the sign and the chaser.
        {"Start menu/sky", 320, 480, Start},
        {"Start menu/sun", 200, 200, Start},
        {"Start menu/window", 320, 480, Start, 16},
        {"Start menu/logotype", 480, 200, Start},
        {"Start menu/btn_options", 128, 128, Start},
        {"Start menu/btn_moregames", 128, 128, Start},
        {"Start menu/startscreen_bowl_back", 360, 360, Start},
        {"Start menu/startscreen_bowl_front", 320, 200, Start},
        {"Start menu/btn_shop", 200, 100, Start},
        {"Start menu/swipetostart", 360, 100, Start},
        {"Start menu/pelinora", 150, 200, Start},
        // The options curtain; its buttons fit the grid's 279 x 84 cell.
        {"Start menu/options_container", 640, 560, Start},
        {"Start menu/btn_leaderboards", 279, 84, Start},
        {"Start menu/btn_achievements", 279, 84, Start},
        {"Start menu/btn_FX_off", 279, 84, Start},
        {"Start menu/btn_FX", 279, 84, Start},
        {"Start menu/btn_music_off", 279, 84, Start},
        {"Start menu/btn_music", 279, 84, Start},
        {"Start menu/btn_tutoriel_off", 279, 84, Start},
        {"Start menu/btn_tutoriel", 279, 84, Start},
        {"Start menu/btn_credits", 279, 84, Start},
        {"Start menu/btn_pelinora_off", 279, 84, Start},
        {"Start menu/btn_pelinora_on", 279, 84, Start},
    });
    return sprites;
}

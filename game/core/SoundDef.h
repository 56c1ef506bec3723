#pragma once
#include <initializer_list>
#include <vector>

#include "game/core/PlaySound.h"
#include "game/core/Singleton.h"

// One notification per sound event of the game, each queuing a sound cue: its alternatives, in order
// (an id listed twice is picked twice as often), and its delay in frames. The chaser's lines ("talk")
// are rationed by her cooldown; tutorial lines sound only in the tutorial.
class SoundDef : public Singleton<SoundDef> {
public:
    // The scripted chaser line of a sound trigger in the river maps; other numbers are map errors.
    enum SOUND_TRIGGER_EVENT : int {
        STE_COMING_FOR_YOU = 0,
        STE_WHEN_I_SAY_JUMP = 1,
        STE_MEET_PIRANHAS = 2,
        STE_VERY_GOOD = 3,
        STE_PLAYING_IS_FUN = 4
    };

    SoundDef() = default;
    ~SoundDef();

    // Takes ownership of the cue.
    void play(PlaySound* cue) { cues.push_back(cue); }
    // Once per frame: every cue counts down, then at most one finished cue is dropped.
    void update();
    // The second character's own sound for an id; other ids stay.
    static SOUND_ID update_daror(SOUND_ID id);

    // The chaser.
    void ntf_trigger_sound(SOUND_TRIGGER_EVENT e);
    void ntf_pelinoraTalk_run1() { talk(); }
    void ntf_pelinoraTalk_run2() { queueTalk({30, 45, 48, 65, 65, 44, 58, 90, 93, 87}, 60); }
    void ntf_pelinoraTalk_run_falling1() { queueTalk({42}, 80); }
    void ntf_pelinoraTalk_run_falling2() { queueTalk({42, 42, 27, 63, 26, 40, 23, 94, 91}, 80); }
    void ntf_pelinoraTalk_canoo() { queueTalk({30, 45, 48, 64, 64, 64, 25, 44, 58, 112, 113}, 90); }
    void ntf_pelinoraTalk_canoo_after() { queueTalk({40, 27, 42, 26, 94}); }
    void ntf_pelinoraTalk_gameover() { queueTalk({51, 31, 25, 61, 50, 36, 115, 94}, 60); }
    void ntf_pelinoraTalk_headstart() { queueTalk({43}, 60); }
    void ntf_pelinoraTalk_startscreen() { queue({34}, 20); }
    void ntf_pelinora_canoo() { queueTalk({64}); }
    void ntf_pelinora_canoo_swipe() { queueTalk({1}); }
    void ntf_pelinora_run() { queueTalk({65}); }
    // Her fall always speaks, and silences her for a while.
    void ntf_pelinora_run_falling();

    // The river and the fish.
    void ntf_log_fire_spawn() { queue({0}); }
    void ntf_death_collision_fire() { queue({16}); }
    void ntf_collision_piranhia() { queue({17}); }
    void ntf_death_collision_piranhia() { queue({17}); }
    void ntf_death_collision_pelinora_net() { queue({17}); }
    void ntf_death_collision_hard_surface() { queue({18}); }
    void ntf_collision_log() { queue({20}); }
    void ntf_headstart_hit() { queue({20}); }
    void ntf_death_collision_hard_surface_above() { queue({20}); }
    void ntf_death_collision_hard_surface_under() { queue({20}); }
    void ntf_tovik_sidestep() { queue({21}); }
    void ntf_wave() { queue({21}); }
    void ntf_piranhia_haps() { queue({78}); }
    void ntf_piranhia_spawn() { queue({79}); }
    void ntf_tovik_dive_begin() { queue({134}); }
    void ntf_tovik_double_dive_begin() { queue({134}); }
    void ntf_tovik_jump_begin() { queue({135}); }
    void ntf_tovik_double_jump_begin() { queue({135}); }
    void ntf_tovik_jump_end() { queue({138}); }
    void ntf_tovik_dive_end() { queue({138}); }
    void ntf_headstart_splash() { queue({138}); }
    void ntf_splash() { queue({138}); }
    void ntf_tovik_slide_banks() {}
    void ntf_tovik_fire_death() {}

    // The fish's extra animations.
    void ntf_tovik_extra_ani__TOVIK_TILT() { queue({21}); }
    void ntf_tovik_extra_ani__TOVIK_EYES_SLIDE_BANKS() { queue({84}); }
    void ntf_tovik_extra_ani__TOVIK_LOOK_BACK_SPITEFULL() { queue({137}); }
    void ntf_tovik_extra_ani__TOVIK_LOOK_BACK_SURPRISED() { queue({139}); }
    void ntf_tovik_extra_ani__TOVIK_LOOK_FORWARD_SURPRISED() { queue({142, 143}); }
    void ntf_tovik_extra_ani__TOVIK_EYES_BOOST() {}
    void ntf_tovik_extra_ani__TOVIK_EYES_PELINORA() {}
    void ntf_tovik_extra_ani__TOVIK_EYES_COMBO() {}
    void ntf_tovik_extra_ani__TOVIK_FIRE() {}

    // Power-ups and their overlays.
    void ntf_powerup_collect_boost() { queue({81}); }
    void ntf_powerup_collect_rocket() { queue({82}); }
    void ntf_powerup_use_rocket() { queue({82}); }
    void ntf_powerup_collect_magnet() { queue({131}); }
    void ntf_powerup_use_magnet() { queue({131}); }
    void ntf_powerup_collect_shield() { queue({132}); }
    void ntf_powerup_use_shield() { queue({132}); }
    void ntf_powerup_collect_superstar() { queue({133}); }
    void ntf_powerup_collect_shrink() { queue({133}); }
    void ntf_powerup_collect_destructive() { queue({133}); }
    void ntf_powerup_use_superstar() { queue({133}); }
    void ntf_powerup_use_shrink() { queue({133}); }
    void ntf_powerup_use_destructive() { queue({133}); }
    void ntf_powerup_use_boost() {}
    void ntf_tovik_overlay_dissapear_superstar() { queue({80}); }
    void ntf_tovik_overlay_dissapear_magnet() { queue({80}); }
    void ntf_tovik_overlay_dissapear_shield() { queue({80}); }
    void ntf_tovik_overlay_dissapear_shrink() { queue({80}); }
    void ntf_tovik_overlay_dissapear_destructive() { queue({80}); }

    // The tutorial.
    void ntf_tutorial_swipe_arrow_dive() { queueTutorial({29}); }
    void ntf_tutorial_swipe_arrow_jump() { queueTutorial({39}); }
    void ntf_tutorial_swipe_to_dive_appeared() { queueTutorial({46}, 90); }
    void ntf_tutorial_swipe_to_jump_appeared() { queueTutorial({57}, 20); }
    void ntf_tutorial_you_are_ready() { queueTutorial({77}); }
    void ntf_tutorial_tilt() {}
    void ntf_tutorial_collect_star() {}

    // Menus, shop, start screen and the advent days.
    void ntf_startscreen_pelinora_shadow() { queue({66}); }
    void ntf_startscreen_fish_jump() { queue({73}); }
    void ntf_menu_buy_failed() { queue({67}); }
    void ntf_menu_button_click() { queue({68}); }
    void ntf_menu_goal_mission_panel_come_in() { queue({69}); }
    void ntf_menu_points() { queue({70}); }
    void ntf_menu_goal_get_medal() { queue({71}); }
    void ntf_menu_headstart_activate() { queue({72}); }
    void ntf_menu_continue_activate() { queue({72}); }
    void ntf_menu_buy_success() { queue({72}); }
    void ntf_bough_item_success() { queue({72}); }
    void ntf_toggle_season() { queue({72}); }
    void ntf_got_more_stars() { queue({72}); }
    void ntf_daror_selected() { queue({72}); }
    void ntf_xmas_mission_wobble() { queue({72}); }
    void ntf_menu_swipe() { queue({74}); }
    void ntf_new_hiscore() { queue({75}); }
    void ntf_present_opens() { queue({75}); }
    void ntf_score_count_pling() { queue({83}); }
    void ntf_user_got_day_present() { queue({107}); }
    void ntf_tovik_selected() {
        queue({108});
        queue({72});
    }

protected:
    // Alternatives in order; the list is never empty.
    void queue(std::initializer_list<SOUND_ID> ids, int delay = 0);
    // Whether the chaser may speak now; when she may, her cooldown starts.
    bool talk();
    void queueTalk(std::initializer_list<SOUND_ID> ids, int delay = 0) {
        if (talk()) queue(ids, delay);
    }
    void queueTutorial(std::initializer_list<SOUND_ID> ids, int delay = 0);

    std::vector<PlaySound*> cues;
};

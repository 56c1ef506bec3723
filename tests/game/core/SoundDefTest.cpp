/*
 * Checks which effect files the game's sound cues start, and on which frame. A test raises
 * notifications on the SoundDef singleton, which queue PlaySound cues, then steps frames by hand
 * and reads the started files back from the mixer's recorder. The singleton is a QueueProbe made
 * in SetUp, so calls go in through def() while the queue is read through probe. Random draws are
 * pinned with Random::override32, and the chaser's cooldown sits in PelinoraTalk, which has to be
 * stepped along with the cues. Two tests turn whole tables into text and compare its digest.
 */
#include "game/core/SoundDef.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/PelinoraTalk.h"
#include "game/core/PlaySound.h"
#include "game/core/SessionController.h"
#include "game/core/SoundId.h"
#include "runtime/engine/Store.h"
#include "runtime/system/Random.h"
#include "tests/game/run/BareTovikController.h"
#include "tests/game/core/SoundFixture.h"
#include "tests/support/TableDigest.h"

namespace {

// The cue list itself, for the tests that count or read what is queued.
class QueueProbe : public SoundDef {
public:
    size_t queued() const { return cues.size(); }
    const PlaySound& cue(size_t i) const { return *cues.at(i); }
};

class SoundDefTest : public SoundFixture {
protected:
    // The probe has to exist before anything asks for SoundDef::I(), because the tests raise cues
    // through def() and count them through probe, and both must be the same object. startSound()
    // comes last, so the recorder is empty when a test begins.
    void SetUp() override {
        SoundFixture::SetUp();
        new BareTovikController();
        probe = new QueueProbe();
        startSound();
    }
    // The probe goes first, while the rest of the sound stack still stands; the base class then
    // deletes what remains.
    void TearDown() override {
        delete probe;
        SoundFixture::TearDown();
    }

    SoundDef* def() { return SoundDef::I(); }
    // One game frame as far as the cues go: the cues, then the chaser's cooldown.
    void frame() {
        def()->update();
        PelinoraTalk::I()->update();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    QueueProbe* probe = nullptr;
};

// A cue spends two updates on top of its delay. With delay 20, the first 21 updates stay silent
// and the 22nd starts the file.
TEST_F(SoundDefTest, ACueOfDelayDPlaysOnItsUpdateDPlusTwo) {
    for (int delay : {0, 1, 20}) {
        SCOPED_TRACE(delay);
        recorder()->clear();
        def()->play(new PlaySound(68, delay));
        frames(delay + 1);
        EXPECT_TRUE(played().empty());
        frame();
        EXPECT_EQ(played(), std::vector<std::string>{"menu_click.OGG"});
        // Five more frames show that a cue which has played leaves the queue and does not sound
        // again.
        frames(5);
        EXPECT_EQ(played().size(), 1u);
        EXPECT_EQ(probe->queued(), 0u);
    }
}

// The three cues without delay all start on the second frame, but one finished cue leaves the
// queue per frame, so the length goes 4, 3, 2, 1. The two that linger must not start their files
// again while they wait to be removed.
TEST_F(SoundDefTest, CuesFinishingTogetherLeaveOneAFrameAndNonePlaysTwice) {
    def()->ntf_menu_swipe();
    def()->ntf_wave();
    def()->ntf_splash();
    def()->ntf_tutorial_swipe_to_jump_appeared(); // waits 20 frames and keeps counting meanwhile
    frame();
    EXPECT_EQ(probe->queued(), 4u);
    frame();
    EXPECT_EQ(played(), (std::vector<std::string>{"menu_swipe.OGG", "currents.OGG", "tovik_splash.OGG"}));
    EXPECT_EQ(probe->queued(), 3u);
    frame();
    EXPECT_EQ(probe->queued(), 2u);
    frame();
    EXPECT_EQ(probe->queued(), 1u);
    // These are frames 5 to 21. The tutorial cue has a delay of 20, so it is due on frame 22,
    // which shows that its count ran on while the finished cues were being removed.
    frames(17);
    EXPECT_EQ(played().size(), 3u);
    frame();
    EXPECT_EQ(played().back(), "mat_when_say_jump.OGG");
    frame();
    EXPECT_EQ(probe->queued(), 0u);
    EXPECT_EQ(played().size(), 4u);
}

TEST_F(SoundDefTest, TheDrawPicksAlternativesAsOftenAsTheyAreListed) {
    // run2 lists ten lines with 65 twice; canoo eleven with 64 three times; falling2 nine with 42 twice.
    // The draw is single precision: 0.30 x 10 falls just short of 3.
    const struct {
        void (SoundDef::*raise)();
        uint32_t draw;
        const char* file;
    } cases[] = {
        {&SoundDef::ntf_pelinoraTalk_run2, 0, "mat_dont_scared.OGG"},
        {&SoundDef::ntf_pelinoraTalk_run2, 30, "mat_playing_so_fun.OGG"},
        {&SoundDef::ntf_pelinoraTalk_run2, 31, "pelinora_run.OGG"},
        {&SoundDef::ntf_pelinoraTalk_run2, 149, "pelinora_run.OGG"},
        {&SoundDef::ntf_pelinoraTalk_run2, 50, "mat_not_hurt_you.OGG"},
        {&SoundDef::ntf_pelinoraTalk_run2, 99, "update1_mat_better_watch.OGG"},
        {&SoundDef::ntf_pelinoraTalk_canoo, 27, "mat_playing_so_fun.OGG"},
        {&SoundDef::ntf_pelinoraTalk_canoo, 28, "pelinora_row.OGG"},
        {&SoundDef::ntf_pelinoraTalk_canoo, 54, "pelinora_row.OGG"},
        {&SoundDef::ntf_pelinoraTalk_canoo, 55, "mat_best_goldfish.OGG"},
        {&SoundDef::ntf_pelinoraTalk_run_falling2, 22, "mat_never_escape.OGG"},
        {&SoundDef::ntf_pelinoraTalk_run_falling2, 23, "mat_come_back_here02.OGG"},
        {&SoundDef::ntf_tovik_extra_ani__TOVIK_LOOK_FORWARD_SURPRISED, 49, "tovik_surprise_front.OGG"},
        {&SoundDef::ntf_tovik_extra_ani__TOVIK_LOOK_FORWARD_SURPRISED, 50, "tovik_surprise_front02.OGG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        recorder()->clear();
        sys::Random::override32([&c] { return c.draw; });
        (def()->*c.raise)();
        // A hundred frames outlast the longest wait here, the canoo line's 90 plus two, and also
        // use up the chaser's cooldown, so the next case is not dropped.
        frames(100);
        EXPECT_EQ(played(), std::vector<std::string>{c.file});
    }
}

// Lines that come during the cooldown are dropped, not postponed, so they never show up later in
// the list of played files. The falling line skips the check but still starts a new cooldown of
// six frames for the lines after it.
TEST_F(SoundDefTest, TheChaserWaitsSixFramesBetweenLinesExceptWhenSheFalls) {
    def()->ntf_pelinoraTalk_canoo();
    frames(3);
    def()->ntf_pelinora_canoo_swipe(); // dropped
    frames(3);
    def()->ntf_pelinora_canoo_swipe(); // 6 frames later: queued
    frames(2);
    EXPECT_EQ(played(), std::vector<std::string>{"canoe_swipe.OGG"});

    recorder()->clear();
    def()->ntf_pelinora_run_falling(); // right after another line, and it restarts the cooldown
    def()->ntf_pelinora_run();         // dropped
    frames(5);
    def()->ntf_pelinoraTalk_run1(); // still dropped
    // This is the sixth frame after the falling line, so the headstart line raised next is
    // accepted, where run1 one frame earlier was not.
    frame();
    def()->ntf_pelinoraTalk_headstart();
    frames(62);
    EXPECT_EQ(played(), (std::vector<std::string>{"mat_swipe_fail.OGG", "mat_nice_flight.OGG"}));
    // By now 3 + 3 + 2 + 5 + 1 + 62 = 76 frames have passed since the canoo line was raised, and
    // it is due on the 92nd.
    EXPECT_EQ(probe->queued(), 1u); // the canoo line still waits its 90 frames
}

// Both lines are raised in the same frame, when the first has just started the cooldown. The start
// screen line is queued all the same and sounds within 22 frames.
TEST_F(SoundDefTest, OnlyTheStartScreenLineIsNotRationed) {
    def()->ntf_pelinora_run();
    def()->ntf_pelinoraTalk_startscreen();
    frames(22);
    EXPECT_EQ(played(), (std::vector<std::string>{"pelinora_run.OGG", "mat_fish_tonight.OGG"}));
}

// Events 5 and -1 lie outside the known triggers, and an empty file name marks them in the table.
// They must write the warning and play nothing, yet still use up the chaser's turn as a known
// trigger does.
TEST_F(SoundDefTest, SoundTriggersSpeakTheirLineAndAnUnknownOneWarnsAndSilencesHer) {
    const struct {
        int event;
        const char* file;
    } cases[] = {{0, "mat_coming_for_yer.OGG"}, {1, "mat_when_say_jump.OGG"}, {2, "mat_meet_piranhas.OGG"},
                 {3, "mat_very_good.OGG"},      {4, "mat_playing_so_fun.OGG"}, {5, ""}, {-1, ""}};
    // A draw of 0 picks the first alternative, so a trigger with several lines still gives a fixed
    // file.
    sys::Random::override32([] { return 0u; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        recorder()->clear();
        log.clear();
        def()->ntf_trigger_sound(static_cast<SoundDef::SOUND_TRIGGER_EVENT>(c.event));
        def()->ntf_pelinora_run(); // the trigger took the cooldown in any case
        // Six frames are enough for the trigger's line to start and for the cooldown to run out,
        // so the next event begins with the chaser free to speak.
        frames(6);
        EXPECT_EQ(played(), *c.file ? std::vector<std::string>{c.file} : std::vector<std::string>{});
        EXPECT_EQ(log.contains("SoundDef::ntf_trigger_soundunknown sound trigger event " + std::to_string(c.event)),
                  !*c.file);
    }
}

// The four notifications come in one frame and all of them sound during the tutorial, so they do
// not hold each other back as the chaser's rationed lines do. Outside the tutorial the same calls
// leave the recorder empty.
TEST_F(SoundDefTest, TutorialLinesSoundOnlyInTheTutorial) {
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        recorder()->clear();
        SessionController::I()->setTutorialActive(tutorial);
        def()->ntf_tutorial_swipe_arrow_dive();
        def()->ntf_tutorial_swipe_arrow_jump();
        def()->ntf_tutorial_you_are_ready();
        def()->ntf_tutorial_swipe_to_dive_appeared();
        frames(100);
        EXPECT_EQ(played(), tutorial ? (std::vector<std::string>{"mat_dive.OGG", "mat_jump.OGG",
                                                                 "notify_goal_complete.OGG", "mat_now_dive.OGG"})
                                     : std::vector<std::string>{});
    }
}

TEST_F(SoundDefTest, SelectingTheCharacterQueuesTwoCuesAndSomeEventsQueueNone) {
    def()->ntf_tovik_selected();
    EXPECT_EQ(probe->queued(), 2u);
    frames(2);
    EXPECT_EQ(played(), (std::vector<std::string>{"update1_mat_daror_welcome_back02.OGG", "menu_powerup_on.OGG"}));

    void (SoundDef::*silent[])() = {&SoundDef::ntf_tovik_slide_banks,
                                    &SoundDef::ntf_tovik_fire_death,
                                    &SoundDef::ntf_powerup_use_boost,
                                    &SoundDef::ntf_tovik_extra_ani__TOVIK_EYES_BOOST,
                                    &SoundDef::ntf_tovik_extra_ani__TOVIK_EYES_PELINORA,
                                    &SoundDef::ntf_tovik_extra_ani__TOVIK_EYES_COMBO,
                                    &SoundDef::ntf_tovik_extra_ani__TOVIK_FIRE,
                                    &SoundDef::ntf_tutorial_tilt,
                                    &SoundDef::ntf_tutorial_collect_star};
    // The two cues from the selection leave one per frame, so they need these extra frames to be
    // gone before an empty queue can prove that the next events add nothing.
    frames(5);
    for (auto raise : silent) (def()->*raise)();
    EXPECT_EQ(probe->queued(), 0u);
}

// A cue as delay/alternatives: the delay in updates, then the alternative drawn for each draw value
// 0 to 99 but the tens, 25 and 75, written as runs id*count. The values left out are where a list of
// up to twelve alternatives changes from one to the next, so rounding in the draw cannot move them.
std::string describeCue(const PlaySound& queued) {
    // Updating a copy leaves the queued cue as it was, so its delay can be measured without using
    // it up.
    PlaySound cue = queued;
    int updates = 0;
    // The limit ends the loop for a cue that never reports done; it would then show up in the text
    // with a delay of 998.
    while (!cue.done() && updates < 1000) {
        cue.update();
        ++updates;
    }
    // A cue is done on update delay + 2, so taking two off gives back the delay it was made with.
    std::string text = std::to_string(updates - 2) + "/";
    SOUND_ID last = -1;
    int count = 0;
    // Writes the run that has just ended, with a comma unless it is the first after the slash. At
    // the start count is 0, so the placeholder id -1 is not written.
    const auto flush = [&] {
        if (count) text += (text.back() == '/' ? "" : ",") + std::to_string(last) + "*" + std::to_string(count);
    };
    // Of the 100 draws, nine tens and two quarters are skipped, so the counts of one cue add up to
    // 89. In the run2 list, id 65 answers to 31 to 39 and 41 to 49, which gives "65*18". Zero is
    // kept because it always falls on the first alternative.
    for (uint32_t r = 0; r < 100; ++r) {
        if ((r % 10 == 0 && r) || r == 25 || r == 75) continue;
        sys::Random::override32([r] { return r; });
        const SOUND_ID id = queued.selectSound();
        if (id != last) {
            flush();
            last = id;
            count = 0;
        }
        ++count;
    }
    // The loop writes a run when the next id appears, so the last run has to be written here.
    flush();
    return text;
}

TEST_F(SoundDefTest, EveryOperationQueuesTheCuesOfTheCueTable) {
    using Raise = std::function<void(SoundDef&)>;
// Pairs the operation's name as text with a call to it, so the name in the dump cannot drift from
// the method that is called. A new operation has to be added to this list by hand to be covered.
#define CUE_OP(op) {#op, [](SoundDef& d) { d.op(); }}
    std::vector<std::pair<std::string, Raise>> operations = {
        CUE_OP(ntf_bough_item_success), CUE_OP(ntf_collision_log), CUE_OP(ntf_collision_piranhia),
        CUE_OP(ntf_daror_selected), CUE_OP(ntf_death_collision_fire), CUE_OP(ntf_death_collision_hard_surface),
        CUE_OP(ntf_death_collision_hard_surface_above), CUE_OP(ntf_death_collision_hard_surface_under),
        CUE_OP(ntf_death_collision_pelinora_net), CUE_OP(ntf_death_collision_piranhia), CUE_OP(ntf_got_more_stars),
        CUE_OP(ntf_headstart_hit), CUE_OP(ntf_headstart_splash), CUE_OP(ntf_log_fire_spawn),
        CUE_OP(ntf_menu_button_click), CUE_OP(ntf_menu_buy_failed), CUE_OP(ntf_menu_buy_success),
        CUE_OP(ntf_menu_continue_activate), CUE_OP(ntf_menu_goal_get_medal),
        CUE_OP(ntf_menu_goal_mission_panel_come_in), CUE_OP(ntf_menu_headstart_activate), CUE_OP(ntf_menu_points),
        CUE_OP(ntf_menu_swipe), CUE_OP(ntf_new_hiscore), CUE_OP(ntf_pelinoraTalk_canoo),
        CUE_OP(ntf_pelinoraTalk_canoo_after), CUE_OP(ntf_pelinoraTalk_gameover), CUE_OP(ntf_pelinoraTalk_headstart),
        CUE_OP(ntf_pelinoraTalk_run1), CUE_OP(ntf_pelinoraTalk_run2), CUE_OP(ntf_pelinoraTalk_run_falling1),
        CUE_OP(ntf_pelinoraTalk_run_falling2), CUE_OP(ntf_pelinoraTalk_startscreen), CUE_OP(ntf_pelinora_canoo),
        CUE_OP(ntf_pelinora_canoo_swipe), CUE_OP(ntf_pelinora_run), CUE_OP(ntf_pelinora_run_falling),
        CUE_OP(ntf_piranhia_haps), CUE_OP(ntf_piranhia_spawn), CUE_OP(ntf_powerup_collect_boost),
        CUE_OP(ntf_powerup_collect_destructive), CUE_OP(ntf_powerup_collect_magnet),
        CUE_OP(ntf_powerup_collect_rocket), CUE_OP(ntf_powerup_collect_shield), CUE_OP(ntf_powerup_collect_shrink),
        CUE_OP(ntf_powerup_collect_superstar), CUE_OP(ntf_powerup_use_boost), CUE_OP(ntf_powerup_use_destructive),
        CUE_OP(ntf_powerup_use_magnet), CUE_OP(ntf_powerup_use_rocket), CUE_OP(ntf_powerup_use_shield),
        CUE_OP(ntf_powerup_use_shrink), CUE_OP(ntf_powerup_use_superstar), CUE_OP(ntf_present_opens),
        CUE_OP(ntf_score_count_pling), CUE_OP(ntf_splash), CUE_OP(ntf_startscreen_fish_jump),
        CUE_OP(ntf_startscreen_pelinora_shadow), CUE_OP(ntf_toggle_season), CUE_OP(ntf_tovik_dive_begin),
        CUE_OP(ntf_tovik_dive_end), CUE_OP(ntf_tovik_double_dive_begin), CUE_OP(ntf_tovik_double_jump_begin),
        CUE_OP(ntf_tovik_extra_ani__TOVIK_EYES_BOOST), CUE_OP(ntf_tovik_extra_ani__TOVIK_EYES_COMBO),
        CUE_OP(ntf_tovik_extra_ani__TOVIK_EYES_PELINORA), CUE_OP(ntf_tovik_extra_ani__TOVIK_EYES_SLIDE_BANKS),
        CUE_OP(ntf_tovik_extra_ani__TOVIK_FIRE), CUE_OP(ntf_tovik_extra_ani__TOVIK_LOOK_BACK_SPITEFULL),
        CUE_OP(ntf_tovik_extra_ani__TOVIK_LOOK_BACK_SURPRISED),
        CUE_OP(ntf_tovik_extra_ani__TOVIK_LOOK_FORWARD_SURPRISED), CUE_OP(ntf_tovik_extra_ani__TOVIK_TILT),
        CUE_OP(ntf_tovik_fire_death), CUE_OP(ntf_tovik_jump_begin), CUE_OP(ntf_tovik_jump_end),
        CUE_OP(ntf_tovik_overlay_dissapear_destructive), CUE_OP(ntf_tovik_overlay_dissapear_magnet),
        CUE_OP(ntf_tovik_overlay_dissapear_shield), CUE_OP(ntf_tovik_overlay_dissapear_shrink),
        CUE_OP(ntf_tovik_overlay_dissapear_superstar), CUE_OP(ntf_tovik_selected), CUE_OP(ntf_tovik_sidestep),
        CUE_OP(ntf_tovik_slide_banks), CUE_OP(ntf_tutorial_collect_star), CUE_OP(ntf_tutorial_swipe_arrow_dive),
        CUE_OP(ntf_tutorial_swipe_arrow_jump), CUE_OP(ntf_tutorial_swipe_to_dive_appeared),
        CUE_OP(ntf_tutorial_swipe_to_jump_appeared), CUE_OP(ntf_tutorial_tilt), CUE_OP(ntf_tutorial_you_are_ready),
        CUE_OP(ntf_user_got_day_present), CUE_OP(ntf_wave), CUE_OP(ntf_xmas_mission_wobble),
    };
#undef CUE_OP
    // Events 0 to 4 have a line; 5 stands for the unknown ones, which queue nothing but still take
    // the turn, so its row is "ntf_trigger_sound 5|0|1|".
    for (int e = 0; e <= 5; ++e)
        operations.push_back({"ntf_trigger_sound " + std::to_string(e), [e](SoundDef& d) {
                                  d.ntf_trigger_sound(static_cast<SoundDef::SOUND_TRIGGER_EVENT>(e));
                              }});
    // Sorting by name makes the digest independent of the order in which the operations are listed
    // above.
    std::sort(operations.begin(), operations.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // One line per operation, by name: name|only in the tutorial (0/1)|takes the chaser's turn to talk
    // (0/1)|its cues, separated by ";".
    std::string dump;
    for (const auto& [name, raise] : operations) {
        SessionController::I()->setTutorialActive(false);
        // Without the old talk object no cooldown is left from the previous operation, which would
        // otherwise drop this one's line and record it as silent. It is deleted again before the
        // second raise, since the first may have started a cooldown.
        delete PelinoraTalk::existing();
        // No frame runs in this test, so cues are only added and the queue keeps growing. Each
        // operation's own cues are therefore those from before up to after.
        size_t before = probe->queued();
        raise(*def());
        const bool outside = probe->queued() > before;
        SessionController::I()->setTutorialActive(true);
        delete PelinoraTalk::existing();
        before = probe->queued();
        raise(*def());
        const size_t after = probe->queued();
        // A plain chaser line serves as the test of the cooldown: if it is dropped and the queue
        // does not grow, the operation has taken her turn. after is read beforehand, so this extra
        // cue stays out of the dump.
        def()->ntf_pelinora_run();
        const bool silences = probe->queued() == after;
        dump += name + "|" + (after > before && !outside ? "1" : "0") + "|" + (silences ? "1" : "0") + "|";
        for (size_t i = before; i < after; ++i) dump += (i > before ? ";" : "") + describeCue(probe->cue(i));
        dump += "\n";
    }
    // Digest of the cue tables as written out apart from the code.
    EXPECT_EQ(tableDigest(dump), 0x7aa9437e4f04ad5bu) << dump;
}

// Several ids may share one substitute, as 28, 59 and 88 all become 101. A substitute is not
// replaced again, since 116 stays 116, and an id outside the table such as -5 comes back
// unchanged.
TEST_F(SoundDefTest, TheSecondCharactersSubstitutes) {
    const struct {
        SOUND_ID id, becomes;
    } cases[] = {{2, 116},   {4, 117},   {8, 121},   {18, 123},  {19, 123},  {23, 104},  {93, 104},
                 {28, 101},  {59, 101},  {88, 101},  {113, 98},  {137, 127}, {141, 128}, {143, 130},
                 {3, 3},     {135, 135}, {116, 116}, {144, 144}, {-5, -5}};
    for (const auto& c : cases) EXPECT_EQ(SoundDef::update_daror(c.id), c.becomes) << c.id;
    // One line per id the substitution changes, in id order: id>becomes.
    std::string dump;
    for (SOUND_ID id = 0; id < SOUND_IDS::COUNT; ++id)
        if (SoundDef::update_daror(id) != id)
            dump += std::to_string(id) + ">" + std::to_string(SoundDef::update_daror(id)) + "\n";
    // Digest of the substitution table as written out apart from the code.
    EXPECT_EQ(tableDigest(dump), 0x63a35098a9cd5f9au) << dump;
}

TEST_F(SoundDefTest, WithTheSecondCharacterAJumpStaysAndAHardHitIsHers) {
    restart();
    // The type goes in after restart(), which opens an empty store, and before the new probe and
    // the sound controller are built. probe has to be set anew, because TearDown deletes whatever
    // it points to.
    eng::Store::get()->setInt("TovikTypeControllerDIVODUVIV_TOVIKTYPE_KEY", 1);
    probe = new QueueProbe();
    startSound();
    def()->ntf_tovik_jump_begin();
    def()->ntf_death_collision_hard_surface();
    frames(2);
    EXPECT_EQ(played(), (std::vector<std::string>{"tovik_jump.OGG", "update1_daror_collide_stone.OGG"}));
}

} // namespace

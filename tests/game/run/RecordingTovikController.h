/*
 * Answers the run's questions about the character from plain fields and writes down what it is
 * told, so the code around a character can run without one. A test sets the answers with stand,
 * run and end, or through the fields; notifications land as strings in notices. Nothing here
 * empties that list, so a count covers the whole life of the object unless the test clears it.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "game/run/TovikController.h"

// The facade without a character, standing in for it: where it is, whether it is shrunk, the special
// states it runs, its answers to a warning and to the net; and what it was told, in order.
struct RecordingTovikController : TovikController {
    RecordingTovikController() : TovikController(WithoutCharacter()) {}

    eng::Point getTovikPos() const override { return tovikPos; }
    bool isShrinked() const override { return shrinked; }
    // True while at least one entry for the state is left in the list.
    bool isSpecialPowerupActive(TOVIK_SPECIAL_CASES::type t) const override {
        return std::find(specialCases.begin(), specialCases.end(), t) != specialCases.end();
    }
    // The state is active as soon as it is requested. The notice ends in the state's number, so a
    // value of 3 is recorded as "requst_specialcase_begin 3" and has to be looked up with that
    // number.
    void requst_specialcase_begin(TOVIK_SPECIAL_CASES::type t) override {
        specialCases.push_back(t);
        notices.push_back("requst_specialcase_begin " + std::to_string(t));
    }
    bool ntf_warning_in_front() override {
        notices.push_back("ntf_warning_in_front");
        return warningAnswer;
    }
    bool ntf_pelinora_cannoo_attack() override {
        notices.push_back("ntf_pelinora_cannoo_attack");
        return netAnswer;
    }
    void request_set_visible(bool visible) override { notices.push_back(visible ? "shown" : "hidden"); }
    void removeTovik() override { notices.push_back("removeTovik"); }
    void reset() override { notices.push_back("reset"); }
    void tovik_interaction_enable() override { notices.push_back("tovik_interaction_enable"); }
    void tovik_interaction_disable() override { notices.push_back("tovik_interaction_disable"); }
    void request_revive() override { notices.push_back("request_revive"); }
    void pause_animations() override { notices.push_back("pause_animations"); }
    void resume_animations() override { notices.push_back("resume_animations"); }
    void ntf_tovik_doing_combo() override { notices.push_back("ntf_tovik_doing_combo"); }
    void ntf_tovik_doing_combo_ended() override { notices.push_back("ntf_tovik_doing_combo_ended"); }
    void ntf_combo_row() override { notices.push_back("ntf_combo_row"); }
    void ntf_spitefull_stuff_from_behind() override { notices.push_back("ntf_spitefull_stuff_from_behind"); }
    void ntf_pelinora_canoo_active() override { notices.push_back("ntf_pelinora_canoo_active"); }
    void ntf_pelinora_run_active() override { notices.push_back("ntf_pelinora_run_active"); }
    void ntf_pelinora_canoo_disappeared() override { notices.push_back("ntf_pelinora_canoo_disappeared"); }
    void ntf_pelinora_run_disappeared() override { notices.push_back("ntf_pelinora_run_disappeared"); }

    void stand(eng::Point p) { tovikPos = p; }
    // Starts a state without a notice, so the setup of a test does not show up among the requests
    // it counts.
    void run(TOVIK_SPECIAL_CASES::type t) { specialCases.push_back(t); }
    // Drops every entry of the state: after two begins a single end is enough, and ending a state
    // that is not running changes nothing.
    void end(TOVIK_SPECIAL_CASES::type t) {
        specialCases.erase(std::remove(specialCases.begin(), specialCases.end(), t), specialCases.end());
    }
    // How many times it was told this.
    int told(const std::string& notice) const { return static_cast<int>(std::count(notices.begin(), notices.end(), notice)); }

    eng::Point tovikPos;
    bool shrinked = false;
    std::vector<TOVIK_SPECIAL_CASES::type> specialCases;
    std::vector<std::string> notices;
    bool warningAnswer = false;
    bool netAnswer = false;
};

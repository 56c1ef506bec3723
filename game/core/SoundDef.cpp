/*
 * Turns game events into sound cues and keeps the cues until they have finished. A notification
 * queues its alternatives as one PlaySound, which update advances each frame and later deletes.
 * The chaser's lines first ask PelinoraTalk for permission through talk, and tutorial lines ask
 * SessionController.
 */
#include "game/core/SoundDef.h"

#include <map>
#include <string>

#include "game/core/PelinoraTalk.h"
#include "game/core/SessionController.h"
#include "game/core/UtilityController.h"
#include "game/run/TovikController.h"

SoundDef::~SoundDef() {
    for (PlaySound* cue : cues) delete cue;
}

// Erasing invalidates the iterator, so the method returns right after it. If two cues finish
// together, the second goes in the next call and is updated once more before that.
void SoundDef::update() {
    for (PlaySound* cue : cues) cue->update();
    for (auto it = cues.begin(); it != cues.end(); ++it) {
        if ((*it)->done()) {
            delete *it;
            cues.erase(it);
            return;
        }
    }
}

// Several ids may share one substitute, as 18 and 19 both become 123. No substitute is itself a
// key, so applying the mapping twice changes nothing.
SOUND_ID SoundDef::update_daror(SOUND_ID id) {
    static const std::map<SOUND_ID, SOUND_ID> substitutes = {
        {2, 116},   {4, 117},   {5, 118},   {6, 119},   {7, 120},   {8, 121},   {17, 122},  {18, 123},
        {19, 123},  {20, 124},  {22, 125},  {23, 104},  {93, 104},  {25, 111},  {42, 111},  {28, 101},
        {59, 101},  {88, 101},  {30, 96},   {31, 110},  {36, 109},  {40, 94},   {44, 103},  {45, 97},
        {48, 98},   {113, 98},  {50, 95},   {58, 105},  {60, 102},  {89, 102},  {61, 99},   {63, 91},
        {82, 126},  {87, 100},  {137, 127}, {141, 128}, {142, 129}, {143, 130},
    };
    const auto found = substitutes.find(id);
    return found == substitutes.end() ? id : found->second;
}

void SoundDef::queue(std::initializer_list<SOUND_ID> ids, int delay) {
    auto id = ids.begin();
    // The first id is read without a check, which is why the list must not be empty.
    PlaySound* cue = new PlaySound(*id, delay);
    for (++id; id != ids.end(); ++id) cue->addSound(*id);
    play(cue);
}

// Asking also takes the turn: a true result has already started the cooldown, so call this once
// per line.
bool SoundDef::talk() {
    PelinoraTalk* chaser = PelinoraTalk::I();
    if (!chaser->ready_to_talk()) return false;
    chaser->ntf_talk();
    return true;
}

void SoundDef::queueTutorial(std::initializer_list<SOUND_ID> ids, int delay) {
    if (SessionController::I()->getTutorialActive()) queue(ids, delay);
}

void SoundDef::ntf_pelinora_run_falling() {
    PelinoraTalk::I()->ntf_talk();
    queue({53});
}

// The cooldown is taken before the event is looked at: even an unknown event silences her a while.
void SoundDef::ntf_trigger_sound(SOUND_TRIGGER_EVENT e) {
    if (!talk()) return;
    switch (e) {
    case STE_COMING_FOR_YOU:
        queue({28, 49, 59, 60, 35, 88, 89});
        TovikController::I()->ntf_surprising_stuff_from_behind();
        return;
    case STE_WHEN_I_SAY_JUMP: queue({57}); return;
    case STE_MEET_PIRANHAS: queue({41}); return;
    case STE_VERY_GOOD: queue({54}); return;
    case STE_PLAYING_IS_FUN: queue({48}); return;
    }
    // Each known case returns, so only a number outside the enum gets here.
    UtilityController::I()->writeWarning("SoundDef::", "ntf_trigger_sound",
                                         "unknown sound trigger event " + std::to_string(static_cast<int>(e)));
}

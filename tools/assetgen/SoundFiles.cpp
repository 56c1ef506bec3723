#include "tools/assetgen/SoundFiles.h"

#include "game/core/SoundController.h"
#include "tools/assetgen/OggTone.h"

namespace {

const float kEffectSeconds = 0.3f;
const float kNoteSeconds = 0.5f;
const int kNotesPerTrack = 4;

// Neighbouring ids get different pitches, so two effects are told apart by ear.
std::vector<OggTone::Note> effect(SOUND_ID id) {
    return {{300.f + 40.f * static_cast<float>(id % 24), kEffectSeconds}};
}

// A slow rising phrase per track, the lowest for the menu.
std::vector<OggTone::Note> track(int number) {
    std::vector<OggTone::Note> notes;
    const float base = 220.f + 55.f * static_cast<float>(number);
    for (int i = 0; i < kNotesPerTrack; ++i)
        notes.push_back({base * (1.f + 0.25f * static_cast<float>(i)), kNoteSeconds});
    return notes;
}

} // namespace

bool SoundFiles::generate(const std::string& outDir) {
    bool ok = true;
    for (SOUND_ID id = 0; id < SOUND_IDS::COUNT; ++id) {
        const std::string path = outDir + "/" + SoundController::getFileName(id);
        const bool music = id >= SOUND_IDS::FIRST_TRACK;
        ok = OggTone::write(path, music ? track(id - SOUND_IDS::FIRST_TRACK) : effect(id)) && ok;
    }
    return ok;
}

#pragma once
#include <string>
#include <vector>

// Writes a quiet mono tone as an Ogg Vorbis file: a sequence of notes with soft edges, so that a
// looping file starts and ends in silence.
class OggTone {
public:
    struct Note {
        float hz;
        float seconds;
    };

    static const int kSampleRate = 8000;

    static bool write(const std::string& path, const std::vector<Note>& notes);
};

/*
 * Turns a Vorbis file into raw samples through vorbisfile. open checks the header before a caller
 * sizes buffers from it, and read then gives the samples in order until the end, from where rewind
 * starts over. The flag for an open file guards reading, seeking and clearing, since the library's
 * handle holds nothing usable before a successful open.
 */
#include "runtime/audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include "runtime/engine/EngineLog.h"

namespace snd {

namespace {

// The rates sound devices play; a header outside them is damage, and would size the buffers from it.
const long kLowestRate = 8000;
const long kHighestRate = 384000;

} // namespace

struct OggDecoder::File {
    OggVorbis_File vorbis;
};

OggDecoder::OggDecoder() : file(new File()) {}

OggDecoder::~OggDecoder() {
    if (opened) ov_clear(&file->vorbis);
}

bool OggDecoder::open(const std::string& path) {
    if (opened) ov_clear(&file->vorbis);
    opened = ov_fopen(path.c_str(), &file->vorbis) == 0;
    if (!opened) return false;
    const vorbis_info* info = ov_info(&file->vorbis, -1);
    channelCount = info ? info->channels : 0;
    sampleRate = info ? info->rate : 0;
    std::string problem;
    if (channelCount < 1 || channelCount > 2)
        problem = std::to_string(channelCount) + " channels, not one or two";
    else if (sampleRate < kLowestRate || sampleRate > kHighestRate)
        problem = "a rate of " + std::to_string(sampleRate) + " Hz, outside " + std::to_string(kLowestRate) + " to " +
                  std::to_string(kHighestRate);
    // A refused file stays open in the handle; the next open or the destructor clears it.
    if (problem.empty()) return true;
    eng::EngineLog::warn("cannot play \"" + path + "\": it has " + problem);
    return false;
}

size_t OggDecoder::read(char* out, size_t bytes) {
    if (!opened) return 0;
    size_t done = 0;
    while (done < bytes) {
        int section = 0;
        // One call decodes at most one packet, often far less than asked for, hence the loop. The
        // last numbers ask for little-endian, two-byte, signed samples.
        const long n = ov_read(&file->vorbis, out + done, static_cast<int>(bytes - done), 0, 2, 1, &section);
        if (n == OV_HOLE) continue; // a gap in the data: the stream goes on after it
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    return done;
}

bool OggDecoder::rewind() { return opened && ov_pcm_seek(&file->vorbis, 0) == 0; }

std::vector<char> OggDecoder::readAll() {
    std::vector<char> samples;
    char chunk[16384];
    for (size_t n; (n = read(chunk, sizeof chunk)) > 0;) samples.insert(samples.end(), chunk, chunk + n);
    return samples;
}

} // namespace snd

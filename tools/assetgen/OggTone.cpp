/*
 * Synthesises sine notes and encodes them as Ogg Vorbis through libvorbis and libogg. The write
 * call sets up an encoder, sends its three header packets out first, then renders the notes to
 * samples and feeds them in blocks, draining finished pages to the file after each block. A
 * closing block of no samples ends the stream. That order matters, because a decoder needs the
 * headers before any sound.
 */
#include "tools/assetgen/OggTone.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <memory>
#include <vorbis/vorbisenc.h>

namespace {

const float kAmplitude = 0.12f;
const float kEdgeSeconds = 0.01f;
const float kQuality = 0.f;
const int kBlock = 1024;

struct FileCloser {
    // unique_ptr skips its deleter for a null pointer, so a failed fopen does not reach fclose.
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// The encoder's state, cleared in reverse order of its setup whatever happens.
struct Encoder {
    // dsp keeps a pointer to info, and block one to dsp, so an Encoder must stay where it was
    // built and not be copied.
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Stays false when the settings are refused: dsp, block and stream are then uninitialised, and
    // the destructor must not clear them.
    bool ready = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
        if (vorbis_encode_init_vbr(&info, 1, OggTone::kSampleRate, kQuality) != 0) return;
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, 1);
        ready = true;
    }
    ~Encoder() {
        if (ready) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

bool writePage(FILE* out, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out) ==
               static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out) == static_cast<size_t>(page.body_len);
}

// Every finished packet into the stream, and every full page out; flush forces out the last page too.
bool drain(Encoder* e, FILE* out, bool flush) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&e->dsp, &e->block) == 1) {
        vorbis_analysis(&e->block, nullptr);
        vorbis_bitrate_addblock(&e->block);
        while (vorbis_bitrate_flushpacket(&e->dsp, &packet) == 1) ogg_stream_packetin(&e->stream, &packet);
    }
    // A page points into the stream's own buffers until the next call on the stream, so it is
    // written out before another is asked for.
    while (flush ? ogg_stream_flush(&e->stream, &page) : ogg_stream_pageout(&e->stream, &page))
        if (!writePage(out, page)) return false;
    return true;
}

std::vector<float> render(const std::vector<OggTone::Note>& notes) {
    std::vector<float> samples;
    const float rate = static_cast<float>(OggTone::kSampleRate);
    const float edge = kEdgeSeconds * rate;
    for (const OggTone::Note& note : notes) {
        const int n = static_cast<int>(note.seconds * rate);
        for (int i = 0; i < n; ++i) {
            // With an edge of 80 samples, sample 0 is silent, sample 40 at half strength and
            // sample 80 at full, mirrored at the note's end. A note of 100 samples peaks at 49 /
            // 80, about 0.61.
            const float fade = std::fmin(1.f, std::fmin(static_cast<float>(i), static_cast<float>(n - 1 - i)) / edge);
            samples.push_back(kAmplitude * fade * std::sin(6.2831853f * note.hz * static_cast<float>(i) / rate));
        }
    }
    return samples;
}

} // namespace

bool OggTone::write(const std::string& path, const std::vector<Note>& notes) {
    Encoder e;
    File out(std::fopen(path.c_str(), "wb"));
    if (!e.ready || !out) {
        std::fprintf(stderr, "assetgen: cannot encode %s\n", path.c_str());
        return false;
    }
    vorbis_comment_add_tag(&e.comment, "TITLE", "stand-in tone");
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &id);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    // The headers stand on pages of their own, as players expect.
    bool ok = drain(&e, out.get(), true);

    const std::vector<float> samples = render(notes);
    for (size_t at = 0; ok && at < samples.size(); at += kBlock) {
        // 2500 samples go in as 1024, 1024 and 452. Here n is at least 1, which matters because a
        // count of 0 tells the encoder that the sound has ended.
        const int n = static_cast<int>(std::min(samples.size() - at, static_cast<size_t>(kBlock)));
        float** buffer = vorbis_analysis_buffer(&e.dsp, n);
        std::copy(samples.begin() + static_cast<long>(at), samples.begin() + static_cast<long>(at) + n, buffer[0]);
        vorbis_analysis_wrote(&e.dsp, n);
        ok = drain(&e, out.get(), false);
    }
    vorbis_analysis_wrote(&e.dsp, 0);
    ok = ok && drain(&e, out.get(), true);
    if (!ok) std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return ok;
}

#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace snd {

// Reads an Ogg Vorbis file as 16-bit little-endian samples, one or two channels.
class OggDecoder {
public:
    OggDecoder();
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    // False for a file that cannot be read or is no Ogg Vorbis; also, with a warning, for one whose channels
    // or rate the output cannot play.
    bool open(const std::string& path);
    int channels() const { return channelCount; }
    long rate() const { return sampleRate; }
    // Up to `bytes` of samples into `out`; 0 at the end or on a damaged stream.
    size_t read(char* out, size_t bytes);
    bool rewind();
    // The rest of the file, decoded whole.
    std::vector<char> readAll();

private:
    struct File;
    std::unique_ptr<File> file;
    bool opened = false;
    int channelCount = 0;
    long sampleRate = 0;
};

} // namespace snd

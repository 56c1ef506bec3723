/*
 * Reads a WAVE file whole and walks its chunks, taking the format from "fmt " and then the first
 * channel from "data"; a data chunk met earlier is passed over, as the channel count is still 0.
 * The measuring methods work on slices such as between() cuts, and frequency() also needs the
 * loaded rate. A separate function sets up the environment that has OpenAL Soft write such a file.
 */
#include "tests/support/WaveFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

} // namespace

bool WaveFile::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Emptied before the first check, so a failed load leaves no samples of an earlier file.
    samples.clear();
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0)
        return false;
    int format = 0, channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= d.size();) {
        const uint32_t size = le32(&d[at + 4]);
        const unsigned char* body = &d[at + 8];
        if (std::memcmp(&d[at], "fmt ", 4) == 0 && at + 8 + 16 <= d.size()) {
            format = le16(body);
            channels = le16(body + 2);
            rate = static_cast<int>(le32(body + 4));
            bits = le16(body + 14);
            if (format == 0xFFFE && size >= 40) format = le16(body + 24); // the extensible form's sub-format
        } else if (std::memcmp(&d[at], "data", 4) == 0 && channels > 0) {
            // A writer that was cut short leaves the size unset: the samples run to the end of the file.
            const size_t end = size == 0 || at + 8 + size > d.size() ? d.size() : at + 8 + size;
            // Bytes of one sample for every channel: 16-bit stereo gives 2 * 16 / 8 = 4. Stepping
            // by this and reading at p keeps the first channel only, and a partial frame at the
            // end is dropped.
            const size_t frame = static_cast<size_t>(channels) * bits / 8;
            for (size_t p = at + 8; p + frame <= end; p += frame) {
                if (format == 3 && bits == 32) {
                    float v;
                    std::memcpy(&v, &d[p], 4);
                    samples.push_back(v);
                } else if (format == 1 && bits == 16) {
                    samples.push_back(static_cast<int16_t>(le16(&d[p])) / 32768.f);
                } else {
                    return false;
                }
            }
            return rate > 0;
        }
        // Chunks are padded to even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return false;
}

// Negative times count as 0, and a `to` before `from` gives an empty part instead of a reversed
// range.
std::vector<float> WaveFile::between(float from, float to) const {
    const size_t a = std::min(samples.size(), static_cast<size_t>(std::max(0.f, from) * rate));
    const size_t b = std::min(samples.size(), static_cast<size_t>(std::max(0.f, to) * rate));
    return std::vector<float>(samples.begin() + a, samples.begin() + std::max(a, b));
}

float WaveFile::rms(const std::vector<float>& part) {
    if (part.empty()) return 0.f;
    double sum = 0;
    for (float v : part) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / part.size()));
}

// A wave changes sign twice a cycle, so 880 changes in one second give 440. Zero counts as
// positive.
float WaveFile::frequency(const std::vector<float>& part) const {
    if (part.size() < 2 || rate <= 0) return 0.f;
    int crossings = 0;
    for (size_t i = 1; i < part.size(); ++i)
        if ((part[i - 1] < 0.f) != (part[i] < 0.f)) ++crossings;
    return crossings / 2.f / (static_cast<float>(part.size()) / rate);
}

void writeSoundToWave(const std::string& configPath, const std::string& wavePath, const std::string& general) {
    // The temporary stream closes with this statement, so the file is complete before the
    // environment names it.
    std::ofstream(configPath) << "[general]\ndrivers = wave\n" << general << "[wave]\nfile = " << wavePath << "\n";
    setenv("ALSOFT_CONF", configPath.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
}

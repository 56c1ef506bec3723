#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzQuiet.h"
#include "runtime/engine/Emitter.h"
#include "runtime/engine/EmitterSettings.h"
#include "runtime/engine/PlistReader.h"

// Any bytes as a particle description: no crash, no sanitizer report, and an emitter made from what was
// read steps and sheds its particles within its bound.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    silenceLog();
    eng::PlistDictionary dict;
    if (!eng::PlistReader::read(reinterpret_cast<const char*>(data), size, "fuzz", &dict)) return 0;
    eng::Emitter emitter(eng::EmitterSettings::fromDictionary(dict, "fuzz"));
    emitter.setAutoRemoveOnFinish(false);
    for (int frame = 0; frame < 4; ++frame) emitter.update(1.f / 60.f);
    if (emitter.getParticleCount() > static_cast<size_t>(eng::EmitterSettings::MaxParticlesBound)) __builtin_trap();
    emitter.setMaxParticles(1);
    emitter.update(1.f / 60.f);
    return 0;
}

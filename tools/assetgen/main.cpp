#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/assetgen/GuiAtlases.h"
#include "tools/assetgen/ParticleFiles.h"
#include "tools/assetgen/RiverAtlases.h"
#include "tools/assetgen/RiverMaps.h"
#include "tools/assetgen/SoundFiles.h"
#include "tools/assetgen/SplashImages.h"
#include "tools/assetgen/TestRiverMaps.h"

// assetgen [--test-river] OUTDIR: writes every stand-in resource the game opens into OUTDIR, with the
// shipped river or the test river that the playthroughs play on.
int main(int argc, char** argv) {
    const bool testRiver = argc == 3 && std::string(argv[1]) == "--test-river";
    if (argc != 2 && !testRiver) {
        std::fprintf(stderr, "usage: assetgen [--test-river] OUTDIR\n");
        return 2;
    }
    const std::string out = argv[argc - 1];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", out.c_str(), error.message().c_str());
        return 1;
    }
    bool ok = SplashImages::generate(out, TOVIK_FONT_DIR);
    ok = GuiAtlases::generate(out, TOVIK_FONT_DIR) && ok;
    ok = SoundFiles::generate(out) && ok;
    ok = RiverAtlases::generate(out) && ok;
    ok = (testRiver ? TestRiverMaps::generate(out) : RiverMaps::generate(out)) && ok;
    ok = ParticleFiles::generate(out) && ok;
    return ok ? 0 : 1;
}

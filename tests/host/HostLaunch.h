#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/engine/Image.h"

// The program on its own, as a first launch: its exit code, its standard output and its log.
struct Launch {
    int code = -1;
    std::string out;
    std::string err;
};

// The generated assets with the river the game ships, whose design may change, and with the test river,
// whose encounters stand where the tests look for them; the rest of the assets are the same in both.
inline constexpr const char* kShippedRiver = TOVIK_ASSETS_DIR;
inline constexpr const char* kTestRiver = TOVIK_TEST_ASSETS_DIR;

// Runs the host on the generated assets with the arguments, its log kept off the test's output; relative
// paths in them are taken from the source tree.
Launch launch(const std::string& arguments, const std::string& assets = kTestRiver);
// Launches at the same time, one process each, in the order given.
std::vector<Launch> launchTogether(const std::vector<std::string>& arguments,
                                   const std::string& assets = kTestRiver);

// The summary's value for `key`, or -1 when it is missing.
long summaryValue(const std::string& out, const std::string& key);
std::string summaryScene(const std::string& out);
// The summary line alone.
std::string summaryLine(const std::string& out);

// False when the file is no PNG.
bool loadShot(eng::Image& image, const std::string& file);
// The pixel in view pixels from the top-left corner; null outside the image.
const uint8_t* pixelAt(eng::Image& image, int x, int y);
// The screenshot's pixel; null when the file is no PNG or the pixel lies outside.
const uint8_t* pixelOf(eng::Image& image, const std::string& file, int x, int y);

// Stores the tutorial as done in the data folder, as the game's settings store it.
void storeTutorialDone(const std::string& dataDir);
// The stored numbers of `keys` as a later launch reads them; -1 for a missing or damaged one. Safe to
// call from several threads.
std::map<std::string, int> storedInts(const std::string& data, const std::vector<std::string>& keys);

// The names of the folder's files, sorted (screenshots in frame order).
std::vector<std::string> fileNames(const std::string& dir);

// The file's whole text; empty when it cannot be read.
std::string readFile(const std::string& path);

// A committed input script of tests/host/input/.
std::string inputScript(const std::string& name);

using Rgb = std::array<uint8_t, 3>;

// The generated colour of a sprite of the GUI atlas (say "GuiAtlas_ingame") at the fraction of its cell
// from the top-left; black when the sprite or the atlas is missing.
Rgb spriteColour(const std::string& atlas, const std::string& sprite, float fx = 0.2f, float fy = 0.85f);
// The atlas's sprite names that begin with the prefix.
std::vector<std::string> spriteNames(const std::string& atlas, const std::string& prefix);
// The colour of a generated image of the assets at the pixel.
Rgb imageColour(const std::string& file, int x, int y);

// The colour as a greyed (disabled) button shows it.
Rgb halved(Rgb colour);

// The pixel's channels each within `tolerance` of the colour.
bool near(const uint8_t* pixel, const Rgb& colour, int tolerance = 6);

// A region of a screenshot in view pixels, right and bottom excluded.
struct Box {
    int left, top, right, bottom;
};
// Whether the region, sampled every 4 pixels, holds a 5 x 5 patch near the colour.
bool showsColour(eng::Image& image, const Box& box, const Rgb& colour);

#include "tools/assetgen/TestRiverMaps.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tools/assetgen/RiverCourse.h"
#include "tools/assetgen/RiverMapFile.h"

namespace {

const int kMinRows = 40;
const int kRowRange = 21; // pieces are 40 to 60 rows long: three to four screens

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }
bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// What the river brings, in turn: rocks, logs, bridges, piranhas, boosts, signs, the blocker, power-up points.
const int kObstacleCycle[] = {1, 5, 25, 24, 10, 6, 39, 7, 26, 45, 8, 40, 9, 27, 46, 41, 47, 48};
const int kCycleLength = sizeof(kObstacleCycle) / sizeof(kObstacleCycle[0]);
bool spansTheRiver(int id) { return id >= 25 && id <= 27; }

// The points only some pieces hold: the head start, the tutorial prompts and the chaser's encounters.
std::vector<RiverSpawn> specialSpawns(const std::string& file, const RiverCourse& course, int layer) {
    const int height = static_cast<int>(course.rows().size());
    const auto at = [&course](int row, int id) { return RiverSpawn{row, course.waterColumn(row), id}; };
    std::vector<RiverSpawn> spawns;
    if (file == "StartMapBridge.tmx" && layer == 1) spawns.push_back(at(height - 3, 43));
    const struct {
        const char* name;
        int first;
        int second; // 0 for none
    } prompts[] = {{"tm_tutorial_jump", 66, 67}, {"tm_tutorial_dive", 68, 69}, {"tm_tutorial_tilt", 70, 0},
                   {"tm_tutorial_end", 71, 0}};
    for (const auto& p : prompts) {
        if (!startsWith(file, p.name)) continue;
        spawns.push_back(at(height - 5, p.first));
        if (p.second) spawns.push_back(at(height - 9, p.second));
    }
    if ((startsWith(file, "level_4_1") || startsWith(file, "level_4_2")) && layer == 2)
        spawns.push_back(at(height - 4, 30));
    if (startsWith(file, "level_run_") || startsWith(file, "x_level_run")) {
        spawns.push_back(at(height - 4, contains(file, "run_2") ? 32 : 31));
        spawns.push_back(at(4, 42));
    }
    return spawns;
}

// Layers whose stars stand close together in a line up the river instead of spread over the piece: with
// the next piece's line, a fish steered out of its lane along them takes seven stars in one combo early in a
// run. The rows from the top, one per star; they lie clear of the layer's obstacles.
struct StarLine {
    const char* file;
    int layer;
    std::vector<int> rows;
};
const StarLine kStarLines[] = {
    {"level_1_3.tmx", 21, {0, 2, 4}},
    {"level_run_1.tmx", 1, {36, 38, 40, 42}},
};

// Orange stars among the spread ones, by their place counted from the top of the piece: the second star
// of a run's first piece, where a fish steered out of its lane meets it early.
struct OrangeStar {
    const char* file;
    int layer;
    int star;
};
const OrangeStar kOrangeStars[] = {{"level_0_1.tmx", 6, 1}};

const int kStarId = 11;
const int kOrangeStarId = 14;

int starId(const std::string& file, int layer, int star) {
    for (const OrangeStar& o : kOrangeStars)
        if (file == o.file && layer == o.layer && star == o.star) return kOrangeStarId;
    return kStarId;
}

const StarLine* starLine(const std::string& file, int layer) {
    for (const StarLine& line : kStarLines)
        if (file == line.file && layer == line.layer) return &line;
    return nullptr;
}

std::vector<RiverSpawn> layerSpawns(const std::string& file, const RiverCourse& course, int layer, uint32_t hash) {
    const int height = static_cast<int>(course.rows().size());
    std::vector<RiverSpawn> spawns = specialSpawns(file, course, layer);
    const size_t firstStar = spawns.size();
    const int stars = 3 + layer % 3;
    for (int k = 0; k < stars; ++k) {
        const int row = std::clamp(height * (k + 1) / (stars + 1) + layer % 5 - 2, 1, height - 2);
        spawns.push_back({row, course.waterColumn(row), starId(file, layer, k)});
    }
    // Obstacles every four rows, one to a row and never next to a star or a special point, beside the
    // middle of the channel so that the fish can pass on the other side.
    const std::vector<RiverSpawn> reserved = spawns;
    const auto isFree = [&reserved](int row) {
        return std::none_of(reserved.begin(), reserved.end(), [row](const RiverSpawn& s) { return std::abs(s.row - row) <= 1; });
    };
    int turn = static_cast<int>((hash + static_cast<uint32_t>(layer) * 7u) % kCycleLength);
    for (int row = 3; row < height - 3; row += 4) {
        if (!isFree(row)) continue;
        const int id = kObstacleCycle[turn++ % kCycleLength];
        const int side = spansTheRiver(id) ? 0 : (turn % 2 ? 1 : -1);
        spawns.push_back({row, course.waterColumn(row) + side, id});
    }
    // A line of stars leaves the obstacles where the spread stars put them, so that nothing else moves.
    if (const StarLine* line = starLine(file, layer))
        for (int k = 0; k < stars; ++k) {
            RiverSpawn& star = spawns[firstStar + static_cast<size_t>(k)];
            star.row = line->rows[static_cast<size_t>(k)];
            star.col = course.waterColumn(star.row);
        }
    // A few triggers, which block nothing: a zoom in every layer, now and then a speed change and a line.
    // Only the presets that zoom in (1 to 4): a head start halves the zoom, and its view must still end on
    // the banks. A faster stretch ends in the same layer, so the river never flows slower than its
    // distance makes it, let alone backwards.
    const uint32_t mix = hash + static_cast<uint32_t>(layer);
    spawns.push_back({1, course.waterColumn(1), 17 + static_cast<int>(mix % 4)});
    if (mix % 3 == 0) {
        spawns.push_back({2 * height / 3, course.waterColumn(2 * height / 3), 28});
        spawns.push_back({height / 3, course.waterColumn(height / 3), 29});
    }
    if (mix % 4 == 0) spawns.push_back({2, course.waterColumn(2), 49 + static_cast<int>((mix / 4) % 4)});
    return spawns;
}

} // namespace

std::string TestRiverMaps::text(const std::string& file, const std::set<int>& layers,
                                TileDataEncoder::Encoding encoding) {
    const uint32_t hash = RiverMapFile::seedOf(file);
    const int height = kMinRows + static_cast<int>(hash % kRowRange);
    const RiverCourse course(height, hash, hash % 3 == 0);
    RiverMapFile::Layers spawns;
    for (int layer : layers) spawns[layer] = layerSpawns(file, course, layer, hash);
    return RiverMapFile::text(course, spawns, encoding);
}

bool TestRiverMaps::generate(const std::string& outDir) { return RiverMapFile::saveAll(outDir, text); }

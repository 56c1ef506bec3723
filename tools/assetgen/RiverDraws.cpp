/*
 * Replays each checkpoint script into the shared tile map book and folds what its stages draw into
 * one record per piece file and object layer. The first lookup runs all the walks and keeps the
 * map for the life of the program; later ones only read it. Distances are running sums of stage
 * lengths, with rowsOf giving each piece's rows.
 */
#include "tools/assetgen/RiverDraws.h"

#include <algorithm>

#include "game/level/EnvironmentCheckpointDef.h"
#include "game/level/TileMapBookKeeping.h"
#include "game/level/TileMapDef.h"
#include "game/level/TileMapSplitup.h"
#include "tools/assetgen/RiverMapFile.h"

namespace {

const int kFewestRows = 40;
const int kRowRange = 21;
const float kMetresPerRow = 0.67f;

using CP = EnvironmentCheckpointDef;

int tierOf(int number) {
    if (number == CP::TUTORIAL) return 0;
    // Integer division spreads 25 days over tiers 2 to 8: the first gives 2, the eleventh 2 + 70 /
    // 25 = 4, the 25th 2 + 168 / 25 = 8.
    if (number >= CP::XMAS_DAY_1) return 2 + (number - CP::XMAS_DAY_1) * 7 / 25; // the days grow harder too
    return number;
}

bool namesPiranhas(const std::string& stage) { return stage.find("PIRANHA") != std::string::npos; }

void walk(int number, std::map<RiverDraws::Key, RiverDraws::Draw>* draws) {
    TileMapBookKeeping* book = TileMapBookKeeping::I();
    book->clear();
    EnvironmentCheckpointDef::I()->createCheckpoint(static_cast<CP::CHECKPOINT>(number), true);
    float fewest = 0, most = 0;
    // A loop index of 0 counts as no loop: the distances then simply add up to the last stage.
    const int loop = static_cast<int>(book->getLoopBeginContainerIdx());
    const auto filesOf = [book](int stage) {
        std::set<std::string> files;
        const TileMapDefContainer* c = book->getTileMapContainer(stage);
        for (int j = 0; j < c->getNumTileMapDefs(); ++j) files.insert(c->getTileMapDef(j)->getSplitup()->getPiece(0));
        return files;
    };
    for (int i = 0; i < book->getNumTileMaps(); ++i) {
        const TileMapDefContainer* stage = book->getTileMapContainer(i);
        // One row above the longest possible piece, so that the first candidate always replaces
        // it.
        int shortest = kFewestRows + kRowRange, longest = 0;
        for (int j = 0; j < stage->getNumTileMapDefs(); ++j) {
            const TileMapDef* candidate = stage->getTileMapDef(j);
            const std::string file = candidate->getSplitup()->getPiece(0);
            const int rows = RiverDraws::rowsOf(file);
            shortest = std::min(shortest, rows);
            longest = std::max(longest, rows);
            // A new key starts from Draw's defaults, tier 9 and 1e9 metres, so the minima and
            // maxima below merge scripts in whatever order they are walked.
            RiverDraws::Draw& d = (*draws)[{file, candidate->getObjLayerIdx()}];
            d.tier = std::min(d.tier, tierOf(number));
            d.fewestMetres = std::min(d.fewestMetres, fewest);
            d.mostMetres =
                std::max(d.mostMetres, i >= loop && loop > 0 ? RiverDraws::LoopMetres : most + rows * kMetresPerRow);
            // Stage 0 is the bridge start; a run without a head start begins on stage 1.
            d.startsARun = d.startsARun || i <= 1;
            d.piranhas = d.piranhas || namesPiranhas(stage->getName());
            d.advent = d.advent || number >= CP::XMAS_DAY_1;
            // The loop's first stage comes again after the last.
            for (int before : {i - 1, i == loop && loop > 0 ? book->getNumTileMaps() - 1 : -1})
                if (before >= 0) {
                    const std::set<std::string> files = filesOf(before);
                    d.after.insert(files.begin(), files.end());
                }
        }
        // A run without a head start skips the bridge start: it meets stage 1 at its first metre.
        if (i > 0) fewest += shortest * kMetresPerRow;
        // The bridge start counts here: after one of 60 rows, a 50-row piece on stage 1 ends at
        // 40.2 + 33.5 = 73.7 metres at most.
        most += longest * kMetresPerRow;
    }
    book->clear();
}

} // namespace

int RiverDraws::rowsOf(const std::string& file) {
    // From 40 to 60 rows: a seed of 700 gives 100 % 21 = 16, so 56.
    return kFewestRows + static_cast<int>((RiverMapFile::seedOf(file) / 7u) % kRowRange);
}

const std::map<RiverDraws::Key, RiverDraws::Draw>& RiverDraws::all() {
    static const std::map<Key, Draw> draws = [] {
        std::map<Key, Draw> d;
        for (int number = 0; number < CP::NUM_CHECKPOINTS; ++number) walk(number, &d);
        return d;
    }();
    return draws;
}

const RiverDraws::Draw& RiverDraws::of(const std::string& file, int layer) {
    // A piece no script draws: as hard and as fast as the hardest, never first.
    static const Draw spare = {9, 0, LoopMetres, false, false, false, {}};
    const auto it = all().find({file, layer});
    // Both branches are static records, so the reference stays valid after the call.
    return it == all().end() ? spare : it->second;
}

#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/RiverDraws.h"
#include "tools/assetgen/RiverMapFile.h"
#include "tools/assetgen/RiverPathSearch.h"
#include "tools/assetgen/RiverSetPieces.h"

class RiverCourse;

// Lays out one object layer of a river piece as a level designer would: a calm stretch where a run may
// start, then set pieces across the water at a spacing and with gaps that the layer's difficulty sets,
// each proven passable by the path search at the speed the river has there (a set piece that leaves no
// way through is taken out), and placed so that a person acting on what the screen shows can pass it: a
// row a jump or dive would come down in shows before that move must be chosen, and a row to steer round
// shows while the fish can still reach its way through from wherever it may be (a set piece seen too late
// has its gap moved, is moved, or another is laid there); stars along the way the search found, at its
// heights; and the triggers, encounters and pickups that the scripts' use of the layer asks for.
class RiverLayerDesigner {
public:
    RiverLayerDesigner(const std::string& file, int layer, const RiverCourse& course);

    std::vector<RiverSpawn> spawns();

    // The water where the fish's centre may be, row by row from the bottom, as the path search takes it.
    static std::vector<std::vector<RiverPathSearch::Span>> water(const RiverCourse& course);
    // The obstacles of spawns in a piece of this many rows, in the search's terms.
    static std::vector<RiverPathSearch::Obstacle> obstacles(const std::vector<RiverSpawn>& spawns, int rows);
    static std::vector<RiverPathSearch::SpeedChange> speedChanges(const std::vector<RiverSpawn>& spawns, int rows);

    // Where a run begins: the fish's start, in tiles from the left and from the piece's bottom.
    static constexpr float StartX = 16.25f;
    static constexpr float StartY = 6.25f;
    // Where the pieces meet: the middle of the water at the seams.
    static constexpr float BandLeft = 15.f;
    static constexpr float BandRight = 20.f;

private:
    struct Placed {
        int row; // the lowest, from the bottom
        const RiverSetPieces::SetPiece* piece;
        float gap; // the gap's middle
        int tries;
        bool pinned = false; // placed where the screen shows it in time
    };

    uint32_t next();
    float difficulty() const;
    void placeSetPieces();
    // A set piece the layer's difficulty allows; one across the whole water, or one with piranhas.
    const RiverSetPieces::SetPiece* choose(bool across, bool piranhas);
    void lay(const Placed& p, std::vector<RiverSpawn>* out) const;
    void layStroke(const RiverSetPieces::Stroke& s, int row, float gap, float gapWidth,
                   std::vector<RiverSpawn>* out) const;
    std::vector<RiverSpawn> obstacleSpawns() const;
    // The triggers and the set pieces' obstacles.
    std::vector<RiverSpawn> laidOut(const std::vector<RiverSpawn>& triggers) const;
    // Moves the placed set piece up, or swaps it for another; false once it has been tried often enough.
    bool retry(std::ptrdiff_t index);
    // Moves the placed set piece two rows up, alone or with those above it; false where they have no room.
    bool moveUp(std::ptrdiff_t index, bool withThoseAbove);
    // Gives the row that the last proof found seen too late room or a nearer gap, or another set piece.
    void showInTime(const std::vector<RiverSpawn>& triggers);
    // Where the placed set piece may go instead, or what may take its place; its gap nearer `towards`
    // first, unless that is -1.
    std::vector<std::vector<Placed>> layoutsMoving(size_t index, float towards);
    // Whether no row between these heights is seen too late, at any speed the layer is proved at.
    bool seenInTime(const std::vector<RiverSpawn>& triggers, float from, float to) const;
    // The distances whose speeds the layer is proved at, and the view's share of the tallest's pace.
    struct Pace {
        float metres, share;
    };
    std::vector<Pace> pacesToProve() const;
    // What the screen shows ahead of the fish in this layer, from its view trigger.
    void lookAhead(const std::vector<RiverSpawn>& triggers);
    // What shows too late in any of those views.
    std::vector<RiverPathSearch::LateSight> seenLateIn(const RiverPathSearch& search) const;
    // The search from each way into the layer; the first that fails, or a passed one.
    RiverPathSearch::Result prove(const std::vector<RiverSpawn>& spawns);
    // The proof at one speed: false, with the way that failed, if a way in leads nowhere.
    bool proveAt(const RiverPathSearch& search, RiverPathSearch::Result* failed);
    bool unsteeredFishMeetsAnObstacle(const std::vector<RiverSpawn>& spawns) const;
    void addTriggers(std::vector<RiverSpawn>* out);
    void addEncounters(std::vector<RiverSpawn>* out) const;
    void addPickups(const RiverPathSearch::Result& way, std::vector<RiverSpawn>* out);
    RiverSpawn at(int rowFromBottom, float x, int id) const;
    float gapWidth() const;
    // Whether the canoe chases the fish with her net through this piece.
    bool netted() const;
    // Whether she may be there, holding the fish higher up the screen.
    bool chasedView() const;
    // The highest row a set piece may reach: below the seam, or below the next lesson's prompt.
    int lastSetPieceRow() const;
    RiverPathSearch::Span widest(int rowFromBottom) const;

    std::string file;
    int layer;
    const RiverCourse& course;
    int rows;
    const RiverDraws::Draw& draw;
    std::vector<std::vector<RiverPathSearch::Span>> wet;
    std::vector<Placed> placed;
    // Whether the last proof failed for a fish that came in away from the middle.
    bool enteredByABank = false;
    // Or the height of a row across that shows on the screen too late to choose the move before it; -1.
    float seenLate = -1;
    float seenLateAfter = -1; // and of the row before it
    float strandedAt = -1;    // where a fish may be that can no longer reach the row seen late; -1 for a move
    // The river the screen shows ahead of the fish in this layer: while the canoe chases, after she has
    // chased where she may still be there, or both.
    std::vector<float> views;
    uint32_t state;
};

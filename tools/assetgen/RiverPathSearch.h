#pragma once
#include <vector>

#include "tools/assetgen/RiverBodies.h"

// Whether a steered fish gets through a stretch of river, and along which way: a search over the fish's
// place across the water, frame group by frame group up the river, in each of its states (swimming, in
// the air, under water), against the banks and the obstacles' circles at their heights, at the speed the
// river has there. Tiles throughout, y up the river from the stretch's bottom.
class RiverPathSearch {
public:
    struct Span {
        float left, right; // where the fish's centre may be
    };
    struct Obstacle {
        float x, y;
        RiverBodies::Circle circle;
    };
    // A trigger's lasting change of speed, which comes into force where the spawner releases it, well ahead
    // of the fish; or, when timed, a boost pickup, taken as the way passes it.
    struct SpeedChange {
        float y, extra;
        bool timed = false;
    };
    struct Point {
        float x, y;
        int height; // RiverBodies::Height
    };
    struct Result {
        bool passed = false;
        float blockedAt = 0;        // where the last way ended, when none got through
        std::vector<float> exits;   // the places across the top the fish can reach
        std::vector<float> swimming; // those of them it reaches swimming
        std::vector<float> entered; // where the fish entered, after the banks slid it
        std::vector<float> ways;    // those of them from which the top is reached (run only)
        std::vector<Point> way;     // one way through, from the bottom up
        std::vector<float> dry;     // heights where no way through is under water (run only)
    };

    // The water of each row from the bottom, the obstacles, the distance at the bottom and the speed
    // triggers (cumulative in order of y); the river's pace in tiles, as a share of the tallest view's
    // (RiverSwim::ShortestViewPace for the shortest).
    RiverPathSearch(std::vector<std::vector<Span>> water, std::vector<Obstacle> obstacles, float metres,
                    std::vector<SpeedChange> speedChanges, float pace = 1.f);

    // From these places at the height y, swimming; an entry on the bank is slid to the water's edge.
    Result run(const std::vector<float>& entries, float y) const { return search(entries, y, true, top()); }
    // The same without the way, which takes as long again to find.
    Result test(const std::vector<float>& entries, float y) const { return search(entries, y, false, top()); }
    // Every place across the water, as entries.
    static std::vector<float> across();

    // What a person, who acts on what the screen shows a reaction time after it shows (this many tiles
    // ahead of the fish), cannot get through:
    // - a row that only a move passes, from bank to bank, followed by another that the move the rows before
    //   leave (at first the one at the first row's last moment) comes down in or meets at its height, where
    //   the latest move that passes them all (or lands before the second, for the next move to pass it) must
    //   be begun (`chosenAt`, -1 if none does) before the person can act on the second row;
    // - a row (`second`) that a fish swimming somewhere it may be when the person can first act on it
    //   (`chosenAt`), by a way that passes every row before it, can no longer get through (`stranded`,
    //   the place across; the row before it is `first`, or -1).
    // Rows stand where the fish meets them: drifting piranhas and logs come down towards it.
    struct LateSight {
        float first, second; // the rows' heights at their spawn points
        float chosenAt;
        float seenFrom; // where the fish is when the second row comes into view
        float stranded = -1;
    };
    std::vector<LateSight> seenTooLate(float tilesAhead) const;

    static constexpr float Cell = 0.25f;
    static constexpr int CellCount = 160; // 40 tiles

private:
    Result search(const std::vector<float>& entries, float y, bool withWay, float top) const;
    float top() const { return static_cast<float>(water.size()); }
    float speedAt(float y) const;
    // How far down the river an obstacle has drifted when the fish meets it.
    float driftedBy(const Obstacle& o) const;
    // The river a person's reaction, and for steering the fish's easing after its steering node, takes.
    float reactionTiles(float y, bool steering) const;
    struct Row;
    std::vector<Row> rows() const;
    std::vector<Row> rowsAcross() const;
    // The same search with only the obstacles below this spawn height, or up to it.
    RiverPathSearch below(float y, bool withIt) const;
    void strandedBy(float tilesAhead, std::vector<LateSight>* out) const;

    std::vector<std::vector<Span>> water;
    std::vector<Obstacle> obstacles;
    float metres;
    std::vector<SpeedChange> speedChanges;
    float pace;
};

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
    Result run(const std::vector<float>& entries, float y) const { return search(entries, y, true); }
    // The same without the way, which takes as long again to find.
    Result test(const std::vector<float>& entries, float y) const { return search(entries, y, false); }
    // Every place across the water, as entries.
    static std::vector<float> across();

    // A row that only a move passes, from bank to bank, followed by another that the move made at the first
    // row's last moment comes down in (or meets at its height), where the screen, showing this many tiles
    // ahead of the fish, does not yet show the second row when the latest move that passes both (or that
    // lands before it, for the next move to pass it) must be begun (`chosenAt`, -1 if none does).
    struct LateSight {
        float first, second; // the rows' heights
        float chosenAt;
        float seenFrom; // where the fish is when the second row comes into view
    };
    std::vector<LateSight> seenTooLate(float tilesAhead) const;

    static constexpr float Cell = 0.25f;
    static constexpr int CellCount = 160; // 40 tiles

private:
    Result search(const std::vector<float>& entries, float y, bool withWay) const;
    float speedAt(float y) const;
    struct Row;
    std::vector<Row> rowsAcross() const;

    std::vector<std::vector<Span>> water;
    std::vector<Obstacle> obstacles;
    float metres;
    std::vector<SpeedChange> speedChanges;
    float pace;
};

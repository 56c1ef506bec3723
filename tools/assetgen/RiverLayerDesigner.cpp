#include "tools/assetgen/RiverLayerDesigner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/assetgen/RiverCourse.h"
#include "tools/assetgen/RiverStarLines.h"
#include "tools/assetgen/RiverSwim.h"

namespace {

using SP = RiverSetPieces;

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Spawn ids of what the designer adds besides the set pieces.
const int kZoomFirst = 17; // presets 1 to 7
// The presets' zooms, and the river the view shows ahead of the fish at zoom 1 on the tallest view.
const float kZoomOf[] = {1.f, 1.2f, 1.3f, 1.6f, 0.85f, 0.8f, 0.7f};
const float kTilesAhead = 18.f * 0.925f;
const float kSecondsAhead = 1.2f;
const int kFaster = 28, kSlower = 29, kBoost = 10;
const int kCanoe = 30, kRun1 = 31, kRun2 = 32, kLeave = 42, kHeadStart = 43;
const int kSoundFirst = 49, kFifthSound = 65;
const int kPlantFirst = 53, kPlants = 7;
const int kPowerupPoint = 45;
const int kBurningLog = 6, kBigBurningLog = 8;
const int kShortBridge = 25, kLongBridge = 27;

// Rows kept free at a piece's bottom and top, so that the pieces meet on open water.
const int kSeamRows = 3;
// Where a run starts, open water for a moment before the river's first set piece.
const int kCalmRows = 26;
// How often a set piece that leaves no way through is swapped for another before it goes.
const int kTries = 4;
// Rows at a canoe piece's foot before her net may come down: she comes in at row 3, from behind.
const float kNetFrom = 6.f;
// Rows at the foot of a later part of her chase the proof leaves out: it starts a fish swimming there, but
// one may come in diving.
const float kNetSeam = 2.f;
// How often set pieces are moved or swapped for the view before the proof's other mends take over.
const int kSightMends = 200;
// How far a set piece moves up at a time when a fish entering by a bank cannot reach it.
const int kMoveRows = 2;
// A head start flies a thousand metres at most and halves the zoom: a zoom below 1 would then show past
// the banks.
const float kHeadStartMetres = 1100.f;

// The set pieces that a chaser brings. A chase of several parts sends her away at the top of its last
// part, and its first and middle parts hold no leave point, so that she stays for the chase; every other
// piece sends a chaser away at its foot, so that one who comes in a piece stays for the whole of it.
struct Chase {
    const char* file;
    int id;
};
const Chase kChases[] = {{"level_4_1.tmx", kCanoe},  {"level_4_2.tmx", kCanoe},    {"level_canoe_1.tmx", kCanoe},
                         {"level_4_1a.tmx", kCanoe}, {"x_level_4_1.tmx", kCanoe},  {"level_run_1.tmx", kRun1},
                         {"level_run_2.tmx", kRun2}, {"x_level_run01.tmx", kRun1}, {"x_level_run_2.tmx", kRun2},
                         {"x_level_045.tmx", kCanoe}}; // the advent day of the net loops on it
const char* const kChaseGoesOn[] = {"level_4_1.tmx",   "level_4_1_p2.tmx",   "level_4_2.tmx",  "level_4_2_p2.tmx",
                                    "level_run_1.tmx", "level_run_1_p2.tmx", "level_run_2.tmx"};
const char* const kChaseEnds[] = {"level_4_1_p3.tmx", "level_4_2_p3.tmx", "level_run_1_p3.tmx", "level_run_2_p2.tmx"};

// The tutorial's prompts, at the foot of its lessons.
struct Prompt {
    const char* file;
    int first, second; // 0 for none
    const char* lesson;
};
const Prompt kPrompts[] = {{"tm_tutorial_jump", 66, 67, "lesson jump"},
                           {"tm_tutorial_dive", 68, 69, "lesson dive"},
                           {"tm_tutorial_tilt", 70, 0, "lesson tilt"},
                           {"tm_tutorial_end", 71, 0, nullptr}};

const int kPromptRow = 4;
// The last piece of a tutorial stage, before the next stage's prompt: that prompt shows as it comes into
// release, while the fish is still in this piece, and must not ask for another move before a row that
// this piece's lesson asks for.
const char* const kStageEnds[] = {"tm_tutorial_tilt_p3.tmx", "tm_tutorial_jump_p2.tmx", "tm_tutorial_dive_p2.tmx"};

const Prompt* promptOf(const std::string& file) {
    for (const Prompt& p : kPrompts)
        if (startsWith(file, p.file)) return &p;
    return nullptr;
}

bool burns(const SP::SetPiece& p) {
    return std::any_of(p.strokes.begin(), p.strokes.end(), [](const SP::Stroke& s) {
        return s.fill == SP::Across && (s.id == kBurningLog || s.id == kBigBurningLog);
    });
}

bool bridged(const SP::SetPiece& p) {
    return std::any_of(p.strokes.begin(), p.strokes.end(),
                       [](const SP::Stroke& s) { return s.id >= kShortBridge && s.id <= kLongBridge; });
}

// A stroke that blocks the water under the surface from bank to bank: only a jump passes it.
bool blocksEveryDive(const SP::Stroke& s) {
    const std::vector<RiverBodies::Circle> circles = RiverBodies::ofSpawn(s.id);
    return (s.fill == SP::Across || s.fill == SP::Staggered) &&
           std::any_of(circles.begin(), circles.end(),
                       [](const RiverBodies::Circle& c) { return (c.heights & RiverBodies::Under) != 0; });
}

// The canoe's pieces, and the later parts of a chase she begins.
bool chasesWithHerNet(const std::string& file) {
    return std::any_of(std::begin(kChases), std::end(kChases), [&file](const Chase& c) {
        const std::string stem = std::string(c.file).substr(0, std::string(c.file).size() - 4);
        return c.id == kCanoe && startsWith(file, stem.c_str());
    });
}

bool isAcross(const SP::SetPiece& p) {
    return std::all_of(p.strokes.begin(), p.strokes.end(),
                       [](const SP::Stroke& s) {
                           return s.fill == SP::Across || s.fill == SP::Middle || s.fill == SP::Banks ||
                                  RiverBodies::ofSpawn(s.id).empty();
                       }) &&
           std::any_of(p.strokes.begin(), p.strokes.end(), [](const SP::Stroke& s) { return s.fill == SP::Across; });
}

// How far a body reaches left and right of its spawn tile's middle; a tile's width for what has none, so
// that a plant stands where a blocker of the same stroke does.
std::pair<float, float> extentOf(int id) {
    float low = -1, high = 1;
    for (const RiverBodies::Circle& c : RiverBodies::ofSpawn(id)) {
        low = std::min(low, c.dx - c.radius);
        high = std::max(high, c.dx + c.radius);
    }
    return {low, high};
}

} // namespace

RiverLayerDesigner::RiverLayerDesigner(const std::string& file_, int layer_, const RiverCourse& course_)
    : file(file_), layer(layer_), course(course_), rows(static_cast<int>(course_.rows().size())),
      draw(RiverDraws::of(file_, layer_)), wet(water(course_)),
      state((RiverMapFile::seedOf(file_) ^ (static_cast<uint32_t>(layer_) * 2654435761u)) | 1u) {}

uint32_t RiverLayerDesigner::next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

std::vector<std::vector<RiverPathSearch::Span>> RiverLayerDesigner::water(const RiverCourse& course) {
    std::vector<std::vector<RiverPathSearch::Span>> spans;
    const auto& rows = course.rows();
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
        const float left = static_cast<float>(r->leftCol + 1), right = static_cast<float>(r->rightCol);
        if (r->islandCol < 0)
            spans.push_back({{left, right}});
        else
            spans.push_back({{left, static_cast<float>(r->islandCol)}, {static_cast<float>(r->islandCol + 2), right}});
    }
    return spans;
}

std::vector<RiverPathSearch::Obstacle> RiverLayerDesigner::obstacles(const std::vector<RiverSpawn>& spawns, int rows) {
    std::vector<RiverPathSearch::Obstacle> out;
    for (const RiverSpawn& s : spawns)
        for (const RiverBodies::Circle& c : RiverBodies::ofSpawn(s.id))
            out.push_back({s.col + 0.5f, rows - s.row - 0.5f, c});
    return out;
}

std::vector<RiverPathSearch::SpeedChange> RiverLayerDesigner::speedChanges(const std::vector<RiverSpawn>& spawns,
                                                                           int rows) {
    std::vector<RiverPathSearch::SpeedChange> out;
    for (const RiverSpawn& s : spawns) {
        if (s.id == kFaster || s.id == kSlower)
            out.push_back({rows - s.row - 0.5f, s.id == kFaster ? 0.005f : -0.005f});
        // A boost on the way is taken: the river runs faster for a while.
        if (s.id == kBoost) out.push_back({rows - s.row - 0.5f, 0, true});
    }
    return out;
}

RiverSpawn RiverLayerDesigner::at(int rowFromBottom, float x, int id) const {
    return {rows - 1 - rowFromBottom, static_cast<int>(std::floor(x)), id};
}

RiverPathSearch::Span RiverLayerDesigner::widest(int rowFromBottom) const {
    const auto& spans = wet[static_cast<size_t>(std::clamp(rowFromBottom, 0, rows - 1))];
    return *std::max_element(spans.begin(), spans.end(),
                             [](const auto& a, const auto& b) { return a.right - a.left < b.right - b.left; });
}

float RiverLayerDesigner::difficulty() const {
    // The scripts' own level, and a little more for the later layers they draw with a piece.
    const float d = (static_cast<float>(draw.tier) + std::min(3.f, layer / 4.f)) / 11.f;
    return std::clamp(d, 0.f, 1.f);
}

bool RiverLayerDesigner::netted() const { return chasesWithHerNet(file); }

bool RiverLayerDesigner::chasedView() const {
    // She may still be there at the foot of a piece after hers, and the view eases back only slowly.
    return netted() || std::any_of(draw.after.begin(), draw.after.end(), chasesWithHerNet);
}

int RiverLayerDesigner::lastSetPieceRow() const {
    const bool stageEnd =
        std::any_of(std::begin(kStageEnds), std::end(kStageEnds), [this](const char* f) { return file == f; });
    return stageEnd ? rows - static_cast<int>(std::ceil(RiverSwim::ReleaseAhead)) + kPromptRow : rows - kSeamRows;
}

float RiverLayerDesigner::gapWidth() const { return 3.4f - 1.4f * difficulty(); }

const RiverSetPieces::SetPiece* RiverLayerDesigner::choose(bool across, bool piranhas) {
    const Prompt* prompt = promptOf(file);
    std::vector<const SP::SetPiece*> fit;
    for (const SP::SetPiece& p : SP::all()) {
        if (prompt && prompt->lesson) {
            if (p.name == std::string(prompt->lesson)) fit.push_back(&p);
            continue;
        }
        if (p.use == SP::Lesson) {
            if (prompt) fit.push_back(&p); // the tutorial's last piece goes over its lessons again
            continue;
        }
        // What the scripts ask of a layer comes whatever its difficulty: piranhas where a stage names them,
        // and burning logs first in the advent's layers, which some days' goals ask a death by.
        const bool fire = across && draw.advent && burns(p);
        const bool asked = (draw.piranhas && p.use == SP::Piranhas) || fire;
        if (prompt || (p.fromDifficulty > difficulty() && !asked)) continue;
        if (across && (!isAcross(p) || (draw.advent && !fire))) continue;
        if (piranhas && p.use != SP::Piranhas) continue;
        fit.push_back(&p);
        // Where the scripts ask for piranhas, they come often.
        if (asked && !fire) fit.insert(fit.end(), 4, &p);
    }
    if (fit.empty()) return nullptr;
    return fit[next() % fit.size()];
}

void RiverLayerDesigner::placeSetPieces() {
    const float d = difficulty();
    const bool canoe =
        std::any_of(std::begin(kChases), std::end(kChases), [this](const Chase& c) { return file == c.file; });
    const int between = static_cast<int>(std::lround(6 - 4 * d)) + (promptOf(file) ? 4 : 0) + (canoe ? 3 : 0);
    // The speed the layer must be played at: its farthest draw.
    const float speed = RiverSwim::forward(std::min(draw.mostMetres, RiverDraws::LoopMetres), 0);
    int row = draw.startsARun ? kCalmRows : kSeamRows + 2;
    if (promptOf(file)) row = std::max(row, 12);
    const int lastRow = lastSetPieceRow();
    float gap = (BandLeft + BandRight) / 2;
    bool first = true;
    while (true) {
        // A run's first set piece is one that a fish must jump or dive to pass; where the scripts ask for
        // piranhas, the first after it brings them.
        const bool piranhas = draw.piranhas && placed.size() == (draw.startsARun || draw.advent ? 1u : 0u);
        const SP::SetPiece* piece = choose(first && (draw.startsARun || draw.advent), piranhas);
        // A bridge comes into view a jump's length after the set piece before it, so that a fish that
        // jumped that one is back in the water before the deck.
        if (piece && bridged(*piece) && !placed.empty())
            row = std::max(row, placed.back().row + placed.back().piece->rows +
                                    static_cast<int>(std::ceil(RiverSwim::JumpFrames * speed)) + 2);
        if (!piece || row + piece->rows > lastRow) break;
        // On island rows the island is the set piece.
        bool island = false;
        for (int r = row; r < row + piece->rows; ++r) island = island || wet[static_cast<size_t>(r)].size() > 1;
        if (island) {
            ++row;
            continue;
        }
        const RiverPathSearch::Span water = widest(row);
        const float half = gapWidth() / 2 + 0.3f;
        const int rowsSince = placed.empty() ? row : row - placed.back().row;
        const float reach = std::max(1.f, 0.5f * rowsSince * RiverSwim::SteerPerFrame / speed);
        float shift = (static_cast<float>(next() % 1000) / 500.f - 1.f) * reach;
        // Where a run starts, the first gap lies off the start, so that only a steered fish finds it.
        if (first && draw.startsARun) shift = (next() % 2 ? 1.f : -1.f) * (half + 1.5f);
        gap = std::clamp(gap + shift, water.left + half, water.right - half);
        placed.push_back({row, piece, gap, 0});
        row += piece->rows + between + static_cast<int>(next() % 3);
        first = false;
    }
}

void RiverLayerDesigner::layStroke(const SP::Stroke& s, int row, float gap, float width,
                                   std::vector<RiverSpawn>* out) const {
    const RiverPathSearch::Span water = widest(row);
    const auto [low, high] = extentOf(s.id);
    switch (s.fill) {
    case SP::InGap: {
        // The power-up points take turns, each a shop power-up of its own.
        const int id = s.id == kPowerupPoint ? s.id + row % 4 : s.id;
        out->push_back(at(row, std::clamp(gap, water.left + 0.5f, water.right - 0.5f), id));
        return;
    }
    case SP::Middle: out->push_back(at(row, (water.left + water.right) / 2, s.id)); return;
    case SP::Banks:
        out->push_back(at(row, water.left + 0.5f, s.id));
        out->push_back(at(row, water.right - 0.5f, s.id));
        return;
    default: break;
    }
    float free = gap;
    if (s.fill == SP::GapLeft) free = water.left + width / 2;
    if (s.fill == SP::GapRight) free = water.right - width / 2;
    const bool gapped = s.fill == SP::Gap || s.fill == SP::GapLeft || s.fill == SP::GapRight;
    // From half a tile into the left bank to half a tile into the right one, so that no fish slips by.
    const float first = std::floor(water.left - 0.5f - low) + 0.5f + (s.fill == SP::Staggered ? s.spacing / 2 : 0);
    const float last = water.right + 0.5f - high;
    std::vector<float> centres;
    for (float x = first; x < last; x += static_cast<float>(s.spacing)) centres.push_back(x);
    if (centres.empty() || last - centres.back() > 0.5f) centres.push_back(std::floor(last) + 0.5f);
    for (float x : centres) {
        if (gapped && x + high > free - width / 2 && x + low < free + width / 2) continue;
        out->push_back(at(row, x, s.id));
    }
}

void RiverLayerDesigner::lay(const Placed& p, std::vector<RiverSpawn>* out) const {
    for (SP::Stroke s : p.piece->strokes) {
        // Where the canoe casts her net, a dive is the way out: a row that would stop it from bank to bank
        // leaves the set piece's gap.
        if (netted() && blocksEveryDive(s)) s.fill = SP::Gap;
        layStroke(s, p.row + s.row, p.gap, gapWidth(), out);
    }
}

bool RiverLayerDesigner::moveUp(std::ptrdiff_t index, bool withThoseAbove) {
    const auto from = placed.begin() + index;
    // Those above it go with it up to one placed where it is seen in time.
    const auto to = withThoseAbove ? std::find_if(from + 1, placed.end(), [](const Placed& p) { return p.pinned; })
                                   : from + 1;
    int top = lastSetPieceRow() + 1;
    if (to != placed.end()) top = to->row;
    else if (!withThoseAbove) top = std::min(top, rows - kSeamRows);
    if (to[-1].row + to[-1].piece->rows + kMoveRows >= top) return false;
    for (auto it = from; it != to; ++it) it->row += kMoveRows;
    return true;
}

bool RiverLayerDesigner::retry(std::ptrdiff_t index) {
    Placed& p = placed[static_cast<size_t>(index)];
    const int room =
        (index + 1 < static_cast<std::ptrdiff_t>(placed.size()) ? placed[static_cast<size_t>(index) + 1].row
                                                                : rows - kSeamRows) -
        p.row - 1;
    // A fish that comes in by a bank needs more river to steer to the gap: the set piece moves up the river,
    // those above it too where it has no room of its own, before another takes its place.
    if (enteredByABank && (moveUp(index, false) || moveUp(index, true))) return true;
    if (++p.tries > kTries) return false;
    const SP::SetPiece* other = choose(false, false);
    if (!other || other->rows > room) return true; // the same again, its gap moved
    p.piece = other;
    const float from = index > 0 ? placed[static_cast<size_t>(index) - 1].gap : (BandLeft + BandRight) / 2;
    const RiverPathSearch::Span water = widest(p.row);
    const float half = gapWidth() / 2 + 0.3f;
    p.gap = std::clamp(from + (static_cast<float>(next() % 1000) / 500.f - 1.f) * p.tries, water.left + half,
                       water.right - half);
    return true;
}

std::vector<std::vector<RiverLayerDesigner::Placed>> RiverLayerDesigner::layoutsMoving(size_t index, float towards) {
    // Its gap nearer a place the fish is stranded at, a tile at a time; further up the river (those above it
    // with it where it has no room), then at each row between its neighbours, then another set piece there.
    const std::vector<Placed> before = placed;
    std::vector<std::vector<Placed>> layouts;
    const auto gapped = [](const SP::SetPiece& p) {
        return std::any_of(p.strokes.begin(), p.strokes.end(), [](const SP::Stroke& s) { return s.fill == SP::Gap; });
    };
    if (towards >= 0 && gapped(*before[index].piece)) {
        const RiverPathSearch::Span water = widest(before[index].row);
        const float half = gapWidth() / 2 + 0.3f, step = towards < before[index].gap ? -1.f : 1.f;
        placed = before;
        for (int moved = 1; std::fabs(placed[index].gap - towards) >= 1; ++moved) {
            const float gap = std::clamp(before[index].gap + step * static_cast<float>(moved), water.left + half,
                                         water.right - half);
            if (gap == placed[index].gap) break;
            placed[index].gap = gap;
            layouts.push_back(placed);
        }
    }
    for (bool withThoseAbove : {false, true})
        for (placed = before; moveUp(static_cast<std::ptrdiff_t>(index), withThoseAbove);) layouts.push_back(placed);
    const int above = std::min(index + 1 < before.size() ? before[index + 1].row : rows, lastSetPieceRow() + 1);
    const int below = index > 0 ? before[index - 1].row + before[index - 1].piece->rows + 1 : kSeamRows;
    for (int tries = 0; tries <= kTries; ++tries) {
        const SP::SetPiece* piece = tries == 0 ? before[index].piece : choose(false, false);
        for (int row = above - 1 - (piece ? piece->rows : above); row >= below; --row) {
            placed = before;
            placed[index].piece = piece;
            placed[index].row = row;
            layouts.push_back(placed);
        }
    }
    placed = before;
    return layouts;
}

void RiverLayerDesigner::showInTime(const std::vector<RiverSpawn>& triggers) {
    // The set piece that holds the row seen too late moves, or the one that holds the row before it. The
    // first layout where it is seen in time and the proof finds no other fault than rows seen late elsewhere
    // is taken, or else the first where it is seen in time: it stays in the layer.
    const auto holding = [this](float y) {
        const auto it = std::find_if(placed.begin(), placed.end(),
                                     [y](const Placed& p) { return static_cast<float>(p.row + p.piece->rows) > y; });
        return static_cast<size_t>(it - placed.begin());
    };
    const size_t second = holding(seenLate), first = seenLateAfter >= 0 ? holding(seenLateAfter) : placed.size();
    const std::vector<Placed> before = placed;
    std::vector<Placed> seen;
    for (const size_t index : {second, first}) {
        if (index >= before.size()) continue;
        for (const std::vector<Placed>& layout : layoutsMoving(index, index == second ? strandedAt : -1)) {
            placed = layout;
            placed[index].pinned = true;
            const Placed& p = placed[index];
            if (!seenInTime(triggers, static_cast<float>(p.row), static_cast<float>(p.row + p.piece->rows))) continue;
            if (seen.empty()) seen = placed;
            if (prove(laidOut(triggers)).passed || seenLate >= 0) return;
        }
    }
    placed = seen.empty() ? before : seen;
    if (!seen.empty() || second >= placed.size()) return;
    std::fprintf(stderr, "assetgen: %s layer %d shows a row too late to choose the move before it\n", file.c_str(),
                 layer);
    placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(second));
}

std::vector<RiverSpawn> RiverLayerDesigner::laidOut(const std::vector<RiverSpawn>& triggers) const {
    std::vector<RiverSpawn> all = triggers;
    const std::vector<RiverSpawn> laid = obstacleSpawns();
    all.insert(all.end(), laid.begin(), laid.end());
    return all;
}

std::vector<RiverSpawn> RiverLayerDesigner::obstacleSpawns() const {
    std::vector<RiverSpawn> out;
    for (const Placed& p : placed) lay(p, &out);
    return out;
}

std::vector<RiverLayerDesigner::Pace> RiverLayerDesigner::pacesToProve() const {
    // The first character's farthest and nearest, and the faster second character's farthest, up to the
    // loop's; and the nearest on the shortest view, where a move covers the least river.
    const float second = std::min(RiverDraws::LoopMetres, RiverSwim::asFastAsTheSecondCharacter(draw.mostMetres));
    const float nearest = std::min(draw.fewestMetres, draw.mostMetres);
    return {{draw.mostMetres, 1.f},
            {std::max(draw.mostMetres, second), 1.f},
            {nearest, 1.f},
            {nearest, RiverSwim::ShortestViewPace}};
}

void RiverLayerDesigner::lookAhead(const std::vector<RiverSpawn>& triggers) {
    // The layer's zoom; the canoe's chase keeps the fish higher up the screen.
    float zoom = 1;
    for (const RiverSpawn& s : triggers)
        if (s.id >= kZoomFirst && s.id < kZoomFirst + 7) zoom = kZoomOf[s.id - kZoomFirst];
    views.clear();
    if (!netted()) views.push_back(RiverSwim::tilesAheadOnScreen(zoom, RiverSwim::LookAtPlaying));
    if (chasedView()) views.push_back(RiverSwim::tilesAheadOnScreen(zoom, RiverSwim::LookAtChased));
}

std::vector<RiverPathSearch::LateSight> RiverLayerDesigner::seenLateIn(const RiverPathSearch& search) const {
    std::vector<RiverPathSearch::LateSight> late;
    for (float tilesAhead : views) {
        const std::vector<RiverPathSearch::LateSight> more = search.seenTooLate(tilesAhead);
        late.insert(late.end(), more.begin(), more.end());
    }
    return late;
}

bool RiverLayerDesigner::seenInTime(const std::vector<RiverSpawn>& triggers, float from, float to) const {
    const std::vector<RiverSpawn> all = laidOut(triggers);
    for (const Pace& p : pacesToProve()) {
        const RiverPathSearch search(wet, obstacles(all, rows), p.metres, speedChanges(all, rows), p.share);
        for (const RiverPathSearch::LateSight& l : seenLateIn(search))
            if ((l.stranded < 0 && l.first >= from && l.first < to) || (l.second >= from && l.second < to))
                return false;
    }
    return true;
}

RiverPathSearch::Result RiverLayerDesigner::prove(const std::vector<RiverSpawn>& spawns) {
    // At each speed a run meets the layer at.
    for (const Pace& p : pacesToProve()) {
        const RiverPathSearch search(wet, obstacles(spawns, rows), p.metres, speedChanges(spawns, rows), p.share);
        RiverPathSearch::Result failed;
        if (!proveAt(search, &failed)) return failed;
    }
    // The stars follow the way from the fish's start, or from the middle.
    const RiverPathSearch search(wet, obstacles(spawns, rows), draw.mostMetres, speedChanges(spawns, rows));
    return search.run({draw.startsARun ? StartX : (BandLeft + BandRight) / 2}, draw.startsARun ? StartY : 0);
}

bool RiverLayerDesigner::proveAt(const RiverPathSearch& search, RiverPathSearch::Result* failed) {
    // The piece before may leave the fish anywhere across the water: from every place at the foot a way
    // leads through.
    const RiverPathSearch::Result foot = search.run(RiverPathSearch::across(), 0);
    seenLate = -1;
    enteredByABank = true;
    for (float x : foot.entered)
        if (!std::binary_search(foot.ways.begin(), foot.ways.end(), x)) {
            *failed = search.test({x}, 0);
            failed->passed = false;
            return false;
        }
    enteredByABank = false;
    // Where the canoe casts her net, some way through is under water wherever the net may come down.
    const bool comesIn =
        std::any_of(std::begin(kChases), std::end(kChases), [this](const Chase& c) { return file == c.file; });
    if (netted())
        for (float y : foot.dry)
            if (y > (comesIn ? kNetFrom : kNetSeam)) {
                *failed = foot;
                failed->passed = false;
                failed->blockedAt = y;
                return false;
            }
    // A person acts on each row in time: where only a move passes a row, a row after it that the move would
    // come down in shows before the move that passes both must be begun, and every row shows while a fish
    // anywhere it may be can still get through it. Not in the tutorial: its prompts say when to move, and its
    // rows stand where the prompts' moves pass them.
    const std::vector<RiverPathSearch::LateSight> late =
        promptOf(file) ? std::vector<RiverPathSearch::LateSight>() : seenLateIn(search);
    if (!late.empty()) {
        seenLate = late.front().second;
        seenLateAfter = late.front().first;
        strandedAt = late.front().stranded;
        *failed = foot;
        failed->passed = false;
        failed->blockedAt = seenLate;
        return false;
    }
    // Pieces meet in the middle of the water: from each place there a way leads through and back to it at
    // the top. A run's first piece is also entered where the fish starts.
    std::vector<std::pair<float, float>> ways;
    for (float x = BandLeft; x <= BandRight; x += 1.25f) ways.push_back({x, 0.f});
    if (draw.startsARun) ways.push_back({StartX, StartY});
    for (const auto& [x, y] : ways) {
        RiverPathSearch::Result r = search.test({x}, y);
        const bool backToTheMiddle = std::any_of(r.exits.begin(), r.exits.end(),
                                                 [](float e) { return e >= BandLeft && e <= BandRight; });
        if (!r.passed || !backToTheMiddle) {
            r.passed = false;
            if (r.exits.size()) r.blockedAt = static_cast<float>(rows);
            *failed = r;
            return false;
        }
    }
    return true;
}

bool RiverLayerDesigner::unsteeredFishMeetsAnObstacle(const std::vector<RiverSpawn>& spawns) const {
    for (const RiverPathSearch::Obstacle& o : obstacles(spawns, rows))
        if ((o.circle.heights & RiverBodies::Surface) && o.y > StartY &&
            std::fabs(o.x + o.circle.dx - StartX) < o.circle.radius + RiverSwim::FishRadius)
            return true;
    return false;
}

void RiverLayerDesigner::addTriggers(std::vector<RiverSpawn>* out) {
    const float d = difficulty();
    // The view: near where the river is slow, so that the fish is big, never so near that less than a
    // moment of river shows ahead at the layer's fastest, and as wide as it may be where even the widest
    // shows less; wider than the nearest only where no head start can be flying.
    const float fastest = RiverSwim::forward(std::min(draw.mostMetres, RiverDraws::LoopMetres), 0);
    const float nearest = kTilesAhead / (kSecondsAhead * 60 * fastest);
    std::vector<int> presets;
    for (int p = 0; p < 7; ++p)
        if (kZoomOf[p] <= nearest && (kZoomOf[p] >= 1 || draw.fewestMetres > kHeadStartMetres)) presets.push_back(p);
    int widestView = 0;
    for (int p = 0; p < 7; ++p)
        if (kZoomOf[p] < kZoomOf[widestView] && (kZoomOf[p] >= 1 || draw.fewestMetres > kHeadStartMetres))
            widestView = p;
    const int zoom = kZoomFirst + (presets.empty() ? widestView : presets[next() % presets.size()]);
    out->push_back(at(1, widest(1).left + 1, zoom));
    // A sound cue now and then; the fifth is the rarest.
    const uint32_t sound = next() % 8;
    if (sound < 4)
        out->push_back(at(2, widest(2).left + 1, kSoundFirst + static_cast<int>(sound)));
    else if (sound == 4)
        out->push_back(at(2, widest(2).left + 1, kFifthSound));
    // A faster stretch in the harder layers, slowing again before the piece ends.
    if (d >= 0.4f && next() % 3 == 0) {
        out->push_back(at(rows / 3, widest(rows / 3).left + 1, kFaster));
        out->push_back(at(2 * rows / 3, widest(2 * rows / 3).left + 1, kSlower));
    }
}

void RiverLayerDesigner::addEncounters(std::vector<RiverSpawn>* out) const {
    const float middle = (widest(4).left + widest(4).right) / 2;
    if (file == "StartMapBridge.tmx") out->push_back(at(2, RiverLayerDesigner::StartX, kHeadStart));
    if (const Prompt* p = promptOf(file)) {
        out->push_back(at(kPromptRow, RiverLayerDesigner::StartX, p->first));
        if (p->second) out->push_back(at(8, RiverLayerDesigner::StartX, p->second));
    }
    for (const Chase& c : kChases)
        if (file == c.file) out->push_back(at(3, middle, c.id));
    const bool goesOn =
        std::any_of(std::begin(kChaseGoesOn), std::end(kChaseGoesOn), [this](const char* f) { return file == f; });
    const bool ends =
        std::any_of(std::begin(kChaseEnds), std::end(kChaseEnds), [this](const char* f) { return file == f; });
    const int leaveRow = ends ? rows - 2 : 1;
    if (!goesOn) out->push_back(at(leaveRow, (widest(leaveRow).left + widest(leaveRow).right) / 2, kLeave));
}

std::vector<RiverSpawn> RiverLayerDesigner::spawns() {
    placeSetPieces();
    std::vector<RiverSpawn> out;
    addTriggers(&out);
    lookAhead(out);
    RiverPathSearch::Result way;
    for (int sightMends = 0;;) {
        const std::vector<RiverSpawn> all = laidOut(out);
        way = prove(all);
        if (way.passed) {
            out = all;
            break;
        }
        // Where moving set pieces for the view and for a fish entering by a bank undo each other, the
        // proof's other mends take over.
        if (seenLate >= 0 && ++sightMends <= kSightMends) {
            showInTime(out);
            continue;
        }
        if (seenLate >= 0 && sightMends == kSightMends + 1)
            std::fprintf(stderr, "assetgen: %s layer %d: no place shows a row in time\n", file.c_str(), layer);
        // The set piece where the way ended makes room for another, and after a few tries for open water.
        auto blocking = std::find_if(placed.begin(), placed.end(),
                                     [&way](const Placed& p) { return p.row + p.piece->rows + 2 >= way.blockedAt; });
        if (placed.empty()) {
            std::fprintf(stderr, "assetgen: %s layer %d has no way through its banks\n", file.c_str(), layer);
            out = all;
            break;
        }
        if (blocking == placed.end()) blocking = placed.end() - 1;
        if (!retry(blocking - placed.begin())) placed.erase(blocking);
    }
    if (draw.startsARun && !unsteeredFishMeetsAnObstacle(out))
        std::fprintf(stderr, "assetgen: %s layer %d lets a fish that is never steered through\n", file.c_str(), layer);
    addEncounters(&out);
    addPickups(way, &out);
    return out;
}

void RiverLayerDesigner::addPickups(const RiverPathSearch::Result& way, std::vector<RiverSpawn>* out) {
    const std::vector<RiverStarLines::Star> stars =
        RiverStarLines::along(way.way, next(), layer, draw.advent, RiverSwim::forward(draw.fewestMetres, 0));
    for (const RiverStarLines::Star& s : stars) out->push_back(at(static_cast<int>(s.y), s.x, s.id));
    // Plants at the water's edge now and then.
    for (int row = kSeamRows; row < rows - kSeamRows; row += 7 + static_cast<int>(next() % 5)) {
        const RiverPathSearch::Span water = widest(row);
        const bool left = next() % 2;
        out->push_back(
            at(row, left ? water.left + 0.5f : water.right - 0.5f, kPlantFirst + static_cast<int>(next() % kPlants)));
    }
}

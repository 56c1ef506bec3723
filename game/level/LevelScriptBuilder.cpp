/*
 * Turns the rows of a level script into stages of candidates in the book-keeping, in row order.
 * append resolves a row into named text segments, following references to other scripts through
 * findStage; appendStage opens a stage, cuts the segment into tokens and closes it; parseToken
 * expands a token into (piece, layer) pairs, for which EnvironmentDef supplies the splitups. A
 * token that cannot be read or a reference that is not found costs a warning and is skipped, and
 * the rest is still appended. Stage texts are views into the rows' own characters, which have to
 * outlive the call.
 */
#include "game/level/LevelScriptBuilder.h"

#include <cctype>
#include <iterator>
#include <vector>

#include "game/core/UtilityController.h"
#include "game/level/EnvironmentDef.h"
#include "game/level/TileMapBookKeeping.h"

namespace {
// Deep enough for a script that takes stages from one that takes them from a third; a deeper chain is a
// reference that leads back into itself.
constexpr int kMaxReferenceDepth = 8;
// Small enough that one digit more cannot overflow an int: readNumber stops at 100009 at the
// latest.
constexpr int kMaxNumber = 10000;

constexpr int kSetA[] = {27, 28, 30, 31, 33};
constexpr int kSetB[] = {51, 52, 53, 54, 55};

void warn(const std::string& message) {
    UtilityController::I()->writeWarning("LevelScriptBuilder::", "append", message);
}

// Bars plus one, so three bars make four stages and an empty text still holds one. A reference
// counts by its range without opening its source, and a loop mark takes no position.
int countStages(const LevelScript::Row& row) {
    if (row.kind == LevelScript::Row::SAME_AS) return row.last >= row.first ? row.last - row.first + 1 : 0;
    if (row.kind == LevelScript::Row::LOOP) return 0;
    int stages = 1;
    for (const char* c = row.candidates; *c; ++c) stages += *c == '|';
    return stages;
}

// The i-th '|'-separated part of a stage row, counted from 0.
std::string_view segment(const char* text, int i) {
    std::string_view rest(text);
    // i has to be below the row's stage count: past the last bar find answers npos, npos + 1 is 0,
    // and nothing more is cut off.
    for (; i > 0; --i) rest.remove_prefix(rest.find('|') + 1);
    return rest.substr(0, rest.find('|'));
}

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool readNumber(std::string_view text, size_t* at, int* value) {
    size_t i = *at;
    int n = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && n <= kMaxNumber; ++i)
        n = n * 10 + (text[i] - '0');
    if (i == *at || n > kMaxNumber) return false;
    *at = i;
    *value = n;
    return true;
}

// "{1 2 3}" after the opening brace.
bool readBraced(std::string_view text, size_t* at, std::vector<int>* values) {
    for (;;) {
        while (*at < text.size() && isBlank(text[*at])) ++*at;
        if (*at < text.size() && text[*at] == '}') {
            ++*at;
            return !values->empty();
        }
        int n = 0;
        // A missing closing brace fails here too, as no digit is left to read.
        if (!readNumber(text, at, &n)) return false;
        values->push_back(n);
    }
}

bool readPieces(std::string_view text, size_t* at, std::vector<int>* pieces) {
    if (*at >= text.size()) return false;
    const char c = text[*at];
    if (c == 'A' || c == 'B') {
        ++*at;
        if (c == 'A')
            pieces->assign(std::begin(kSetA), std::end(kSetA));
        else
            pieces->assign(std::begin(kSetB), std::end(kSetB));
        return true;
    }
    if (c == '{') return readBraced(text, &++*at, pieces);
    int n = 0;
    if (!readNumber(text, at, &n)) return false;
    pieces->push_back(n);
    return true;
}

bool readLayers(std::string_view text, size_t* at, std::vector<int>* layers) {
    if (*at < text.size() && text[*at] == '{') return readBraced(text, &++*at, layers);
    int first = 0;
    if (!readNumber(text, at, &first)) return false;
    int last = first;
    // 1-3 gives 1, 2, 3; 3-1 is refused, and so is a dash without a number behind it.
    if (*at < text.size() && text[*at] == '-' && (!readNumber(text, &++*at, &last) || last < first)) return false;
    for (int l = first; l <= last; ++l) layers->push_back(l);
    return true;
}

// One token such as "28/1x2" or "{47 50}/1-2", as (piece, layer) pairs in the order they are added.
bool parseToken(std::string_view token, std::vector<std::pair<int, int>>* candidates) {
    std::vector<int> pieces;
    std::vector<int> layers;
    size_t at = 0;
    if (!readPieces(token, &at, &pieces) || at >= token.size() || token[at] != '/') return false;
    if (!readLayers(token, &++at, &layers)) return false;
    int repeat = 1;
    if (at < token.size() && token[at] == 'x' && !readNumber(token, &++at, &repeat)) return false;
    // Leftover text refuses the whole token before a candidate has been added.
    if (at != token.size()) return false;
    // Layer by layer, with repeats side by side: {47 50}/1-2x2 gives 47/1 47/1 50/1 50/1 47/2 47/2
    // 50/2 50/2.
    for (int layer : layers)
        for (int piece : pieces)
            for (int k = 0; k < repeat; ++k) candidates->emplace_back(piece, layer);
    return true;
}
} // namespace

void LevelScriptBuilder::append(const LevelScript& script) {
    for (size_t r = 0; r < script.count; ++r) {
        const LevelScript::Row& row = script.rows[r];
        if (row.kind == LevelScript::Row::LOOP) {
            TileMapBookKeeping::I()->setLoopBeginContainerIdxToCur();
        } else if (row.kind == LevelScript::Row::STAGE) {
            for (int i = 0, n = countStages(row); i < n; ++i) appendStage({row.name, segment(row.candidates, i)});
        } else {
            // Resolved one position at a time, so a position that is not found does not cost its
            // neighbours.
            for (int position = row.first; position <= row.last; ++position) {
                Stage stage{};
                if (findStage(row.source(), position, 1, &stage))
                    appendStage(stage);
                else
                    warn(" REFERENCED STAGE WAS NOT FOUND: " + std::to_string(position));
            }
        }
    }
}

bool LevelScriptBuilder::findStage(const LevelScript& script, int position, int depth, Stage* stage) {
    if (depth > kMaxReferenceDepth) return false;
    int before = 0;
    for (size_t r = 0; r < script.count; ++r) {
        const LevelScript::Row& row = script.rows[r];
        const int stages = countStages(row);
        if (position > before && position <= before + stages) {
            // Positions count from 1 across the rows. If two stages come before a reference to 5
            // to 7, position 4 is its second stage: 5 + 4 - 2 - 1 = 6 in the source.
            if (row.kind == LevelScript::Row::SAME_AS)
                return findStage(row.source(), row.first + position - before - 1, depth + 1, stage);
            *stage = {row.name, segment(row.candidates, position - before - 1)};
            return true;
        }
        before += stages;
    }
    return false;
}

void LevelScriptBuilder::appendStage(const Stage& stage) {
    TileMapBookKeeping::I()->prepareTileMapContainer(stage.name);
    std::string_view rest = stage.candidates;
    while (!rest.empty()) {
        if (isBlank(rest.front())) {
            rest.remove_prefix(1);
            continue;
        }
        // A token ends at the first blank outside braces.
        size_t end = 0;
        // Braces keep {47 50}/1-2 whole despite its blank; an unclosed one takes in the rest of
        // the stage, which then fails as one token.
        for (int depth = 0; end < rest.size() && (depth > 0 || !isBlank(rest[end])); ++end)
            depth += rest[end] == '{' ? 1 : rest[end] == '}' ? -1 : 0;
        appendCandidates(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    TileMapBookKeeping::I()->archiveTileMapContainer();
}

void LevelScriptBuilder::appendCandidates(std::string_view token) {
    std::vector<std::pair<int, int>> candidates;
    if (!parseToken(token, &candidates)) {
        warn(" CANDIDATES NOT UNDERSTOOD: " + std::string(token));
        return;
    }
    for (const auto& [piece, layer] : candidates) {
        const auto number = static_cast<EnvironmentDef::ENVIRONMENTPIECE>(piece);
        // 28/1x2 makes two candidates that share one splitup.
        TileMapBookKeeping::I()->addTileMapDef(new TileMapDef(EnvironmentDef::I()->getTileMapSplitup(number), layer));
    }
}

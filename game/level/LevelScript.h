#pragma once
#include <cstddef>

// A level script written as data: rows of stages, stages taken over from another script by
// position, and the loop mark. LevelScriptBuilder turns a script into book-keeping stages.
//
// Candidates are written as p/l (piece p, object layer l), separated by blanks:
//   p/lxk      the candidate k times in a row
//   p/a-b      p/a, p/a+1, ..., p/b
//   p/{l m}    p/l, then p/m
//   {p q}/l    p/l, then q/l; A stands for {27 28 30 31 33}, B for {51 52 53 54 55}
//   S/a-b      the pieces of S with layer a, then with layer a+1, up to b
// A '|' starts a further stage of the same name, so a chain of stages fits one row.
struct LevelScript {
    using Source = const LevelScript& (*)();

    struct Row {
        enum Kind { STAGE, SAME_AS, LOOP };

        // Stages named `name` holding `candidates`.
        constexpr Row(const char* name, const char* candidates)
            : kind(STAGE), name(name), candidates(candidates), source(nullptr), first(0), last(0) {}
        // The stages first to last (counted from 1, loop marks not counted) of another script, or of an
        // earlier part of this one.
        constexpr Row(Source source, int first, int last)
            : kind(SAME_AS), name(nullptr), candidates(nullptr), source(source), first(first), last(last) {}
        constexpr Row(Source source, int position) : Row(source, position, position) {}
        explicit constexpr Row(Kind kind)
            : kind(kind), name(nullptr), candidates(nullptr), source(nullptr), first(0), last(0) {}

        Kind kind;
        const char* name;
        const char* candidates;
        Source source;
        int first;
        int last;
    };

    template <size_t N>
    constexpr explicit LevelScript(const Row (&rows)[N]) : rows(rows), count(N) {}

    const Row* rows;
    size_t count;
};

// The loop mark: the stream repeats the stages from the next one on.
constexpr LevelScript::Row SCRIPT_LOOP{LevelScript::Row::LOOP};

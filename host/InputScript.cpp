#include "host/InputScript.h"

#include <fstream>
#include <sstream>

namespace {

struct Verb {
    const char* name;
    InputScript::Kind kind;
    int numbers; // after the frame and the verb
};

const Verb kVerbs[] = {
    {"down", InputScript::Down, 3},     {"move", InputScript::Move, 3},
    {"up", InputScript::Up, 3},         {"cancel", InputScript::Cancel, 3},
    {"tilt", InputScript::Tilt, 2},     {"back", InputScript::Back, 0},
    {"background", InputScript::Background, 0}, {"foreground", InputScript::Foreground, 0},
};

} // namespace

bool InputScript::parse(const std::string& text, std::string* error) {
    events.clear();
    next = 0;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream in(line);
        std::string verb;
        Event e{0, Down, 0, 0.f, 0.f};
        if (!(in >> e.frame)) {
            in.clear();
            std::string first;
            if (!(in >> first) || first[0] == '#') continue;
            *error = "line " + std::to_string(number) + ": expected a frame number";
            return false;
        }
        in >> verb;
        const Verb* found = nullptr;
        for (const Verb& v : kVerbs)
            if (verb == v.name) found = &v;
        bool ok = found && e.frame >= 0 && (events.empty() || e.frame >= events.back().frame);
        if (ok) {
            e.kind = found->kind;
            if (found->numbers == 3) ok = static_cast<bool>(in >> e.id >> e.x >> e.y) && e.id >= 0;
            if (found->numbers == 2) ok = static_cast<bool>(in >> e.x >> e.y);
            std::string rest;
            ok = ok && !(in >> rest);
        }
        if (!ok) {
            *error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
        events.push_back(e);
    }
    return true;
}

bool InputScript::load(const std::string& path, std::string* error) {
    std::ifstream file(path);
    if (!file) {
        *error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return parse(text.str(), error);
}

std::vector<InputScript::Event> InputScript::take(long frame) {
    std::vector<Event> due;
    while (next < events.size() && events[next].frame <= frame) due.push_back(events[next++]);
    return due;
}

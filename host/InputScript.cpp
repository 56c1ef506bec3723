/*
 * Parses a text script into a list of events ordered by frame, then hands them out as the frames
 * pass. load() reads a file and gives its text to parse(); take() moves a cursor through the list,
 * so an event is delivered once. Java answers carry text that an event has no room for: they go
 * into a second list, and the event's id is the index there.
 */
#include "host/InputScript.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/DesktopKeys.h"

namespace {

struct Verb {
    const char* name;
    InputScript::Kind kind;
    int numbers; // after the frame and the verb; kKeyName for the name of a key
};

const int kKeyName = -1;

const Verb kVerbs[] = {
    {"down", InputScript::Down, 3},     {"move", InputScript::Move, 3},
    {"up", InputScript::Up, 3},         {"cancel", InputScript::Cancel, 3},
    {"tilt", InputScript::Tilt, 2},     {"back", InputScript::Back, 0},
    {"background", InputScript::Background, 0}, {"foreground", InputScript::Foreground, 0},
    {"press", InputScript::Press, kKeyName},    {"release", InputScript::Release, kKeyName},
    {"close", InputScript::Close, 0},
};

struct AnswerForm {
    const char* name;
    // Whether one more word must follow, such as a product.
    bool takesText;
};

const AnswerForm kAnswers[] = {
    {"store bought", true}, {"store failed", true}, {"store cancelled", true}, {"dialog yes", false},
    {"dialog no", false},   {"post done", false},   {"post failed", false},    {"tweet done", false},
    {"offerwall", true},
};

const AnswerForm* findAnswer(const std::string& name) {
    for (const AnswerForm& f : kAnswers)
        if (name == f.name) return &f;
    return nullptr;
}

// An answer's name is its verb, or its verb and the next word.
bool readAnswer(const std::string& verb, std::istringstream& in, InputScript::Answer* answer) {
    const AnswerForm* form = findAnswer(verb);
    std::string word;
    // "offerwall" matches alone; "store" does not, so the next word is added to make "store
    // bought".
    if (!form && in >> word) form = findAnswer(verb + " " + word);
    if (!form) return false;
    answer->name = form->name;
    return !form->takesText || static_cast<bool>(in >> answer->text);
}

} // namespace

bool InputScript::parse(const std::string& text, std::string* error) {
    events.clear();
    answerList.clear();
    next = 0;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream in(line);
        std::string verb;
        Event e{0, Down, 0, 0.f, 0.f};
        Answer answer;
        if (!(in >> e.frame)) {
            // The failed read of a number blocks the stream; clearing it lets the first word tell
            // a blank line or a # line from an error.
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
        // Equal frames are allowed and keep their file order; take() relies on the list never
        // going backwards.
        bool ok = e.frame >= 0 && (events.empty() || e.frame >= events.back().frame);
        if (ok && !found) {
            ok = readAnswer(verb, in, &answer);
            e.kind = JavaAnswer;
            // The index the answer will get when it is appended below, once the whole line has
            // been accepted.
            e.id = static_cast<int>(answerList.size());
        } else if (ok) {
            e.kind = found->kind;
            if (found->numbers == 3) ok = static_cast<bool>(in >> e.id >> e.x >> e.y) && e.id >= 0;
            if (found->numbers == 2) ok = static_cast<bool>(in >> e.x >> e.y);
            std::string key;
            // An unknown key leaves id at -1, which selects the message listing the key names.
            if (found->numbers == kKeyName) ok = (in >> key) && (e.id = DesktopKeys::indexOfName(key)) >= 0;
            if (!key.empty() && e.id < 0) {
                *error = "line " + std::to_string(number) + ": no key \"" + key + "\" (the keys: " +
                         DesktopKeys::names() + ")";
                return false;
            }
        }
        std::string rest;
        // Leftover words refuse the line, so "5 back 1" fails.
        ok = ok && !(in >> rest);
        if (!ok) {
            *error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
        if (e.kind == JavaAnswer) answerList.push_back(answer);
        events.push_back(e);
    }
    return true;
}

bool InputScript::load(const std::string& path, std::string* error) {
    // A folder opens as a stream that reads nothing: the run would go on with no input at all.
    std::error_code ec;
    // With ec a missing path gives false instead of throwing, and the open below reports it.
    if (std::filesystem::is_directory(path, ec)) {
        *error = path + " is a folder, not an input script";
        return false;
    }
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
    // With events at frames 3, 3 and 7, take(5) returns the first two and take(7) the last, so a
    // skipped frame loses no input.
    return due;
}

#pragma once
#include <string>
#include <vector>

// A replay of timed input, one event a line: "FRAME down|move|up|cancel ID X Y" (view pixels,
// origin top-left), "FRAME tilt X Y", "FRAME back", "FRAME background", "FRAME foreground", the desktop's
// keys "FRAME press|release KEY" (KEY as DesktopKeys names it) and "FRAME close" (the window is closed).
// The Java activity's answers (only with the JVM): "FRAME store bought|failed|cancelled PRODUCT",
// "FRAME dialog yes|no", "FRAME post done|failed", "FRAME tweet done", "FRAME offerwall STARS".
// Blank lines and lines starting with '#' are skipped; frames must not decrease.
class InputScript {
public:
    enum Kind { Down, Move, Up, Cancel, Tilt, Back, Background, Foreground, Press, Release, Close, JavaAnswer };
    struct Event {
        long frame;
        Kind kind;
        int id; // a touch's id, a key's place in DesktopKeys, an answer's place in answers()
        float x, y;
    };
    // An answer's name ("store bought", "offerwall" ...) and its text ("" when it has none).
    struct Answer {
        std::string name, text;
    };

    // False, with the line and the reason in *error, on a malformed script.
    bool parse(const std::string& text, std::string* error);
    bool load(const std::string& path, std::string* error);

    // The events due at this frame, in file order; call with frames in increasing order.
    std::vector<Event> take(long frame);
    bool empty() const { return next >= events.size(); }
    bool hasAnswers() const { return !answerList.empty(); }
    const Answer& answerOf(const Event& event) const { return answerList.at(static_cast<size_t>(event.id)); }

private:
    std::vector<Event> events;
    std::vector<Answer> answerList;
    size_t next = 0;
};

#pragma once
#include <string>
#include <vector>

// Collects the phone log's lines while alive, so tests can read what was logged.
class LogCapture {
public:
    struct Line {
        int priority;
        std::string tag;
        std::string text;
    };

    LogCapture();
    ~LogCapture();

    const std::vector<Line>& lines() const { return captured; }
    std::vector<std::string> texts() const;
    // True when any captured text contains the fragment.
    bool contains(const std::string& fragment) const;
    void clear() { captured.clear(); }

private:
    std::vector<Line> captured;
};

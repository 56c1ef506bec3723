#pragma once
#include <map>
#include <string>
#include <vector>

// The host program started on its own, as a phone starts the app: each launch a process of its own.
struct HostLaunch {
    int code = -1;
    std::string out;
    std::string err;

    // `arguments` after the asset folder's.
    static HostLaunch run(const std::string& arguments);
    // Launches at the same time, one process each, in the order given.
    static std::vector<HostLaunch> runTogether(const std::vector<std::string>& arguments);
    // The summary line alone.
    std::string summaryLine() const;
    // The summary's number for `key`, or -1 when it is missing.
    long summary(const std::string& key) const;
    std::string scene() const;
};

// A data folder whose settings store the tutorial as done, as after a first play.
void storeTutorialDone(const std::string& data);
// The stored numbers of `keys` as a later launch reads them; -1 for a missing or damaged one. Safe to
// call from several threads.
std::map<std::string, int> storedInts(const std::string& data, const std::vector<std::string>& keys);

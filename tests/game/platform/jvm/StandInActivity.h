#pragma once
#include <functional>
#include <jni.h>
#include <string>
#include <vector>

// The tests' hold on a Java activity class: the calls it recorded, and the answers of the stand-in.
class StandInActivity {
public:
    // The stand-in on the class path.
    StandInActivity();
    // Another activity class, such as one loaded from an isolated folder.
    explicit StandInActivity(jclass activity);
    ~StandInActivity();
    StandInActivity(const StandInActivity&) = delete;
    StandInActivity& operator=(const StandInActivity&) = delete;

    // One "method(arguments)" per call since the last take.
    std::vector<std::string> takeCalls();
    void setOnline(bool online);
    // The stand-in then answers every purchase at once as bought.
    void setAnswerPurchases(bool answer);
    // A null price makes the stand-in answer null.
    void setPrice(const char* productId, const char* price);
    void setAdCached(int campaign, bool cached);
    // The named method throws after recording its call.
    void failIn(const char* method);
    void reset();

private:
    jmethodID method(const char* name, const char* signature);

    jclass activity;
};

// The classes of a folder, loaded apart from the class path: native code run from inside them
// finds that folder's activity, or none.
class IsolatedFolder {
public:
    explicit IsolatedFolder(const char* folder);

    // A local reference; the caller's frame frees it.
    jclass load(const char* className);
    void run(const std::function<void()>& task);

private:
    std::string folder;
};

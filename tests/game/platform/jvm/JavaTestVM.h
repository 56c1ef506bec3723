#pragma once
#include <gtest/gtest.h>
#include <jni.h>
#include <string>

// The test program's one Java VM, with the stand-in activity on its class path and the JNI checks
// on; the activity loads the library, which the VM hands itself through the load hook and searches
// for the activity's native methods. What the VM prints, the checks' warnings among it, is kept for
// the tests to read.
class JavaTestVM : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    static JavaVM* vm();
    static JNIEnv* env();
    static std::string takeOutput();
};

// Frees the test's own local references when it ends; the bridge must free its own.
class LocalFrame {
public:
    LocalFrame() { JavaTestVM::env()->PushLocalFrame(16); }
    ~LocalFrame() { JavaTestVM::env()->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
};

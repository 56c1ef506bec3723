#pragma once
#include <jni.h>
#include <string>

// One call of a static method of the Java activity: looks the method up, converts the arguments,
// makes the call and frees every local reference it made, since the game's frame loop may never
// return to Java to free them. A missing method or a Java exception gives the neutral answer.
// The activity's methods take at most one argument.
class ActivityCall {
public:
    ActivityCall(const char* method, const char* signature);
    ~ActivityCall();
    ActivityCall(const ActivityCall&) = delete;
    ActivityCall& operator=(const ActivityCall&) = delete;

    bool isFound() const { return method != nullptr; }

    template <class... Args>
    void callVoid(Args... args) {
        const jvalue values[] = {toJava(args)..., jvalue{}};
        if (ready()) env->CallStaticVoidMethodA(activity, method, values);
        threw();
    }
    // False when the call could not be made.
    template <class... Args>
    bool callBoolean(Args... args) {
        const jvalue values[] = {toJava(args)..., jvalue{}};
        const bool answer = ready() && env->CallStaticBooleanMethodA(activity, method, values) != JNI_FALSE;
        return !threw() && answer;
    }
    // "" when the call could not be made or Java answered null.
    template <class... Args>
    std::string callString(Args... args) {
        const jvalue values[] = {toJava(args)..., jvalue{}};
        const jobject answer = ready() ? env->CallStaticObjectMethodA(activity, method, values) : nullptr;
        return threw() ? std::string() : takeString(static_cast<jstring>(answer));
    }

private:
    bool ready() const { return method && !failed; }
    // A null text goes to Java as "".
    jvalue toJava(const char* text);
    jvalue toJava(int value);
    jvalue toJava(bool value);
    std::string takeString(jstring text);
    // Clears and logs an exception left by the call; true when there was one.
    bool threw();

    const char* name;
    jmethodID method;
    JNIEnv* env;
    jclass activity;
    jstring argument = nullptr;
    bool failed = false;
};

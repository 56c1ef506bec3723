/*
 * Bundles what one JNI call to the activity needs: the method, the environment, the class
 * reference, and the conversion of arguments and string results. Local references are given back
 * when the object goes.
 */
#include "game/platform/ActivityCall.h"

#include "game/platform/JavaBridge.h"
#include "runtime/android/Log.h"

ActivityCall::ActivityCall(const char* methodName, const char* signature)
    : name(methodName), method(findActivityMethod(methodName, signature)), env(activityEnvironment()),
      activity(activityClass()) {}

ActivityCall::~ActivityCall() {
    if (argument) env->DeleteLocalRef(argument);
    if (activity) env->DeleteLocalRef(activity);
}

jvalue ActivityCall::toJava(const char* text) {
    jvalue value{};
    if (!ready()) return value;
    // Null text is passed as an empty string. Only the latest reference is kept for release, so
    // one object carries one text argument.
    argument = env->NewStringUTF(text ? text : "");
    value.l = argument;
    failed = threw() || !argument;
    return value;
}

jvalue ActivityCall::toJava(int number) {
    jvalue value{};
    value.i = number;
    return value;
}

jvalue ActivityCall::toJava(bool flag) {
    jvalue value{};
    value.z = flag ? JNI_TRUE : JNI_FALSE;
    return value;
}

std::string ActivityCall::takeString(jstring text) {
    if (!text) return "";
    std::string copy;
    if (const char* chars = env->GetStringUTFChars(text, nullptr)) {
        // Copied before the release, after which the characters are no longer valid.
        copy = chars;
        env->ReleaseStringUTFChars(text, chars);
    } else {
        clearJavaException(env);
    }
    // The reference is used up here; the caller must not touch it again.
    env->DeleteLocalRef(text);
    return copy;
}

bool ActivityCall::threw() {
    // Without a method there was no call whose exception could be pending.
    if (!method || !clearJavaException(env)) return false;
    droid::Log::write(droid::Log::Debug, BridgeLogTag, std::string("Java exception in ") + name + ", cleared");
    return true;
}

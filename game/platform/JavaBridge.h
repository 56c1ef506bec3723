#pragma once
#include <jni.h>

// The way to the Java activity that loads the library: the VM kept at load time and the lookup
// of the activity's static methods. Nothing is cached but the VM: each lookup starts afresh.

// The activity's package and class, once: both its class path and the exported names of its
// native methods are made from it.
#define TOVIK_ACTIVITY_CLASS com, brindlemoor, tovik, TovikActivity
#define TOVIK_CLASS_PATH_OF(a, b, c, d) #a "/" #b "/" #c "/" #d
#define TOVIK_CLASS_PATH(...) TOVIK_CLASS_PATH_OF(__VA_ARGS__)
#define TOVIK_NATIVE_NAME_OF(a, b, c, d, method) Java_##a##_##b##_##c##_##d##_##method
#define TOVIK_NATIVE_NAME(...) TOVIK_NATIVE_NAME_OF(__VA_ARGS__)
// The exported name of the activity's native method, as the Java VM looks it up.
#define ACTIVITY_NATIVE(method) TOVIK_NATIVE_NAME(TOVIK_ACTIVITY_CLASS, method)

inline constexpr const char* ActivityClassPath = TOVIK_CLASS_PATH(TOVIK_ACTIVITY_CLASS);

// An exported name is the path itself only while the path has nothing the VM would escape.
constexpr bool needsNoNameEscapes(const char* path) {
    for (; *path; ++path) {
        const char c = *path;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/')) return false;
    }
    return true;
}
static_assert(needsNoNameEscapes(ActivityClassPath), "the activity's path would need escapes in native names");
// The tag of the bridge's own lines in the phone log.
inline constexpr const char* BridgeLogTag = "AndroidCommunication";

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

// The static method of the activity, or null after a line in the phone log. Writes the calling
// thread's environment and a local reference to the activity class, both read by the caller.
jmethodID findActivityMethod(const char* name, const char* signature);
JNIEnv* activityEnvironment();
jclass activityClass();

// Clears a pending Java exception, so that the next JNI call is legal; true when there was one.
bool clearJavaException(JNIEnv* env);

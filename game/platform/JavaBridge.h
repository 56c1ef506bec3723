#pragma once
#include <jni.h>

// The way to the Java activity that loads the library: the VM kept at load time and the lookup
// of the activity's static methods. Nothing is cached but the VM: each lookup starts afresh.

// The activity's class path; the native callbacks are exported under the same path.
inline constexpr const char* ActivityClassPath = "com/brindlemoor/tovik/TovikActivity";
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

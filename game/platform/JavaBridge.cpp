#include "game/platform/JavaBridge.h"

#include <string>

#include "runtime/android/Log.h"

namespace {
JavaVM* javaVM = nullptr;
JNIEnv* environment = nullptr;
jclass activity = nullptr;

jmethodID lookupFailed(const std::string& line) {
    droid::Log::write(droid::Log::Debug, BridgeLogTag, line);
    return nullptr;
}
} // namespace

jint JNI_OnLoad(JavaVM* vm, void*) {
    javaVM = vm;
    return JNI_VERSION_1_4;
}

jmethodID findActivityMethod(const char* name, const char* signature) {
    // The class reference of the previous call was freed by its caller.
    activity = nullptr;
    // The desktop host runs without Java: every call out is skipped.
    if (!javaVM) return lookupFailed(std::string("No Java VM present: ") + name + " is skipped");
    // A thread the VM does not know is not attached here: it would stay attached for good.
    if (javaVM->GetEnv(reinterpret_cast<void**>(&environment), JNI_VERSION_1_4) != JNI_OK) {
        environment = nullptr;
        return lookupFailed("Failed to get the environment using GetEnv()");
    }
    if (javaVM->AttachCurrentThread(reinterpret_cast<void**>(&environment), nullptr) < 0) {
        environment = nullptr;
        return lookupFailed("Failed to get the environment using AttachCurrentThread()");
    }
    // A failed lookup leaves a Java error pending, which must be cleared before the next JNI call.
    activity = environment->FindClass(ActivityClassPath);
    if (!activity) {
        clearJavaException(environment);
        return lookupFailed(std::string("Failed to find class of ") + ActivityClassPath);
    }
    const jmethodID method = environment->GetStaticMethodID(activity, name, signature);
    if (!method) {
        clearJavaException(environment);
        return lookupFailed(std::string("get method id of ") + name + " error");
    }
    return method;
}

JNIEnv* activityEnvironment() { return environment; }

jclass activityClass() { return activity; }

bool clearJavaException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

/*
 * Lets C++ tests drive a Java activity class through JNI. A call from a test looks up a static
 * Java method by name and signature, invokes it, and turns a Java exception into a test failure.
 * The class is held by a global reference from construction to destruction, so it outlives the
 * local frames opened around single calls. IsolatedFolder instead gets its classes from a separate
 * Java loader, and sends a C++ function through a loaded class and back into native code as a
 * jlong.
 */
#include "tests/game/platform/jvm/StandInActivity.h"

#include <gtest/gtest.h>
#include <sstream>

#include "game/platform/JavaBridge.h"
#include "tests/game/platform/jvm/JavaTestVM.h"

namespace {
JNIEnv* env() { return JavaTestVM::env(); }

// A local reference dies with its frame, so the class is kept by a global one. The local is
// deleted at once because the constructor opens no frame that would free it.
jclass keep(jclass local) {
    const auto global = static_cast<jclass>(env()->NewGlobalRef(local));
    env()->DeleteLocalRef(local);
    return global;
}

// ExceptionDescribe prints the trace and also clears the pending exception, so later JNI calls are
// allowed again. The failure is not fatal: the caller goes on after it.
void expectNoException(const char* what) {
    if (!env()->ExceptionCheck()) return;
    env()->ExceptionDescribe();
    ADD_FAILURE() << "Java exception in " << what;
}

// The jlong is the address of the std::function given to IsolatedFolder::run, so the type in this
// cast must stay the same as the one there.
void JNICALL runTask(JNIEnv*, jclass, jlong task) { (*reinterpret_cast<const std::function<void()>*>(task))(); }
} // namespace

StandInActivity::StandInActivity() : activity(keep(env()->FindClass(ActivityClassPath))) {}

// Takes a global reference of its own: the caller's reference stays the caller's, and the
// destructor deletes just this one.
StandInActivity::StandInActivity(jclass other) : activity(static_cast<jclass>(env()->NewGlobalRef(other))) {}

StandInActivity::~StandInActivity() { env()->DeleteGlobalRef(activity); }

jmethodID StandInActivity::method(const char* name, const char* signature) {
    const jmethodID id = env()->GetStaticMethodID(activity, name, signature);
    expectNoException(name);
    return id;
}

std::vector<std::string> StandInActivity::takeCalls() {
    const LocalFrame frame;
    const auto taken = static_cast<jstring>(
        env()->CallStaticObjectMethod(activity, method("takeCalls", "()Ljava/lang/String;")));
    expectNoException("takeCalls");
    const char* chars = env()->GetStringUTFChars(taken, nullptr);
    // The stream copies the characters, so the Java string can be released before the lines are
    // read.
    std::istringstream lines(chars);
    env()->ReleaseStringUTFChars(taken, chars);
    std::vector<std::string> calls;
    // Splits at line ends: "a\nb" gives two calls, and an empty text gives an empty vector.
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    return calls;
}

void StandInActivity::setOnline(bool online) {
    env()->CallStaticVoidMethod(activity, method("setOnline", "(Z)V"), static_cast<jboolean>(online));
    expectNoException("setOnline");
}

void StandInActivity::setAnswerPurchases(bool answer) {
    env()->CallStaticVoidMethod(activity, method("setAnswerPurchases", "(Z)V"), static_cast<jboolean>(answer));
    expectNoException("setAnswerPurchases");
}

void StandInActivity::setPrice(const char* productId, const char* price) {
    const LocalFrame frame;
    env()->CallStaticVoidMethod(activity, method("setPrice", "(Ljava/lang/String;Ljava/lang/String;)V"),
                                env()->NewStringUTF(productId), price ? env()->NewStringUTF(price) : nullptr);
    expectNoException("setPrice");
}

void StandInActivity::setAdCached(int campaign, bool cached) {
    env()->CallStaticVoidMethod(activity, method("setAdCached", "(IZ)V"), static_cast<jint>(campaign),
                                static_cast<jboolean>(cached));
    expectNoException("setAdCached");
}

void StandInActivity::failIn(const char* name) {
    const LocalFrame frame;
    env()->CallStaticVoidMethod(activity, method("failIn", "(Ljava/lang/String;)V"), env()->NewStringUTF(name));
    expectNoException("failIn");
}

void StandInActivity::reset() {
    env()->CallStaticVoidMethod(activity, method("reset", "()V"));
    expectNoException("reset");
}

IsolatedFolder::IsolatedFolder(const char* path) : folder(path) {}

jclass IsolatedFolder::load(const char* className) {
    env()->PushLocalFrame(16);
    const jclass loader = env()->FindClass("com/brindlemoor/tovik/test/IsolatedLoader");
    const jmethodID loadMethod =
        env()->GetStaticMethodID(loader, "load", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Class;");
    expectNoException("IsolatedLoader");
    const jobject loaded = env()->CallStaticObjectMethod(loader, loadMethod, env()->NewStringUTF(folder.c_str()),
                                                         env()->NewStringUTF(className));
    expectNoException(className);
    // Popping with the result frees the loader class and the strings but hands back a new local
    // reference in the caller's frame. A LocalFrame here would free the loaded class as well.
    return static_cast<jclass>(env()->PopLocalFrame(loaded));
}

void IsolatedFolder::run(const std::function<void()>& task) {
    const LocalFrame frame;
    const jclass runner = load("com.brindlemoor.tovik.test.NativeRunner");
    const JNINativeMethod native{const_cast<char*>("run"), const_cast<char*>("(J)V"),
                                 reinterpret_cast<void*>(&runTask)};
    // Natives are bound to one class object, so the runner just loaded has to be bound before its
    // run method is called.
    ASSERT_EQ(env()->RegisterNatives(runner, &native, 1), JNI_OK);
    const jmethodID runMethod = env()->GetStaticMethodID(runner, "run", "(J)V");
    // FindClass inside the task uses the loader of the class whose native method is running, which
    // is why the task goes through the runner. The call returns after the task has ended, so the
    // address stays valid.
    env()->CallStaticVoidMethod(runner, runMethod, reinterpret_cast<jlong>(&task));
    expectNoException("NativeRunner");
}

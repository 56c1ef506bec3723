/*
 * Starts one Java VM before the tests run and ends it after them, and collects what the VM prints
 * in a string. A static initialiser registers the environment with googletest, which then owns it
 * and calls SetUp and TearDown. Tests reach the VM through the static accessors, which are usable
 * only between those two calls.
 */
#include "tests/game/platform/jvm/JavaTestVM.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "game/platform/JavaBridge.h"

namespace {
JavaVM* javaVM = nullptr;
std::string output;

// Formats twice, first to measure and then to write, and needs a copy of the list because the
// first pass uses it up. A text of 4 characters gets a buffer of 5 for the terminator, which is
// not appended.
jint JNICALL keepOutput(FILE*, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return length;
    std::vector<char> text(static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    output.append(text.data(), static_cast<size_t>(length));
    return length;
}

[[maybe_unused]] ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new JavaTestVM);
} // namespace

void JavaTestVM::SetUp() {
    std::string classPath = "-Djava.class.path=" TOVIK_JAVA_CLASS_PATH;
    std::string libraryPath = "-Djava.library.path=" TOVIK_LIBRARY_DIR;
    JavaVMOption options[] = {
        {classPath.data(), nullptr},
        {libraryPath.data(), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&keepOutput)},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof(options) / sizeof(options[0]);
    args.options = options;
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&javaVM, reinterpret_cast<void**>(&env), &args), JNI_OK);
    // Readying the activity loads the library, whose load hook the VM calls, as on the phone.
    const jclass activity = env->FindClass(ActivityClassPath);
    ASSERT_NE(activity, nullptr);
    // The id is not needed: the lookup makes the VM initialise the class, and a failure there
    // stays pending as an exception.
    env->GetStaticMethodID(activity, "reset", "()V");
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    ASSERT_FALSE(env->ExceptionCheck()) << "the activity could not load the library";
    env->DeleteLocalRef(activity);
}

void JavaTestVM::TearDown() {
    if (javaVM) javaVM->DestroyJavaVM();
    javaVM = nullptr;
}

JavaVM* JavaTestVM::vm() { return javaVM; }

// GetEnv answers for the calling thread and gives null if that thread is not attached to the VM.
JNIEnv* JavaTestVM::env() {
    JNIEnv* env = nullptr;
    javaVM->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    return env;
}

std::string JavaTestVM::takeOutput() {
    std::string taken;
    taken.swap(output);
    return taken;
}

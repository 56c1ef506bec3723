#include "host/JavaActivity.h"

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <vector>

#include "game/platform/JavaBridge.h"

namespace {
const char* const kRenderer = "com/brindlemoor/tovik/TovikRenderer";
using CreateVM = jint(JNICALL*)(JavaVM**, void**, void*);
} // namespace

JavaActivity::~JavaActivity() {
    if (vm) vm->DestroyJavaVM();
    // The VM cannot be started again in this process, so its library stays loaded.
}

bool JavaActivity::start(const std::string& callLog, std::string* error) {
    // Only runs that ask for the VM load it.
    library = dlopen(TOVIK_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    const auto create = library ? reinterpret_cast<CreateVM>(dlsym(library, "JNI_CreateJavaVM")) : nullptr;
    if (!create) {
        *error = std::string("cannot load the Java VM ") + TOVIK_JVM_LIBRARY + ": " + dlerror();
        return false;
    }
    std::string classPath = "-Djava.class.path=" TOVIK_JAVA_CLASSES;
    std::string libraryPath = "-Djava.library.path=" TOVIK_LIBRARY_DIR;
    std::string calls = "-Dtovik.calls=" + callLog;
    std::string version = "-Dtovik.version=" TOVIK_VERSION;
    std::vector<JavaVMOption> options = {
        {classPath.data(), nullptr},
        {libraryPath.data(), nullptr},
        {calls.data(), nullptr},
        {version.data(), nullptr},
        // The VM checks every JNI call the bridge makes, as the tests do.
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        // The process keeps its own signals, so a stopped or killed host ends as any other.
        {const_cast<char*>("-Xrs"), nullptr},
        // The activity is small and called seldom: one GC and one compiler thread, the quick compiler only, a
        // small heap. The shared class archive is left out: mapped away from its own address it is relocated
        // page by page, about 10 MB of private memory for the few hundred classes the activity loads in
        // milliseconds without it.
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
        {const_cast<char*>("-XX:CICompilerCount=1"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-Xshare:off"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    if (create(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        vm = nullptr;
        *error = "the Java VM did not start";
        return false;
    }
    // Creating the activity loads the library, as on the phone.
    if (!call(ActivityClassPath, "onCreate", "()V")) {
        *error = "the activity could not be created";
        return false;
    }
    return true;
}

void JavaActivity::surfaceCreated(int width, int height) { call(kRenderer, "onSurfaceCreated", "(II)V", width, height); }

bool JavaActivity::answer(const std::string& what, const std::string& text) {
    env->PushLocalFrame(4);
    const bool answered = call(ActivityClassPath, "answer", "(Ljava/lang/String;Ljava/lang/String;)V",
                               env->NewStringUTF(what.c_str()), env->NewStringUTF(text.c_str()));
    env->PopLocalFrame(nullptr);
    return answered;
}

void JavaActivity::stop() { call(ActivityClassPath, "onStop", "()V"); }

void JavaActivity::presentToPlayer() { call(ActivityClassPath, "presentToPlayer", "()V"); }

bool JavaActivity::takePresentation(std::string* presentation) {
    presentation->clear();
    env->PushLocalFrame(4);
    const jclass found = env->FindClass(ActivityClassPath);
    const jmethodID id = found ? env->GetStaticMethodID(found, "takePresentation", "()Ljava/lang/String;") : nullptr;
    const auto text = id ? static_cast<jstring>(env->CallStaticObjectMethod(found, id)) : nullptr;
    if (!threw(ActivityClassPath, "takePresentation") && text) {
        const char* chars = env->GetStringUTFChars(text, nullptr);
        if (chars) {
            *presentation = chars;
            env->ReleaseStringUTFChars(text, chars);
        }
    }
    env->PopLocalFrame(nullptr);
    return !presentation->empty();
}

bool JavaActivity::call(const char* className, const char* method, const char* signature, ...) {
    const jclass found = env->FindClass(className);
    const jmethodID id = found ? env->GetStaticMethodID(found, method, signature) : nullptr;
    if (id) {
        va_list args;
        va_start(args, signature);
        env->CallStaticVoidMethodV(found, id, args);
        va_end(args);
    }
    if (found) env->DeleteLocalRef(found);
    return !threw(className, method) && id != nullptr;
}

bool JavaActivity::threw(const char* className, const char* method) {
    if (!env->ExceptionCheck()) return false;
    std::fprintf(stderr, "tovik-desktop: the Java activity failed in %s.%s:\n", className, method);
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

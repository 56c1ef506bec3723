#pragma once
#include <jni.h>
#include <string>

// The stand-in Java activity in a Java VM of the host's own, for runs that take the phone's way: the activity
// loads the library, the VM calls its load hook, the renderer calls the start-up entry, and the game's calls
// out and the activity's answers cross the bridge for real. One per process, as the VM is.
class JavaActivity {
public:
    JavaActivity() = default;
    ~JavaActivity();
    JavaActivity(const JavaActivity&) = delete;
    JavaActivity& operator=(const JavaActivity&) = delete;

    // Starts the VM and creates the activity; false, with the reason in *error, when either fails. With a
    // call log, the activity writes each call it receives and each answer it gives there.
    bool start(const std::string& callLog, std::string* error);
    void surfaceCreated(int width, int height);
    // An input script's answer ("store bought" with the product ...); false when the activity refused it.
    bool answer(const std::string& what, const std::string& text);
    // The activity stops on its way to the background.
    void stop();
    // From now on the activity leaves what the player answers to takePresentation, as in a window.
    void presentToPlayer();
    // The next call waiting for the player ("KIND\tTEXT"); false when none waits.
    bool takePresentation(std::string* presentation);

private:
    // Calls a static void method; false, with the Java exception on standard error, when it threw.
    bool call(const char* className, const char* method, const char* signature, ...);
    // True, with the Java exception on standard error, when the last call threw.
    bool threw(const char* className, const char* method);

    void* library = nullptr;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
};

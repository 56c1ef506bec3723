// The activity's native methods: what Java reports back to the game. The activity calls them on
// the thread that runs the frame loop, between two frames, so they may change game state at once.
// Every received text is data: it is logged and handed on, never used as a format.

#include <jni.h>
#include <string>
#include <utility>

#include "game/core/GameSettings.h"
#include "game/core/GlobalEventController.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "game/platform/JavaBridge.h"
#include "game/services/ChartboostControllerAndroid.h"
#include "game/services/FacebookController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/StoreManager.h"
#include "runtime/android/Log.h"

namespace {

void logLine(const std::string& line) { droid::Log::write(droid::Log::Debug, BridgeLogTag, line); }

// The characters of a Java string while alive; a null string, or characters the VM cannot give,
// read as "" and nothing is released.
class JavaChars {
public:
    // GetStringUTFChars returns null when the VM runs out of memory and leaves an exception
    // pending. It is cleared here because most JNI calls are not allowed while one is pending, and
    // the callback still goes on.
    JavaChars(JNIEnv* env, jstring text) : env(env), text(text) {
        if (text) chars = env->GetStringUTFChars(text, nullptr);
        if (text && !chars) clearJavaException(env);
    }
    // The characters must go back with the string they came from, so both are kept. The release
    // happens only if characters were obtained.
    ~JavaChars() {
        if (chars) env->ReleaseStringUTFChars(text, chars);
    }
    JavaChars(const JavaChars&) = delete;
    JavaChars& operator=(const JavaChars&) = delete;

    // The pointer is valid only while this object lives; a receiver that keeps the text needs its
    // own copy.
    const char* get() const { return chars ? chars : ""; }

private:
    JNIEnv* env;
    jstring text;
    const char* chars = nullptr;
};

// Logs the line with the text after it, then hands a copy of the text on.
template <class Receiver>
void takeText(JNIEnv* env, jstring text, const char* line, Receiver receiver) {
    const JavaChars chars(env, text);
    logLine(std::string(line) + chars.get());
    receiver(std::string(chars.get()));
}

// Java sends the number of stars as text. "25" is read into stars and reaches the valuta
// controller as 25, followed by the sound; a text that readInt refuses gives a warning and no
// grant.
void earnOfferWallStars(const std::string& text) {
    int stars = 0;
    if (!UtilityController::I()->readInt(text, &stars)) {
        UtilityController::I()->writeWarning("AndroidCommunication::", "nativeNtfStarsEarndFromOfferWall",
                                             "the number of stars does not fit, nothing is granted");
        return;
    }
    // Zero and negative numbers end here without a warning: "0" and "-5" grant nothing and play no
    // sound.
    if (stars < 1) return;
    IngameValutaController::I()->ntf_earned(stars);
    SoundDef::I()->ntf_got_more_stars();
}

} // namespace

// The VM finds a native method by its exported symbol, so C linkage is needed to keep the name
// from being mangled. Each name given here has to match the Java declaration letter by letter, odd
// spellings included.
#define ACTIVITY_CALLBACK(method) extern "C" JNIEXPORT void JNICALL ACTIVITY_NATIVE(method)

ACTIVITY_CALLBACK(nativeSetDeviceOrientation)(JNIEnv* env, jclass, jstring text) {
    takeText(env, text, "DEVICE ORIENTATION : ",
             [](const std::string& orientation) { AndroidUtility::I()->setDeviceOrientation(orientation); });
}

ACTIVITY_CALLBACK(nativeSetVersionNumber)(JNIEnv* env, jclass, jstring text) {
    takeText(env, text, "VERSION NUMBER : ",
             [](const std::string& version) { AndroidUtility::I()->setVersionNumer(version); });
}

ACTIVITY_CALLBACK(nativeBuyItem)(JNIEnv* env, jclass, jstring text) {
    takeText(env, text, "STORE : Buy Item : ",
             [](const std::string& id) { StoreManager::Instance()->OnBuy(std::make_pair(id, true)); });
}

ACTIVITY_CALLBACK(nativeFailItem)(JNIEnv* env, jclass, jstring text) {
    takeText(env, text, "STORE : Fail Item ", [](const std::string& id) { StoreManager::Instance()->OnFail(id); });
}

// Logs the line without the id, so it reads the characters itself instead of using takeText; they
// stay valid until OnCancel has returned.
ACTIVITY_CALLBACK(nativeCancelItem)(JNIEnv* env, jclass, jstring text) {
    const JavaChars chars(env, text);
    logLine("STORE : Cancel Item");
    StoreManager::Instance()->OnCancel(chars.get());
}

ACTIVITY_CALLBACK(nativeFacebookSucces)(JNIEnv*, jclass, jstring) {
    logLine("STORE : Facebook success");
    FacebookController::Instance()->PostScoresSucced();
}

ACTIVITY_CALLBACK(nativeFacebookFailed)(JNIEnv*, jclass, jstring) {
    logLine("STORE : Facebook failed");
    FacebookController::Instance()->PostScoresFailed();
}

// A Twitter post ends in the same success path as a Facebook post, but writes no line here.
ACTIVITY_CALLBACK(nativeTwitterSucces)(JNIEnv*, jclass, jstring) { FacebookController::Instance()->PostScoresSucced(); }

// Switches leaderboards and achievements off together; no callback here switches them on again.
ACTIVITY_CALLBACK(nativeGameCircleNotAvailable)(JNIEnv*, jclass, jstring) {
    logLine("AMAZON GAMECIRLE NOT AVAILABLE");
    GameSettings::Instance()->setLeaderboardsAndAchievementsAvailable(false);
}

ACTIVITY_CALLBACK(nativeNtfStarsEarndFromOfferWall)(JNIEnv* env, jclass, jstring text) {
    logLine("NOTIFICATION STARS EARNED FROM ANDROID OFFER WALL");
    takeText(env, text, "NUM STARS EARNED : ", earnOfferWallStars);
}

ACTIVITY_CALLBACK(nativeNtfBackButtonPressed)(JNIEnv*, jclass, jstring) { logLine("NOTIFICATION ON BACK PRESSED"); }

ACTIVITY_CALLBACK(nativeChartboostPreloadSuccess)(JNIEnv*, jclass, jstring) { logLine("CHARTBOOST PRELOAD SUCCESS"); }

ACTIVITY_CALLBACK(nativeChartboostPreloadFailed)(JNIEnv*, jclass, jstring) { logLine("CHARTBOOST PRELOAD FAILED"); }

ACTIVITY_CALLBACK(nativeChartboostShowSuccess)(JNIEnv*, jclass, jstring) {
    logLine("CHARTBOOST SHOW SUCCESS");
    ChartboostControllerAndroid::I()->ntf_showSuccess_gameOverAd();
}

// Only the utility's stopped flag is set; the next entry to the foreground reads it and notifies
// the ad controller.
ACTIVITY_CALLBACK(nativeNtfStop)(JNIEnv*, jclass, jstring) {
    logLine("NTF STOP");
    AndroidUtility::I()->ntf_stop();
}

// The answer to showNativeMessageBox comes here, since that call returns nothing itself; a No
// arrives through nativeNtfDialogBoxNo and passes false.
ACTIVITY_CALLBACK(nativeNtfDialogBoxYes)(JNIEnv*, jclass, jstring) {
    logLine("Native dialog dismiss (YES)");
    GlobalEventController::I()->ntf_native_message_box_dismissed(true);
}

ACTIVITY_CALLBACK(nativeNtfDialogBoxNo)(JNIEnv*, jclass, jstring) {
    logLine("Native dialog dismiss (NO)");
    GlobalEventController::I()->ntf_native_message_box_dismissed(false);
}

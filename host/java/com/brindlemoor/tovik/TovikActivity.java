package com.brindlemoor.tovik;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * The desktop stand-in for the activity that loads the game: it loads the library as the activity
 * does, declares the native methods through which it reports back, and has every static method the
 * game calls, each recording what it was called with. The answers and a failing method are set by
 * the tests.
 */
public final class TovikActivity {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> prices = new HashMap<>();
    private static final Set<Integer> cachedCampaigns = new HashSet<>();
    private static boolean online = true;
    private static boolean answerPurchases = false;
    private static String failingMethod = "";

    static {
        System.loadLibrary("tovik");
    }

    private TovikActivity() {}

    // What the activity reports back to the game. Its callers post every one of them to the thread
    // that runs the game's frame loop and make the call there, between two frames.
    public static native void nativeSetDeviceOrientation(String orientation);
    public static native void nativeSetVersionNumber(String version);
    public static native void nativeBuyItem(String productId);
    public static native void nativeFailItem(String productId);
    public static native void nativeCancelItem(String productId);
    public static native void nativeFacebookSucces(String ignored);
    public static native void nativeFacebookFailed(String ignored);
    public static native void nativeTwitterSucces(String ignored);
    public static native void nativeGameCircleNotAvailable(String ignored);
    public static native void nativeNtfStarsEarndFromOfferWall(String stars);
    public static native void nativeNtfBackButtonPressed(String ignored);
    public static native void nativeChartboostPreloadSuccess(String ignored);
    public static native void nativeChartboostPreloadFailed(String ignored);
    public static native void nativeChartboostShowSuccess(String ignored);
    public static native void nativeNtfStop(String ignored);
    public static native void nativeNtfDialogBoxYes(String ignored);
    public static native void nativeNtfDialogBoxNo(String ignored);

    public static void request_flurry_submit_event(String event) { record("request_flurry_submit_event", event); }
    public static void request_launch_appirater(String text) { record("request_launch_appirater", text); }
    public static void request_show_more_apps(String text) { record("request_show_more_apps", text); }
    public static void morbankNtfStars(int stars) { record("morbankNtfStars", stars); }
    public static void morbankNtfLaunch() { record("morbankNtfLaunch"); }
    public static void launchOfferWall() { record("launchOfferWall"); }
    public static void showFeedView() { record("showFeedView"); }
    public static void hideFeedView() { record("hideFeedView"); }
    /** With purchases answered, the store reports every product bought at once. */
    public static void invokeBuy(String productId) {
        record("invokeBuy", productId);
        if (answerPurchases) nativeBuyItem(productId);
    }
    public static void showNativeMessageBox(String text) { record("showNativeMessageBox", text); }
    public static void invokeBrowser(String address) { record("invokeBrowser", address); }
    public static void postOnFacebook(String text) { record("postOnFacebook", text); }
    public static void postOnTwitter(String text) { record("postOnTwitter", text); }
    public static void invokeAchievement(String id) { record("invokeAchievement", id); }
    public static void invokeScore(int score) { record("invokeScore", score); }
    public static void showAchievements() { record("showAchievements"); }
    public static void showLeaderboards(boolean flag) { record("showLeaderboards", flag); }
    public static void quitApp() { record("quitApp"); }
    public static void ntfGameReactivatedAfterPause() { record("ntfGameReactivatedAfterPause"); }
    public static void ntfTimetoInitializeMorbank() { record("ntfTimetoInitializeMorbank"); }
    public static void ntfAppEnterBackground() { record("ntfAppEnterBackground"); }
    public static void ntfAppEnterForeground() { record("ntfAppEnterForeground"); }
    public static void chartboost_show_campaign(int campaign) { record("chartboost_show_campaign", campaign); }

    public static boolean isOnline() {
        record("isOnline");
        return online;
    }

    public static boolean chartboost_is_ad_cached(int campaign) {
        record("chartboost_is_ad_cached", campaign);
        return cachedCampaigns.contains(campaign);
    }

    /** Null for a product the store does not know. */
    public static String getSkuPriceStr(String productId) {
        record("getSkuPriceStr", productId);
        return prices.get(productId);
    }

    /** The calls since the last take, one "method(arguments)" a line. */
    public static String takeCalls() {
        final String taken = String.join("\n", calls);
        calls.clear();
        return taken;
    }

    public static void setOnline(boolean isOnline) { online = isOnline; }
    public static void setAnswerPurchases(boolean answer) { answerPurchases = answer; }
    public static void setPrice(String productId, String price) { prices.put(productId, price); }

    public static void setAdCached(int campaign, boolean cached) {
        if (cached) cachedCampaigns.add(campaign);
        else cachedCampaigns.remove(campaign);
    }

    /** The named method throws after recording its call; "" makes none throw. */
    public static void failIn(String method) { failingMethod = method; }

    public static void reset() {
        calls.clear();
        prices.clear();
        cachedCampaigns.clear();
        online = true;
        answerPurchases = false;
        failingMethod = "";
    }

    private static void record(String method, Object... arguments) {
        final StringBuilder call = new StringBuilder(method).append('(');
        for (int i = 0; i < arguments.length; ++i) call.append(i == 0 ? "" : ",").append(arguments[i]);
        calls.add(call.append(')').toString());
        if (method.equals(failingMethod)) throw new IllegalStateException(method + " fails on purpose");
    }
}

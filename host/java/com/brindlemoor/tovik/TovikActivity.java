package com.brindlemoor.tovik;

import java.io.FileWriter;
import java.io.IOException;
import java.io.Writer;
import java.nio.charset.StandardCharsets;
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
 * the tests, or by the desktop host's input script through {@link #answer}. With the system property
 * "tovik.calls" naming a file, every call and every answer is written there, one a line, instead.
 * In a window the activity presents what the phone would show the player (its message box, the
 * store, the posts and the browser): each such call waits in {@link #takePresentation} for the
 * host to show it and to bring the player's answer back through {@link #answer}.
 */
public final class TovikActivity {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> prices = new HashMap<>();
    private static final Set<Integer> cachedCampaigns = new HashSet<>();
    private static boolean online = true;
    private static boolean answerPurchases = false;
    private static boolean presenting = false;
    private static final List<String> presentations = new ArrayList<>();
    private static String failingMethod = "";
    private static final Writer callLog = openCallLog(System.getProperty("tovik.calls"));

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
        present("store", productId + "\t" + prices.getOrDefault(productId, ""));
    }
    public static void showNativeMessageBox(String text) { ask("showNativeMessageBox", "dialog", text); }
    public static void invokeBrowser(String address) { ask("invokeBrowser", "browser", address); }
    public static void postOnFacebook(String text) { ask("postOnFacebook", "post", text); }
    public static void postOnTwitter(String text) { ask("postOnTwitter", "tweet", text); }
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

    /** What the activity reports once it is created, as the phone's activity does; its version is the host's. */
    public static void onCreate() {
        nativeSetVersionNumber(System.getProperty("tovik.version", "desktop"));
        nativeSetDeviceOrientation("rot0");
    }

    /** The activity stops when it goes to the background. */
    public static void onStop() { report("nativeNtfStop", ""); }

    /**
     * The answer of the store, a dialog, a post or the offer wall, as an input script gives it:
     * "store bought|failed|cancelled" with the product, "dialog yes|no", "post done|failed",
     * "tweet done", "offerwall" with the stars.
     */
    public static void answer(String what, String text) {
        switch (what) {
            case "store bought": report("nativeBuyItem", text); break;
            case "store failed": report("nativeFailItem", text); break;
            case "store cancelled": report("nativeCancelItem", text); break;
            case "dialog yes": report("nativeNtfDialogBoxYes", text); break;
            case "dialog no": report("nativeNtfDialogBoxNo", text); break;
            case "post done": report("nativeFacebookSucces", text); break;
            case "post failed": report("nativeFacebookFailed", text); break;
            case "tweet done": report("nativeTwitterSucces", text); break;
            case "offerwall": report("nativeNtfStarsEarndFromOfferWall", text); break;
            default: throw new IllegalArgumentException("the activity has no answer " + what);
        }
    }

    /** The calls since the last take, one "method(arguments)" a line. */
    public static String takeCalls() {
        final String taken = String.join("\n", calls);
        calls.clear();
        return taken;
    }

    /**
     * The next call the player has to answer, as its kind ("dialog", "store", "browser", "post" or
     * "tweet"), a tab and its text (for the store the product, a tab and its price); null when none
     * waits.
     */
    public static String takePresentation() {
        return presentations.isEmpty() ? null : presentations.remove(0);
    }

    /**
     * The window's activity: every call the player answers is presented, and the test store gives
     * each star pack a price, since no money is involved.
     */
    public static void presentToPlayer() {
        presenting = true;
        for (String[] pack : TEST_STORE) prices.put(pack[0], pack[1]);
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
        presenting = false;
        presentations.clear();
        failingMethod = "";
    }

    private static final String[][] TEST_STORE = {
        {"stars_250", "$0.00"}, {"stars_2500", "$0.99"}, {"stars_10000", "$1.99"}, {"stars_25000", "$4.99"},
        {"stars_50000", "$9.99"}, {"stars_500000", "$49.99"}, {"stars_1000000", "$99.99"},
    };

    private static void ask(String method, String kind, String text) {
        record(method, text);
        present(kind, text);
    }

    private static void present(String kind, String text) {
        if (presenting) presentations.add(kind + "\t" + text);
    }

    private static void record(String method, Object... arguments) {
        final StringBuilder call = new StringBuilder(method).append('(');
        for (int i = 0; i < arguments.length; ++i) call.append(i == 0 ? "" : ",").append(arguments[i]);
        keep(call.append(')').toString());
        if (method.equals(failingMethod)) throw new IllegalStateException(method + " fails on purpose");
    }

    // The answers are logged before they are given, so the log keeps their order with the calls they cause.
    private static void report(String method, String text) {
        keep("answer " + method + "(" + text + ")");
        switch (method) {
            case "nativeBuyItem": nativeBuyItem(text); break;
            case "nativeFailItem": nativeFailItem(text); break;
            case "nativeCancelItem": nativeCancelItem(text); break;
            case "nativeNtfDialogBoxYes": nativeNtfDialogBoxYes(text); break;
            case "nativeNtfDialogBoxNo": nativeNtfDialogBoxNo(text); break;
            case "nativeFacebookSucces": nativeFacebookSucces(text); break;
            case "nativeFacebookFailed": nativeFacebookFailed(text); break;
            case "nativeTwitterSucces": nativeTwitterSucces(text); break;
            case "nativeNtfStarsEarndFromOfferWall": nativeNtfStarsEarndFromOfferWall(text); break;
            case "nativeNtfStop": nativeNtfStop(text); break;
            default: throw new IllegalArgumentException("the activity has no native method " + method);
        }
    }

    // Each line is flushed at once: a killed host leaves every call it made in the file.
    private static void keep(String line) {
        if (callLog == null) {
            calls.add(line);
            return;
        }
        try {
            callLog.write(line + "\n");
            callLog.flush();
        } catch (IOException e) {
            throw new IllegalStateException("the call log cannot be written", e);
        }
    }

    private static Writer openCallLog(String path) {
        if (path == null || path.isEmpty()) return null;
        try {
            return new FileWriter(path, StandardCharsets.UTF_8, true);
        } catch (IOException e) {
            throw new IllegalStateException("the call log " + path + " cannot be opened", e);
        }
    }
}

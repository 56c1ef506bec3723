package com.brindlemoor.tovik.test;

import com.brindlemoor.tovik.TovikActivity;

/** Calls the activity's native methods by name, as the activity's own code calls them. */
public final class ActivityReports {
    private ActivityReports() {}

    public static void report(String method, String text) {
        switch (method) {
            case "nativeSetDeviceOrientation": TovikActivity.nativeSetDeviceOrientation(text); break;
            case "nativeSetVersionNumber": TovikActivity.nativeSetVersionNumber(text); break;
            case "nativeBuyItem": TovikActivity.nativeBuyItem(text); break;
            case "nativeFailItem": TovikActivity.nativeFailItem(text); break;
            case "nativeCancelItem": TovikActivity.nativeCancelItem(text); break;
            case "nativeFacebookSucces": TovikActivity.nativeFacebookSucces(text); break;
            case "nativeFacebookFailed": TovikActivity.nativeFacebookFailed(text); break;
            case "nativeTwitterSucces": TovikActivity.nativeTwitterSucces(text); break;
            case "nativeGameCircleNotAvailable": TovikActivity.nativeGameCircleNotAvailable(text); break;
            case "nativeNtfStarsEarndFromOfferWall": TovikActivity.nativeNtfStarsEarndFromOfferWall(text); break;
            case "nativeNtfBackButtonPressed": TovikActivity.nativeNtfBackButtonPressed(text); break;
            case "nativeChartboostPreloadSuccess": TovikActivity.nativeChartboostPreloadSuccess(text); break;
            case "nativeChartboostPreloadFailed": TovikActivity.nativeChartboostPreloadFailed(text); break;
            case "nativeChartboostShowSuccess": TovikActivity.nativeChartboostShowSuccess(text); break;
            case "nativeNtfStop": TovikActivity.nativeNtfStop(text); break;
            case "nativeNtfDialogBoxYes": TovikActivity.nativeNtfDialogBoxYes(text); break;
            case "nativeNtfDialogBoxNo": TovikActivity.nativeNtfDialogBoxNo(text); break;
            default: throw new IllegalArgumentException("the activity has no native method " + method);
        }
    }

}

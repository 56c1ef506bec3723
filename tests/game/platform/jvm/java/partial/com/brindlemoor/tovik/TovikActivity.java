package com.brindlemoor.tovik;

/**
 * An activity that lacks most of the game's methods: one is present, one has another signature
 * and one is not static.
 */
public final class TovikActivity {
    private static final StringBuilder calls = new StringBuilder();

    private TovikActivity() {}

    public static void invokeScore(int score) { calls.append("invokeScore(").append(score).append(')'); }

    public static String getSkuPriceStr(int productNumber) { return "9.99"; }

    public boolean isOnline() { return true; }

    public static String takeCalls() {
        final String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }
}

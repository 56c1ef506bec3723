package com.brindlemoor.tovik;

/**
 * The desktop stand-in for the activity's GL renderer: once its surface exists it hands the surface
 * size to the game.
 */
public final class TovikRenderer {
    static {
        System.loadLibrary("tovik");
    }

    private TovikRenderer() {}

    public static native void nativeInit(int width, int height);

    public static void onSurfaceCreated(int width, int height) { nativeInit(width, height); }
}

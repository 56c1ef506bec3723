package com.brindlemoor.tovik.test;

/** Runs a native task from inside this class, so its class lookups use this class's loader. */
public final class NativeRunner {
    private NativeRunner() {}

    public static native void run(long task);
}

package com.brindlemoor.tovik.test;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.HashMap;
import java.util.Map;

/**
 * Loads classes of a folder apart from the class path, so that native code called from them
 * finds that folder's activity (or none) instead of the stand-in. One loader per folder.
 */
public final class IsolatedLoader {
    private static final Map<String, ClassLoader> loaders = new HashMap<>();

    private IsolatedLoader() {}

    public static Class<?> load(String folder, String className) throws Exception {
        ClassLoader loader = loaders.get(folder);
        if (loader == null) {
            final URL[] urls = {new File(folder).toURI().toURL()};
            loader = new URLClassLoader(urls, ClassLoader.getPlatformClassLoader());
            loaders.put(folder, loader);
        }
        return Class.forName(className, true, loader);
    }
}

/*
 * Parses the arguments over the given asset folder, so --assets can still replace it, and builds
 * the host only once the line has proved good.
 */
#include "host/HostCommand.h"

#include <cstdio>

#include "host/DesktopHost.h"

int HostCommand::run(int argc, char** argv, const std::string& defaultAssets) {
    HostOptions options;
    options.assets = defaultAssets;
    std::string error;
    if (!options.parse(argc, argv, &error)) {
        std::fprintf(stderr, "tovik-desktop: %s\n", error.c_str());
        std::fputs(HostOptions::usage(), stderr);
        return 2;
    }
    if (options.help) {
        std::fputs(HostOptions::usage(), stdout);
        return 0;
    }
    DesktopHost host(options);
    return host.run();
}

#include <cstdio>

#include "host/DesktopHost.h"

int main(int argc, char** argv) {
    HostOptions options;
    options.assets = TOVIK_DEFAULT_ASSETS;
    std::string error;
    if (!options.parse(argc, argv, &error)) {
        if (!error.empty()) std::fprintf(stderr, "tovik-desktop: %s\n", error.c_str());
        std::fputs(HostOptions::usage(), stderr);
        return 2;
    }
    DesktopHost host(options);
    return host.run();
}

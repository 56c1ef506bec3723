#pragma once
#include <string>

// The command line of tovik-desktop carried out: the usage asked for, a bad line refused, or the host run.
class HostCommand {
public:
    // The process exit code: 0 after --help (the usage on standard output), 2 on a bad command line (the reason
    // and the usage on standard error), else the host's own.
    static int run(int argc, char** argv, const std::string& defaultAssets);
};

/*
 * Forks an Xvfb child, reads the display number it reports through a pipe, and points the
 * environment at it until destruction. The name is filled only once a number arrives, so it also
 * tells the destructor whether there are variables to restore. The child is ended and reaped
 * either way.
 */
#include "tests/support/VirtualDisplay.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

VirtualDisplay::VirtualDisplay(int width, int height) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        failure = "no pipe";
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(pipeFds[1]);
    server = fork();
    if (server == 0) {
        close(pipeFds[0]);
        // -displayfd: the server takes the first free display number and writes it to the pipe.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        // Reached only when execlp fails; _exit skips the exit handlers and buffered output
        // inherited from the parent.
        _exit(127);
    }
    // With the parent's write end closed, a server that dies ends the read below at once instead
    // of using up the ten-second wait.
    close(pipeFds[1]);
    std::string number;
    pollfd waiting{pipeFds[0], POLLIN, 0};
    char c = 0;
    while (server > 0 && poll(&waiting, 1, 10000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeFds[0]);
    if (number.empty()) {
        failure = "Xvfb did not start (is the xvfb package installed?)";
        return;
    }
    name = ":" + number;
    displaySetting.set(name, false);
    // A bus address already in the environment is kept.
    busSetting.set("unix:path=/nonexistent/bus", true);
}

void VirtualDisplay::Setting::set(const std::string& value, bool keepExisting) {
    const char* old = std::getenv(variable.c_str());
    had = old != nullptr;
    if (had) previous = old;
    if (!had || !keepExisting) setenv(variable.c_str(), value.c_str(), 1);
}

void VirtualDisplay::Setting::restore() const {
    if (had)
        setenv(variable.c_str(), previous.c_str(), 1);
    else
        unsetenv(variable.c_str());
}

VirtualDisplay::~VirtualDisplay() {
    if (!name.empty()) {
        displaySetting.restore();
        busSetting.restore();
    }
    if (server <= 0) return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

#include "host/MessageBoxProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

const char kProgramName[] = "tovik-message-box";

// What the descriptor holds now.
std::string readAll(int fd) {
    std::string text;
    char chunk[256];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got > 0)
            text.append(chunk, got);
        else if (got == 0 || errno != EINTR) // its end, or nothing more (EAGAIN)
            return text;
    }
}

std::string describe(int status) {
    if (WIFSIGNALED(status)) return "its program ended by signal " + std::to_string(WTERMSIG(status));
    return "its program ended with status " + std::to_string(WEXITSTATUS(status));
}

} // namespace

std::string MessageBoxProcess::program() {
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<size_t>(length) >= path.size()) return kProgramName;
    const std::string self(path.data(), length);
    return self.substr(0, self.rfind('/') + 1) + kProgramName;
}

bool MessageBoxProcess::choose(const std::string& program, const Box& box, Choice* choice, std::string* why) {
    // Close-on-exec, so that no other program started meanwhile holds the pipe open. Its few words are read
    // once it has ended, so that a process it left behind holding the pipe keeps nothing waiting.
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        *why = std::string("no pipe: ") + std::strerror(errno);
        return false;
    }
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    const std::string parent = std::to_string(box.parent);
    std::vector<char*> argv(Arguments + 1, nullptr);
    argv[0] = const_cast<char*>(program.c_str());
    argv[Title] = const_cast<char*>(box.title.c_str());
    argv[Message] = const_cast<char*>(box.message.c_str());
    argv[EnterLabel] = const_cast<char*>(box.enter.c_str());
    argv[EscapeLabel] = const_cast<char*>(box.escape.c_str());
    argv[Parent] = const_cast<char*>(parent.c_str());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // Not fork: the C library starts the program from a bare child that allocates nothing and takes no lock,
    // whatever the other threads hold.
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    int status = 0;
    pid_t ended = -1;
    while (spawned == 0 && (ended = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    const int waitError = errno;
    std::string said = readAll(out[0]);
    close(out[0]);
    if (spawned != 0) {
        *why = program + ": " + std::strerror(spawned);
        return false;
    }
    if (ended != pid) {
        *why = std::string("cannot wait for its program: ") + std::strerror(waitError);
        return false;
    }
    while (!said.empty() && said.back() == '\n') said.pop_back();
    const bool chose = said == kEnterWord || said == kEscapeWord;
    if (chose && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        *choice = said == kEnterWord ? Enter : Escape;
        return true;
    }
    // A choice followed by a failure (a sanitizer's report at its end, say) is no answer either.
    *why = !said.empty() && !chose ? said : describe(status);
    return false;
}

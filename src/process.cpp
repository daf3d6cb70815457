#include "process.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::mutex environment_mutex;

std::vector<std::string> copy_environment() {
    const std::lock_guard lock(environment_mutex);
    std::vector<std::string> variables;
    for (char** variable = environ; variable && *variable; ++variable) {
        variables.emplace_back(*variable);
    }
    return variables;
}

std::vector<char*> null_terminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

/// Starts the shell with its standard output on `output`, or on /dev/null.
std::optional<pid_t> spawn_shell(const std::string& command, std::optional<int> output) {
    std::vector<std::string> arguments = {"sh", "-c", command};
    std::vector<std::string> environment = copy_environment();

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (output) {
        posix_spawn_file_actions_adddup2(&files, *output, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    // GTK ignores SIGPIPE. A child that inherited that could go on writing to a closed pipe.
    sigset_t restored;
    sigemptyset(&restored);
    sigaddset(&restored, SIGPIPE);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &restored);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    pid_t child = 0;
    const int error =
        posix_spawn(&child, "/bin/sh", &files, &attributes, null_terminated(arguments).data(),
                    null_terminated(environment).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(child) : std::nullopt;
}

bool wait_for_success(pid_t child) {
    int status = 0;
    return TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && status == 0;
}

} // namespace

void set_environment(const char* name, const std::string& value) {
    const std::lock_guard lock(environment_mutex);
    setenv(name, value.c_str(), 1);
}

bool run_command(const std::string& command) {
    const auto child = spawn_shell(command, std::nullopt);
    return child && wait_for_success(*child);
}

CommandOutput::CommandOutput(const std::string& command) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        return;
    }
    const auto [read_end, write_end] = ends;
    stream = fdopen(read_end, "r");
    if (stream) {
        child = spawn_shell(command, write_end);
    } else {
        close(read_end);
    }
    close(write_end);
}

CommandOutput::~CommandOutput() {
    if (stream) {
        std::fclose(stream);
    }
    if (child) {
        wait_for_success(*child);
    }
}

std::optional<std::string> CommandOutput::read_line(std::size_t limit) {
    std::string line;
    while (started() && line.size() < limit && !line.ends_with('\n')) {
        const int byte = getc_unlocked(stream);
        if (byte != EOF) {
            line.push_back(static_cast<char>(byte));
        } else if (std::ferror(stream) && errno == EINTR) {
            std::clearerr(stream);
        } else {
            break;
        }
    }
    return line.empty() ? std::nullopt : std::optional(line);
}

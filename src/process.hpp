#pragma once

// Starting children and changing the environment they inherit. Both happen on different threads,
// so both go through here. A change of the environment never waits for a child.

#include <cstdio>
#include <optional>
#include <string>

#include <sys/types.h>

void set_environment(const char* name, const std::string& value);

/// Runs a shell command, discarding its output. True when it exits with status 0.
bool run_command(const std::string& command);

/// A shell command and a pipe from its standard output. Destruction closes the pipe and waits for
/// the command to end.
class CommandOutput {
public:
    explicit CommandOutput(const std::string& command);
    ~CommandOutput();
    CommandOutput(const CommandOutput&) = delete;
    CommandOutput& operator=(const CommandOutput&) = delete;

    bool started() const { return child.has_value(); }

    /// The next line with its line feed, or the next `limit` bytes of a longer line. Nothing at the
    /// end of the output.
    std::optional<std::string> read_line(std::size_t limit);

private:
    std::FILE* stream = nullptr;
    std::optional<pid_t> child;
};

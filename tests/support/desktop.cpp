/*
 * Runs shell commands as child processes and builds a private display from two of them. Desktop
 * starts Xvfb, learns its display number, sets the environment and only then starts openbox, which
 * inherits it. The input helpers run xdotool with the same environment, so a Desktop has to exist
 * before they are used.
 */
#include "desktop.hpp"

#include "process.hpp"

#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

BackgroundProcess::BackgroundProcess(const std::string& command) {
    // exec replaces the shell, so pid is the command itself and signals reach it directly.
    const std::string script = "exec " + command;
    pid = fork();
    if (pid < 0) {
        throw std::runtime_error("cannot start " + command);
    }
    if (pid == 0) {
        // Survives the exec below, and ends the child when the thread that forked it ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        // Skips the exit handlers and stream buffers copied from the parent.
        _exit(127);
    }
}

BackgroundProcess::~BackgroundProcess() {
    // Once a status is stored the child has been reaped and its pid may belong to another process,
    // so it must not be signalled.
    if (!status) {
        kill(pid, SIGTERM);
        wait();
    }
}

bool BackgroundProcess::asleep() const {
    // The state letter follows the name in parentheses, and R means running. An unreadable file
    // gives empty text and counts as asleep.
    return read_file("/proc/" + std::to_string(pid) + "/stat").find(") R ") == std::string::npos;
}

std::optional<int> BackgroundProcess::wait() {
    int result = 0;
    // The status is kept because a reaped child cannot be waited for twice. Stays empty if the
    // child outlasts wait_until's limit.
    if (!status && wait_until([&] { return waitpid(pid, &result, WNOHANG) == pid; })) {
        status = result;
    }
    return status;
}

// The Sandbox member is built before the server, so $HOME in this command is already the temporary
// directory.
Desktop::Desktop()
    : server("Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset >\"$HOME/display\" "
             "2>/dev/null") {
    const auto number = [this] { return read_file(files.home / "display"); };
    // The trailing newline shows that the number has been written completely.
    if (!wait_until([&] { return number().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb did not start");
    }
    set_environment("DISPLAY", ":" + std::to_string(std::stoi(number())));
    set_environment("GDK_BACKEND", "x11");
    set_environment("GDK_SCALE", "1");
    set_environment("GSK_RENDERER", "cairo");
    // GTK would still probe the GL driver, which on some processors leaks when it is unloaded.
    set_environment("GDK_DEBUG", "gl-disable");
    set_environment("GTK_THEME", "Default:dark");
    set_environment("GTK_A11Y", "none");
    set_environment("GSETTINGS_BACKEND", "memory");
    set_environment("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    set_environment("LC_ALL", "C.UTF-8");
    set_environment("G_DEBUG", "fatal-warnings");
    set_environment("G_SLICE", "always-malloc");
    set_environment("XDG_CACHE_HOME", files.home);
    set_environment("XDG_CONFIG_HOME", files.home);
    write_file(files.home / "gtk-4.0/settings.ini", "[Settings]\n"
                                                    "gtk-font-name=DejaVu Sans 10\n"
                                                    "gtk-enable-animations=false\n"
                                                    "gtk-cursor-blink=false\n");

    // openbox runs the startup command once it is up, so the file marks it as ready.
    window_manager.emplace("openbox --startup \"touch $HOME/ready\" >/dev/null 2>&1");
    if (!wait_until([this] { return std::filesystem::exists(files.home / "ready"); })) {
        throw std::runtime_error("openbox did not start");
    }
}

void xdotool(const std::string& commands) {
    if (!run_command("xdotool " + commands)) {
        throw std::runtime_error("failed: xdotool " + commands);
    }
}

void click_at(int x, int y, int presses) {
    xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) +
            " click --delay 1 --repeat " + std::to_string(presses) + " 1");
}

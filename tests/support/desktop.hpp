#pragma once

#include "sandbox.hpp"

/// A shell command in the background. It ends with this object, or with the process.
class BackgroundProcess {
public:
    explicit BackgroundProcess(const std::string& command);
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    /// Whether its main thread is waiting rather than working.
    bool asleep() const;
    /// Waits for it to end, and gives its wait status: 0 for success.
    std::optional<int> wait();

private:
    int pid;
    std::optional<int> status;
};

/// A private 1024 × 768 X display with a window manager. Sets up the environment so that GTK
/// programs use it, and lay themselves out alike on every machine.
class Desktop {
public:
    Desktop();

    bool asleep() const { return server.asleep() && window_manager->asleep(); }

private:
    Sandbox files;
    BackgroundProcess server;
    std::optional<BackgroundProcess> window_manager;
};

/// Real pointer and keyboard input.
void xdotool(const std::string& commands);
void click_at(int x, int y, int presses = 1);

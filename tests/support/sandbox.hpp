#pragma once

#include "bus.hpp"
#include "sdo_client.hpp"

#include <chrono>
#include <functional>

/// A temporary directory that is the process's HOME, with a fresh simulated bus on PATH and English
/// as the language.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    /// Puts a shell script in the place of one of the simulated tools.
    void replace_tool(const std::string& name, const std::string& script) const;
    /// Takes every tool off PATH.
    void remove_tools() const;

    const std::filesystem::path home;
    const std::filesystem::path settings_file = home / ".config/drevlin/settings.json";
    const sim::Bus bus{home};

private:
    std::string original_path;
};

/// While it exists, the C and C++ locales write 1234.5 as "1.234,5".
class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
};

SdoClient connected_client(std::uint16_t position);
sim::Address address_of(unsigned slave, const std::string& code);

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& content);
std::string output_of(const std::string& command);
std::ptrdiff_t count_entries(const std::filesystem::path& directory);

/// Runs `step` until the condition holds. False when that takes longer than any machine should.
bool repeat_until(const std::function<bool()>& condition, const std::function<void()>& step);
bool wait_until(const std::function<bool()>& condition);

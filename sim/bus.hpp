#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sim {

/// Names the directory that holds the bus.
inline constexpr const char* directory_variable = "DREVLIN_SIM_DIR";

struct Address {
    unsigned slave;
    unsigned index;
    unsigned subindex;
};

/// The state of the simulated bus: files in one directory, shared by the stand-in tools and whoever
/// steers them. Each file is replaced atomically, so any number of processes may use it at once.
/// An empty directory is a bus of two drives at their defaults.
class Bus {
public:
    explicit Bus(std::filesystem::path path) : directory(std::move(path)) {}
    static std::optional<Bus> from_environment();

    unsigned slave_count() const;
    void set_slave_count(unsigned count) const;

    /// A stored value takes the place of the default, and pins a live value.
    std::optional<std::int64_t> stored(const Address& address) const;
    void store(const Address& address, std::int64_t value) const;

    /// Makes the commands that contain `text` fail; all of them for an empty text.
    void fail(const std::string& text) const { replace("fail", text); }
    void stop_failing() const { std::filesystem::remove(directory / "fail"); }
    /// Makes the commands that contain `text` wait until release().
    void hold(const std::string& text) const { replace("hold", text); }
    void release() const { std::filesystem::remove(directory / "hold"); }

    /// Starts the command log afresh. Nothing is logged before the first call.
    void record_commands() const { replace("commands", ""); }
    /// The logged commands that contain `text`, in order of arrival.
    std::vector<std::string> commands(const std::string& text = "") const;

    /// For the tools: logs the command, waits while it is held, and says whether it may succeed.
    bool admit(const std::string& tool, const std::vector<std::string>& arguments) const;

private:
    std::optional<std::string> content(const std::string& name) const;
    void replace(const std::string& name, const std::string& text) const;
    bool rule_matches(const std::string& name, const std::string& command) const;

    std::filesystem::path directory;
};

} // namespace sim

/*
 * Keeps the state of the simulated bus in small text files, so that separate processes can share
 * it. Reading goes through content(), which yields nothing for a missing file, and writing goes
 * through replace(); the values, the slave count and the rules for holding and failing all rest on
 * these two. A tool calls admit() first, which logs the command, then waits while it is held, and
 * only then looks for a failure rule.
 */
#include "bus.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace sim {
namespace {

// The numbers are decimal: slave 0, index 0x200B, subindex 34 gives "value-0-8203-34".
std::string file_name(const Address& address) {
    return "value-" + std::to_string(address.slave) + "-" + std::to_string(address.index) + "-" +
           std::to_string(address.subindex);
}

} // namespace

std::optional<Bus> Bus::from_environment() {
    const char* path = std::getenv(directory_variable);
    if (!path || !std::filesystem::is_directory(path)) {
        return std::nullopt;
    }
    return Bus(path);
}

unsigned Bus::slave_count() const {
    return static_cast<unsigned>(std::stoul(content("slaves").value_or("2")));
}

void Bus::set_slave_count(unsigned count) const {
    replace("slaves", std::to_string(count));
}

std::optional<std::int64_t> Bus::stored(const Address& address) const {
    const auto text = content(file_name(address));
    return text ? std::optional<std::int64_t>(std::stoll(*text)) : std::nullopt;
}

void Bus::store(const Address& address, std::int64_t value) const {
    replace(file_name(address), std::to_string(value));
}

std::vector<std::string> Bus::commands(const std::string& text) const {
    std::istringstream log(content("commands").value_or(""));
    std::vector<std::string> found;
    for (std::string line; std::getline(log, line);) {
        if (line.find(text) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

bool Bus::admit(const std::string& tool, const std::vector<std::string>& arguments) const {
    std::string command = tool;
    for (const std::string& argument : arguments) {
        command += " " + argument;
    }
    if (std::filesystem::exists(directory / "commands")) {
        // Appending lets tools that run at the same time add their lines one behind the other.
        std::ofstream(directory / "commands", std::ios::app) << command + "\n";
    }
    // The rule is read afresh every 2 ms, so removing or changing it frees the command. The
    // command is in the log already, so others can see it waiting.
    while (rule_matches("hold", command)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return !rule_matches("fail", command);
}

std::optional<std::string> Bus::content(const std::string& name) const {
    const std::ifstream file(directory / name);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void Bus::replace(const std::string& name, const std::string& text) const {
    // The thread's id keeps writers from sharing a draft. The draft lies in the same directory
    // because a rename is atomic only within one file system.
    const auto draft = directory / ("draft-" + std::to_string(gettid()));
    std::ofstream(draft) << text;
    std::filesystem::rename(draft, directory / name);
}

bool Bus::rule_matches(const std::string& name, const std::string& command) const {
    // An empty text is found in every command, whereas a missing file matches none.
    const auto text = content(name);
    return text && command.find(*text) != std::string::npos;
}

} // namespace sim

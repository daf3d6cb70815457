/*
 * Gives a test its own HOME, PATH and simulated bus, and holds the helpers for files, commands and
 * waiting that the other test code shares. The constructor redirects environment variables and the
 * destructor restores PATH and deletes the directory. The environment belongs to the whole
 * process, so of two Sandboxes alive together the later one's settings apply to both.
 */
#include "sandbox.hpp"

#include "param_db.hpp"
#include "process.hpp"

#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

fs::path make_temporary_directory() {
    std::string pattern = fs::temp_directory_path() / "drevlin-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards the string holds the real name.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create " + pattern);
    }
    return pattern;
}

} // namespace

Sandbox::Sandbox() : home(make_temporary_directory()), original_path(std::getenv("PATH")) {
    set_environment("HOME", home);
    // The first match wins: scripts from replace_tool hide the simulated tools, which in turn hide
    // installed ones.
    set_environment("PATH", (home / "bin").string() + ":" SIM_TOOLS_DIR ":" + original_path);
    set_environment(sim::directory_variable, home);
    set_environment("LANGUAGE", "en");
    bus.record_commands();
}

// Only PATH is put back. HOME and the other variables keep their last values until something sets
// them again.
Sandbox::~Sandbox() {
    set_environment("PATH", original_path);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(home, ignored);
}

void Sandbox::replace_tool(const std::string& name, const std::string& script) const {
    write_file(home / "bin" / name, "#!/bin/sh\n" + script + "\n");
    fs::permissions(home / "bin" / name, fs::perms::owner_all);
}

void Sandbox::remove_tools() const {
    // Nothing creates this directory, so lookups by name fail until PATH is set again.
    set_environment("PATH", home / "nowhere");
}

CommaLocale::CommaLocale() {
    // Has to come before the locale is constructed, as the C library looks there for its data.
    set_environment("LOCPATH", LOCALE_DIR);
    std::locale::global(std::locale("de_DE.UTF-8"));
    // A named global locale sets the C locale too, and this conversion shows whether it did.
    if (std::to_string(0.5) != "0,500000") {
        throw std::runtime_error("the decimal-comma locale did not take effect");
    }
}

CommaLocale::~CommaLocale() {
    std::locale::global(std::locale::classic());
}

SdoClient connected_client(std::uint16_t position) {
    SdoClient client(position);
    client.connect();
    return client;
}

sim::Address address_of(unsigned slave, const std::string& code) {
    const ParamDef* def = param_db()->find(code);
    return {slave, def->index, def->subindex};
}

// A missing file reads as empty text, which lets callers poll for one that is yet to appear.
std::string read_file(const fs::path& path) {
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    return content.str();
}

void write_file(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << content;
}

std::string output_of(const std::string& command) {
    CommandOutput output(command);
    std::string text;
    while (const auto line = output.read_line(4096)) {
        text += *line;
    }
    return text;
}

std::ptrdiff_t count_entries(const fs::path& directory) {
    return std::distance(fs::directory_iterator(directory), {});
}

// The condition is tested before the clock, so one that already holds succeeds without a step. The
// 60 seconds are checked only between steps, so a step that blocks forever defeats the limit.
bool repeat_until(const std::function<bool()>& condition, const std::function<void()>& step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        step();
    }
    return true;
}

bool wait_until(const std::function<bool()>& condition) {
    return repeat_until(condition,
                        [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
}

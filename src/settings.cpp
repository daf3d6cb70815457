#include "settings.hpp"

#include "i18n.hpp"
#include "process.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::optional<std::filesystem::path> settings_path() {
    const char* home = std::getenv("HOME");
    if (!home) {
        return std::nullopt;
    }
    return std::string(home) + "/.config/drevlin/settings.json";
}

/// A text search, not a JSON parse: the first quoted text after the colon after the key.
std::optional<std::string> language_in(const std::string& content) {
    const std::size_t colon = content.find(':', content.find("\"lang\""));
    const std::size_t quote = content.find('"', colon);
    if (quote == std::string::npos) {
        return std::nullopt;
    }
    for (const std::string code : language_codes) {
        if (std::string_view(content).substr(quote + 1).starts_with(code + '"')) {
            return code;
        }
    }
    return std::nullopt;
}

std::optional<std::string> saved_language() {
    const auto path = settings_path();
    if (!path) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << std::ifstream(*path).rdbuf();
    return language_in(content.str());
}

} // namespace

void choose_startup_language(std::span<const char* const> arguments) {
    const auto option = std::find(arguments.begin(), arguments.end(), std::string_view("--lang"));
    if (arguments.end() - option > 1) {
        set_environment("LANGUAGE", option[1]);
    }
    const char* language = std::getenv("LANGUAGE");
    if (language && *language != '\0') {
        return;
    }
    if (const auto saved = saved_language()) {
        set_environment("LANGUAGE", *saved);
    }
}

void save_language(const std::string& code) {
    const auto path = settings_path();
    if (!path) {
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(path->parent_path(), ignored);
    std::ofstream(*path) << "{\n  \"lang\": \"" << code << "\"\n}\n";
}

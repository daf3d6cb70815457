#pragma once

// The settings file, $HOME/.config/drevlin/settings.json. It holds the language and nothing else.
// A file that cannot be read or written is passed over in silence.

#include <span>
#include <string>

/// Sets LANGUAGE from the first of: the argument after "--lang", LANGUAGE itself unless it is
/// empty, the settings file.
void choose_startup_language(std::span<const char* const> arguments);

void save_language(const std::string& code);

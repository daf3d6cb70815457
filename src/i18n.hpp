#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

struct LangStrings {
    std::unordered_map<std::string, std::string> texts;
};

// Filled with the same keys before main() and only read from then on.
extern LangStrings lang_ru;
extern LangStrings lang_zh;
extern LangStrings lang_en;

/// The languages on offer, in the order in which they are offered.
inline constexpr std::array<const char*, 3> language_codes = {"ru", "zh", "en"};

/// The first two bytes of LANGUAGE, or "ru" when it is unset. GUI thread only.
std::string current_lang();

/// The text of `key` in the current language, or `key` itself when there is none. GUI thread only.
std::string tr(const std::string& key);

/// Like tr(), in the given language. Any code but "zh" and "en" selects Russian.
std::string tr_in(std::string_view lang, const std::string& key);

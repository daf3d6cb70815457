#pragma once

// The data that i18n.cpp builds its three tables from.

#include <span>
#include <string_view>

struct Translation {
    std::string_view key;
    std::string_view ru;
    std::string_view zh;
    std::string_view en;
};

/// A parameter's description in each language, and its unit, which is never translated.
struct ParamTranslation {
    std::string_view code;
    std::string_view ru;
    std::string_view zh;
    std::string_view en;
    std::string_view unit;
};

std::span<const Translation> interface_translations();
std::span<const ParamTranslation> param_translations();

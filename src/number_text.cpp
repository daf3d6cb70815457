#include "number_text.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

locale_t classic_locale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

/// Runs one of the C library's strto*_l functions; `base` is for those that take one.
template <typename Number, typename Convert, typename... Base>
std::optional<Number> parse_with(Convert convert, std::string_view text, Base... base) {
    const std::string terminated(text);
    char* end = nullptr;
    errno = 0;
    const Number number = convert(terminated.c_str(), &end, base..., classic_locale());
    if (end == terminated.c_str() || errno == ERANGE) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::string format_fixed(double value, int places) {
    // A sign, the digits of the largest double, and the point.
    constexpr std::size_t longest_whole_part = std::numeric_limits<double>::max_exponent10 + 3;
    places = std::max(places, 0);
    std::string text(longest_whole_part + static_cast<std::size_t>(places), '\0');
    char* const begin = text.data();
    return {begin,
            std::to_chars(begin, begin + text.size(), value, std::chars_format::fixed, places).ptr};
}

std::string format_truncated(double value, int places) {
    std::string text = format_fixed(value, 6);
    const std::size_t point = text.find('.');
    if (places < 0 || point == std::string::npos) {
        return text;
    }
    return text.substr(0, places == 0 ? point : point + 1 + static_cast<std::size_t>(places));
}

std::string format_hex_word(std::uint16_t value) {
    std::array<char, sizeof "0xFFFF"> text{};
    std::snprintf(text.data(), text.size(), "0x%04X", unsigned{value});
    return text.data();
}

std::optional<double> parse_double(std::string_view text) {
    return parse_with<double>(strtod_l, text);
}

std::optional<double> parse_decimal(std::string_view text) {
    return parse_double(text.substr(0, text.find_first_not_of(" \t\n\v\f\r+-.0123456789eE")));
}

std::optional<std::int64_t> parse_number(std::string_view text) {
    return parse_with<std::int64_t>(strtoll_l, text, 10);
}

std::optional<std::uint64_t> parse_hex(std::string_view text) {
    return parse_with<std::uint64_t>(strtoull_l, text, 16);
}

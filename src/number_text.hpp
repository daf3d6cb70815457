#pragma once

// Numbers to and from text, with '.' as the decimal point and no digit grouping whatever the
// process locale. The readers skip leading white space, ignore what follows the number, and give
// nothing when there is no number or it does not fit the result.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Fixed notation, rounded to `places` decimals; no point when `places` is 0.
std::string format_fixed(double value, int places);

/// Fixed notation with six decimals, then cut after `places` of them: 7.456 gives 7.45 at two.
/// Negative `places` keep all six.
std::string format_truncated(double value, int places);

/// "0x" and four upper-case digits.
std::string format_hex_word(std::uint16_t value);

/// Reads all that strtod does, including hexadecimal numbers, "inf" and "nan".
std::optional<double> parse_double(std::string_view text);

/// Reads decimal notation only, so that a word such as "infeed" is no number.
std::optional<double> parse_decimal(std::string_view text);

/// Reads a base-10 integer.
std::optional<std::int64_t> parse_number(std::string_view text);

/// Reads a base-16 integer, with or without "0x".
std::optional<std::uint64_t> parse_hex(std::string_view text);

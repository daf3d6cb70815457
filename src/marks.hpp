#pragma once

/// What stands in the place of a value, or beside it.
namespace mark {

inline constexpr const char* not_read = "—";
inline constexpr const char* failed = "ERR";
inline constexpr const char* differs_from_default = " *";

} // namespace mark

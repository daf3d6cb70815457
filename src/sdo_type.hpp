#pragma once

#include "little_endian.hpp"

#include <array>
#include <optional>
#include <string_view>

/// One of the six data types that can be transferred.
struct SdoType {
    std::string_view name;
    std::size_t width;
    bool is_signed;

    /// The value in the first `width` bytes; nothing when there are fewer.
    std::optional<std::int64_t> decode(std::span<const std::uint8_t> bytes) const {
        if (bytes.size() < width) {
            return std::nullopt;
        }
        bytes = bytes.first(width);
        return is_signed ? unpack_le_signed(bytes) : static_cast<std::int64_t>(unpack_le(bytes));
    }

    std::vector<std::uint8_t> encode(std::int64_t value) const {
        return pack_le(static_cast<std::uint64_t>(value), width);
    }
};

inline std::optional<SdoType> find_sdo_type(std::string_view name) {
    constexpr std::array<SdoType, 6> types = {{
        {"uint8", 1, false},
        {"int8", 1, true},
        {"uint16", 2, false},
        {"int16", 2, true},
        {"uint32", 4, false},
        {"int32", 4, true},
    }};
    for (const SdoType& type : types) {
        if (type.name == name) {
            return type;
        }
    }
    return std::nullopt;
}

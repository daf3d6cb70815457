#pragma once

// Values as the bus carries them: least significant byte first, negative in two's complement.

#include <cstdint>
#include <span>
#include <vector>

/// The low `width` bytes of `bits`, at most eight.
inline std::vector<std::uint8_t> pack_le(std::uint64_t bits, std::size_t width) {
    std::vector<std::uint8_t> bytes(width);
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(bits);
        bits >>= 8;
    }
    return bytes;
}

/// Takes at most eight bytes.
inline std::uint64_t unpack_le(std::span<const std::uint8_t> bytes) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bits |= std::uint64_t{bytes[i]} << (8 * i);
    }
    return bits;
}

/// Takes one to eight bytes.
inline std::int64_t unpack_le_signed(std::span<const std::uint8_t> bytes) {
    const std::size_t spare_bits = 64 - 8 * bytes.size();
    return static_cast<std::int64_t>(unpack_le(bytes) << spare_bits) >> spare_bits;
}

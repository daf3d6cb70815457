// Without the master's library, every transfer through a master handle fails.

#include "ecrt_calls.hpp"

#include <cerrno>

int ecrt_master_sdo_upload(ec_master*, std::uint16_t, std::uint16_t, std::uint8_t, std::uint8_t*,
                           std::size_t, std::size_t*, std::uint32_t*) {
    return -ENOSYS;
}

int ecrt_master_sdo_download(ec_master*, std::uint16_t, std::uint16_t, std::uint8_t,
                             const std::uint8_t*, std::size_t, std::uint32_t*) {
    return -ENOSYS;
}

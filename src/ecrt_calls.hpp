#pragma once

// The two calls made into the EtherCAT master's library. Both return 0 on success. A build that
// does not find the library links ecrt_absent.cpp in its place.

#include <cstddef>
#include <cstdint>

struct ec_master;

extern "C" {

int ecrt_master_sdo_upload(ec_master* master, std::uint16_t slave_pos, std::uint16_t index,
                           std::uint8_t subindex, std::uint8_t* buffer, std::size_t capacity,
                           std::size_t* received, std::uint32_t* abort_code);

int ecrt_master_sdo_download(ec_master* master, std::uint16_t slave_pos, std::uint16_t index,
                             std::uint8_t subindex, const std::uint8_t* bytes, std::size_t count,
                             std::uint32_t* abort_code);
}

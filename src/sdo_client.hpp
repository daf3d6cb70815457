#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ec_master;

struct SdoResult {
    bool ok = false;
    std::vector<std::uint8_t> data; ///< least significant byte first
    std::uint32_t abort_code = 0;   ///< set only by a failed library upload
};

/// The SDO channel to one slave: through the master's library while it holds a master handle, else
/// through the `ethercat` tool. Transfers block, and may run on several threads at once.
class SdoClient {
public:
    explicit SdoClient(std::uint16_t position) : slave_pos(position) {}
    SdoClient(const SdoClient&) = default;
    SdoClient& operator=(const SdoClient&) = default;
    ~SdoClient() { disconnect(); }

    /// Allows transfers. It does not touch the bus, so it says nothing about the drive.
    bool connect();
    void disconnect() { connected = false; }
    void set_master(ec_master* handle) { master = handle; }

    std::uint16_t get_slave_pos() const { return slave_pos; }
    const std::string& get_mode() const { return mode; }

    SdoResult read(std::uint16_t index, std::uint8_t subindex, const std::string& type_name) const;
    bool write(std::uint16_t index, std::uint8_t subindex, const std::vector<std::uint8_t>& data,
               const std::string& type_name, std::uint32_t* abort_code = nullptr) const;

    /// The lines of the bus listing, with their line feeds.
    std::vector<std::string> list_slaves() const;
    std::string slave_info(std::uint16_t position) const;

private:
    std::uint16_t slave_pos;
    bool connected = false;
    std::string mode;
    ec_master* master = nullptr;
};

/// The holder of a master handle. It has no way to open one, so it stays inactive.
class EcrtDomain {
public:
    explicit EcrtDomain(std::uint16_t position) : slave_pos(position) {}
    ~EcrtDomain() { close(); }

    bool is_active() const { return active; }
    ec_master* get_master() const { return master; }

    void close() {
        master = nullptr;
        active = false;
    }

private:
    ec_master* master = nullptr;
    [[maybe_unused]] std::uint16_t slave_pos;
    bool active = false;
};

#pragma once

#include "param_db.hpp"
#include "sdo_client.hpp"

#include <atomic>
#include <memory>
#include <optional>

/// Where a number lives in the drive.
struct ObjectEntry {
    std::uint16_t index;
    std::uint8_t subindex;
    ParamType type;
};

inline ObjectEntry entry_of(const ParamDef& def) {
    return {def.index, def.subindex, def.type};
}

/// Reads and writes raw values on the one slave that a client addressed when the access was made,
/// whatever becomes of that client. Any thread may revoke it, or a copy of it; from then on every
/// transfer fails without touching the bus, which is how a worker is cut short.
class DriveAccess {
public:
    explicit DriveAccess(const SdoClient& client) : sdo(client) {}

    std::optional<std::int64_t> read(const ObjectEntry& entry) const;
    /// The raw value times `factor`.
    std::optional<double> read_scaled(const ObjectEntry& entry, double factor) const;
    bool write(const ObjectEntry& entry, std::int64_t raw) const;

    void revoke() { *revocation = true; }
    bool revoked() const { return *revocation; }

private:
    SdoClient sdo;
    std::shared_ptr<std::atomic<bool>> revocation = std::make_shared<std::atomic<bool>>(false);
};

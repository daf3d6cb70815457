/*
 * Turns raw numbers into typed transfers and back, looking up the type by name and checking for
 * revocation just before the client is called.
 */
#include "drive_access.hpp"

#include "sdo_type.hpp"

std::optional<std::int64_t> DriveAccess::read(const ObjectEntry& entry) const {
    const auto type = find_sdo_type(param_type_name(entry.type));
    if (!type || revoked()) {
        return std::nullopt;
    }
    const SdoResult result = sdo.read(entry.index, entry.subindex, std::string(type->name));
    // A failed transfer and bytes that do not decode look the same to the caller: no value.
    return result.ok ? type->decode(result.data) : std::nullopt;
}

std::optional<double> DriveAccess::read_scaled(const ObjectEntry& entry, double factor) const {
    const auto raw = read(entry);
    return raw ? std::optional(static_cast<double>(*raw) * factor) : std::nullopt;
}

bool DriveAccess::write(const ObjectEntry& entry, std::int64_t raw) const {
    const auto type = find_sdo_type(param_type_name(entry.type));
    return type && !revoked() &&
           sdo.write(entry.index, entry.subindex, type->encode(raw), std::string(type->name));
}

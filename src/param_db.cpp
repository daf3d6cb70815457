#include "param_db.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<std::string_view, 13> group_labels = {
    "P01", "P02", "P03", "P04", "P05", "P06", "P07", "P08", "P09", "P0A", "P0B", "P0C", "P0D"};
constexpr std::uint16_t first_group_index = 0x2001;

/// A value that names no group counts as P08.
std::size_t group_number(ParamGroup group) {
    return static_cast<std::size_t>(group <= ParamGroup::P0D ? group : ParamGroup::P08);
}

char ascii_lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

double ParamDef::scale_factor() const {
    double scale = 1.0;
    for (int place = 0; place < decimals; ++place) {
        scale *= 10.0;
    }
    return scale;
}

std::optional<std::int64_t> ParamDef::to_raw(double display_value) const {
    const double raw = std::round(display_value * scale_factor());
    if (raw >= -0x1p63 && raw < 0x1p63) {
        return static_cast<std::int64_t>(raw);
    }
    return std::nullopt;
}

double ParamDef::to_display(std::int64_t raw) const {
    return static_cast<double>(raw) / scale_factor();
}

bool ParamDef::validate_raw(std::int64_t raw) const {
    const auto lower = to_raw(min_value);
    const auto upper = to_raw(max_value);
    return lower && upper && *lower <= raw && raw <= *upper;
}

std::optional<std::string> ParamDef::validate_display(const std::string& text) const {
    const auto value = parse_double(text);
    if (!value) {
        return "Invalid number format";
    }
    if (min_value <= *value && *value <= max_value) {
        return std::nullopt;
    }
    return "Value out of range [" + format_fixed(min_value, 6) + ", " + format_fixed(max_value, 6) +
           "] " + std::string(unit);
}

std::string ParamDef::raw_to_display(std::int64_t raw) const {
    return format_truncated(to_display(raw), decimals) + " " + std::string(unit);
}

std::optional<std::int64_t> ParamDef::display_to_raw(const std::string& text) const {
    const auto value = parse_double(text);
    return value ? to_raw(*value) : std::nullopt;
}

std::string_view param_type_name(ParamType type) {
    constexpr std::array<std::string_view, 7> names = {"uint8",  "int8",  "uint16", "int16",
                                                       "uint32", "int32", "uint32"};
    const auto number = static_cast<std::size_t>(type);
    return number < names.size() ? names[number] : "";
}

std::string_view apply_mode_name(ApplyMode mode) {
    constexpr std::array<std::string_view, 4> names = {"Immediate", "Shutdown", "Power cycle",
                                                       "Read only"};
    const auto number = static_cast<std::size_t>(mode);
    return number < names.size() ? names[number] : "Unknown";
}

std::string_view param_group_name(ParamGroup group) {
    return group_labels[group_number(group)];
}

const ParamDef* ParamDatabase::find(std::string_view id) const {
    const auto found =
        std::find_if(defs.begin(), defs.end(), [id](const ParamDef& def) { return def.id == id; });
    return found != defs.end() ? &*found : nullptr;
}

const ParamDef* ParamDatabase::find(std::uint16_t index, std::uint8_t subindex) const {
    const auto found = std::find_if(defs.begin(), defs.end(), [=](const ParamDef& def) {
        return def.index == index && def.subindex == subindex;
    });
    return found != defs.end() ? &*found : nullptr;
}

std::vector<const ParamDef*> ParamDatabase::group(ParamGroup wanted) const {
    std::vector<const ParamDef*> members;
    for (const ParamDef& def : defs) {
        if (def.index == group_index(wanted)) {
            members.push_back(&def);
        }
    }
    return members;
}

std::vector<std::string_view> ParamDatabase::names() const {
    std::vector<std::string_view> codes;
    codes.reserve(defs.size());
    for (const ParamDef& def : defs) {
        codes.push_back(def.id);
    }
    return codes;
}

std::optional<ParamGroup> ParamDatabase::parse_group(std::string_view label) {
    for (std::size_t number = 0; number < group_labels.size(); ++number) {
        const std::string_view upper = group_labels[number];
        if (label == upper || std::ranges::equal(label, upper, {}, {}, ascii_lower)) {
            return static_cast<ParamGroup>(number);
        }
    }
    return std::nullopt;
}

std::uint16_t ParamDatabase::group_index(ParamGroup group) {
    return static_cast<std::uint16_t>(first_group_index + group_number(group));
}

std::string_view ParamDatabase::group_panel(ParamGroup group) {
    return param_group_name(group);
}

const ParamDatabase* param_db() {
    static const ParamDatabase database;
    return &database;
}

#pragma once

#include "number_text.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ParamType : std::uint8_t {
    UInt8,
    Int8,
    UInt16,
    Int16,
    UInt32,
    Int32,
    UInt32Alt,  ///< handled exactly like UInt32
    NonNumeric, ///< never read or written
};

/// When a written value takes effect.
enum class ApplyMode : std::uint8_t { Immediate, Shutdown, PowerCycle, ReadOnly };

// clang-format off
enum class ParamGroup : std::uint8_t { P01, P02, P03, P04, P05, P06, P07, P08, P09, P0A, P0B, P0C, P0D };
// clang-format on

/// One drive parameter. The drive holds a raw integer; the user sees raw / scale_factor().
struct ParamDef {
    std::uint16_t index = 0;
    std::uint8_t subindex = 0;
    ParamType type = ParamType::UInt16;
    ApplyMode apply = ApplyMode::Immediate;
    std::int8_t decimals = 0;

    // In display units. The default need not lie within the range.
    double min_value = 0;
    double max_value = 0;
    double default_value = 0;

    // Views of static texts.
    std::string_view id;
    std::string_view name;
    std::string_view unit;
    std::string_view group;

    double scale_factor() const;

    /// The nearest raw value; nothing for nan, infinities and values beyond 64 bits.
    std::optional<std::int64_t> to_raw(double display_value) const;
    double to_display(std::int64_t raw) const;

    bool validate_raw(std::int64_t raw) const;
    /// Nothing when the text holds a number within the range, else what is wrong with it.
    std::optional<std::string> validate_display(const std::string& text) const;

    /// The display value, a blank and the unit.
    std::string raw_to_display(std::int64_t raw) const;
    std::optional<std::int64_t> display_to_raw(const std::string& text) const;
};

/// The type text that SdoClient takes; empty for a type that cannot be transferred.
std::string_view param_type_name(ParamType type);
std::string_view apply_mode_name(ApplyMode mode);
std::string_view param_group_name(ParamGroup group);

/// The drive's parameter table. It never changes, so any thread may hold pointers into it.
class ParamDatabase {
public:
    ParamDatabase();

    const std::vector<ParamDef>& all() const { return defs; }
    const ParamDef* find(std::string_view id) const;
    const ParamDef* find(std::uint16_t index, std::uint8_t subindex) const;
    std::vector<const ParamDef*> group(ParamGroup wanted) const;
    /// The codes of all parameters, in table order.
    std::vector<std::string_view> names() const;

    /// Takes a label wholly in upper or wholly in lower case.
    static std::optional<ParamGroup> parse_group(std::string_view label);
    static std::uint16_t group_index(ParamGroup group);
    static std::string_view group_panel(ParamGroup group);

private:
    void add_p01();
    void add_p06();
    void add_p07();
    void add_p08();
    void add_p09();
    void add_p0a();
    void add_p0b();
    void add_p0c();
    void add_p0d();

    std::vector<ParamDef> defs;
};

/// The one database, built on first use. Never null.
const ParamDatabase* param_db();

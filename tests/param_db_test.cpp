#include "param_db.hpp"
#include "sandbox.hpp"
#include "sdo_type.hpp"

#include <gmock/gmock.h>

#include <map>

namespace {

const ParamDef& param(const char* code) {
    return *param_db()->find(code);
}

TEST(ParamTable, HoldsItsGroupsInTableOrder) {
    std::vector<std::pair<std::string_view, int>> runs;
    for (const ParamDef& def : param_db()->all()) {
        if (runs.empty() || runs.back().first != def.group) {
            runs.emplace_back(def.group, 0);
        }
        ++runs.back().second;
    }
    const decltype(runs) expected = {
        {"P01", 2},  {"P02", 21}, {"P03", 13}, {"P04", 7},  {"P05", 14}, {"P08", 20}, {"P09", 27},
        {"P0A", 14}, {"P0C", 18}, {"P0B", 35}, {"P0D", 10}, {"P06", 3},  {"P07", 15}};
    EXPECT_EQ(runs, expected);
    EXPECT_EQ(param_db()->names().size(), 199U);
    EXPECT_EQ(param_db()->names().back(), "P07.40");
    EXPECT_THAT(param_db()->group(ParamGroup::P06),
                testing::ElementsAre(&param("P06.04"), &param("P06.11"), &param("P06.15")));
}

TEST(ParamTable, EveryRowIsUniqueAndFitsItsType) {
    std::map<std::string_view, int> modes;
    for (const ParamDef& def : param_db()->all()) {
        SCOPED_TRACE(def.id);
        ++modes[apply_mode_name(def.apply)];
        EXPECT_EQ(param_db()->find(def.id), &def);
        EXPECT_EQ(param_db()->find(def.index, def.subindex), &def);
        EXPECT_LE(def.min_value, def.max_value);
        const auto type = find_sdo_type(param_type_name(def.type));
        EXPECT_EQ(type.has_value(), def.id != "P01.50");
        for (const double value : {def.min_value, def.max_value, def.default_value}) {
            const std::int64_t raw = def.to_raw(value).value();
            EXPECT_DOUBLE_EQ(def.to_display(raw), value);
            EXPECT_TRUE(!type || type->decode(type->encode(raw)) == raw);
        }
    }
    const decltype(modes) expected = {
        {"Immediate", 128}, {"Shutdown", 2}, {"Power cycle", 20}, {"Read only", 49}};
    EXPECT_EQ(modes, expected);
}

TEST(ParamDatabase, FindsOnlyExactCodesAndAddresses) {
    EXPECT_EQ(param_db()->find(0x2008, 1)->name, "Speed loop gain");
    EXPECT_EQ(param_db()->find(0x200B, 86)->id, "P0B.85");
    EXPECT_EQ(param_db()->find(0x2001, 1), nullptr);
    for (const char* code : {"p08.00", "P08.0", "P08.00 ", ""}) {
        EXPECT_EQ(param_db()->find(code), nullptr) << code;
    }
    EXPECT_EQ(ParamDatabase::parse_group("P0C"), ParamGroup::P0C);
    EXPECT_EQ(ParamDatabase::parse_group("p0c"), ParamGroup::P0C);
    for (const char* label : {"P0a", "p0A", "P0E", " P01", ""}) {
        EXPECT_EQ(ParamDatabase::parse_group(label), std::nullopt) << label;
    }
}

TEST(ParamDatabase, UnknownEnumeratorsHaveSafeNames) {
    EXPECT_EQ(ParamDatabase::group_index(ParamGroup{13}), 0x2008);
    EXPECT_EQ(ParamDatabase::group_panel(ParamGroup{200}), "P08");
    EXPECT_EQ(apply_mode_name(ApplyMode{4}), "Unknown");
    EXPECT_EQ(param_type_name(ParamType::UInt32Alt), "uint32");
    EXPECT_EQ(param_type_name(ParamType{9}), "");
}

/// Every conversion has to ignore the locale, so all are tested under a hostile one.
class Conversions : public testing::Test {
    CommaLocale locale;
};

TEST_F(Conversions, ValidationNamesWhatIsWrong) {
    const ParamDef& gain = param("P08.00");
    for (const char* text : {"25", " 25 Hz", "0.5", "0x10", "2e3"}) {
        EXPECT_EQ(gain.validate_display(text), std::nullopt) << text;
    }
    for (const char* text : {"abc", "", "1e999", "1e-999"}) {
        EXPECT_EQ(gain.validate_display(text), "Invalid number format") << text;
    }
    for (const char* text : {"2500", "0,5", "nan", "inf"}) {
        EXPECT_EQ(gain.validate_display(text), "Value out of range [0.100000, 2000.000000] Hz");
    }
    EXPECT_EQ(param("P02.00").validate_display("12"), "Value out of range [0.000000, 9.000000] ");
    EXPECT_TRUE(gain.validate_raw(1) && gain.validate_raw(20000));
    EXPECT_FALSE(gain.validate_raw(0) || gain.validate_raw(20001));
}

TEST_F(Conversions, RawValuesSurviveTheRoundTrip) {
    EXPECT_EQ(param("P08.01").raw_to_display(3183), "31.83 ms");
    EXPECT_EQ(param("P0B.02").raw_to_display(-15), "-1.5 %");
    EXPECT_EQ(param("P02.00").raw_to_display(2500), "2500 ");
    ParamDef unscaled;
    unscaled.decimals = -1;
    EXPECT_EQ(unscaled.raw_to_display(7), "7.000000 ");

    const ParamDef& time = param("P09.31");
    for (std::int64_t raw = -300; raw <= 2500; ++raw) {
        ASSERT_EQ(time.display_to_raw(time.raw_to_display(raw)), raw);
    }
    EXPECT_EQ(param("P08.00").display_to_raw("0.05"), 1);
    EXPECT_EQ(param("P08.00").display_to_raw("-0.05"), -1);
    for (const char* text : {"", "abc", "nan", "-inf", "1e17"}) {
        EXPECT_EQ(time.display_to_raw(text), std::nullopt) << text;
    }
}

TEST_F(Conversions, IntegersAreReadUpToTheFirstNonDigit) {
    EXPECT_EQ(parse_number("  -42abc"), -42);
    EXPECT_EQ(parse_number("+7"), 7);
    EXPECT_EQ(parse_number("0x10"), 0);
    EXPECT_EQ(parse_number("9223372036854775807"), INT64_MAX);
    for (const char* text : {"", "abc", "9223372036854775808"}) {
        EXPECT_EQ(parse_number(text), std::nullopt) << text;
    }
}

} // namespace

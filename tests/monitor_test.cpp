#include "monitor.hpp"
#include "sandbox.hpp"

#include <gmock/gmock.h>

namespace {

constexpr int an_hour_ms = 3'600'000;

class Sampler : public testing::Test, protected Sandbox {
protected:
    Sampler() {
        monitor.on_data = [this](const MonitorData&) { ++samples; };
    }

    void take_a_sample() {
        const int before = samples;
        monitor.start(an_hour_ms);
        ASSERT_TRUE(wait_until([&] { return samples > before; }));
    }

    CommaLocale locale;
    std::atomic<int> samples = 0;
    Monitor monitor{1};
};

TEST_F(Sampler, ReadsThePinsAndTheDrive) {
    bus.store(address_of(1, "P0B.02"), -100);
    bus.store(address_of(1, "P0B.24"), 1234);
    bus.store(address_of(1, "P0B.26"), 3105);
    bus.store(address_of(1, "P0B.27"), 41);
    bus.store(address_of(1, "P0B.33"), 5);
    write_file(home / "pid-vorlax.decoy", "");
    const auto directory = std::filesystem::current_path();
    std::filesystem::current_path(home);
    const MonitorData data = monitor.read_once();
    std::filesystem::current_path(directory);

    EXPECT_EQ(bus.commands().front(), "halcmd show pin pid-vorlax.*");
    EXPECT_GT(data.speed_rpm, 5);
    EXPECT_GT(data.error_mm, 0);
    EXPECT_DOUBLE_EQ(data.torque_pct, -10);
    EXPECT_DOUBLE_EQ(data.current_a, 12.34);
    EXPECT_DOUBLE_EQ(data.bus_v, 310.5);
    EXPECT_DOUBLE_EQ(data.temp_c, 41);
    EXPECT_EQ(data.status, "FAULT:513");

    bus.store(address_of(1, "P0B.34"), 0);
    EXPECT_EQ(monitor.read_once().status, "OK");
}

TEST_F(Sampler, FindsPinValuesInEitherShapeOfLine) {
    struct Case {
        std::string listing;
        std::array<double, 3> error_speed_position;
    };
    const Case cases[] = {
        {"     7  float IN   -0.5  pid-vorlax.f-error.in0 <== sig", {0.5, 0, 0}},
        {"     7  float IN   -0.5  pid-vorlax.f-error.in0 <== 2nd-axis", {0.5, 0, 0}},
        {"     7  float IN   -2097152  pid-vorlax.pos-fb.in0", {0, 0, -1}},
        {"     4  bit   OUT  TRUE  pid-vorlax.f-error-high ==> infeed", {0, 0, 0}},
        {"vel-fb 1\nvel-fb-actual -2097152", {0, 4, 0}},
        {"f-error vel-fb 0.25", {0.25, 0, 0}},
        {"pos-fb-abs 2097152\nf-error\nf-error infeed\nf-error 1e999", {0, 0, 0}},
    };
    for (const auto& [listing, expected] : cases) {
        replace_tool("halcmd", "echo '" + listing + "'");
        const MonitorData data = monitor.read_once();
        EXPECT_EQ((std::array{data.error_mm, data.speed_rpm, data.position_mm}), expected)
            << listing;
    }
}

TEST_F(Sampler, AnUnreadFaultCodeIsNeverOk) {
    for (const char* failing : {"download", "0x200B 0x23", "ethercat"}) {
        bus.fail(failing);
        const MonitorData data = monitor.read_once();
        EXPECT_EQ(data.status, "ERR") << failing;
        EXPECT_EQ(data.fault_code, 0) << failing;
    }
    EXPECT_EQ(monitor.read_once().temp_c, 25);
}

TEST_F(Sampler, LogsOneRowPerSample) {
    replace_tool("halcmd", "echo f-error 0.00001; echo pos-fb 1398101.4");
    bus.fail("");
    ASSERT_TRUE(monitor.start_csv_logging(home / "log.csv"));
    EXPECT_FALSE(monitor.start_csv_logging(home / "other.csv"));
    take_a_sample();
    bus.hold("");
    monitor.start(an_hour_ms); // waits for the first sampler, and so for its row
    EXPECT_TRUE(monitor.stop_csv_logging());
    bus.release();
    EXPECT_THAT(
        read_file(home / "log.csv"),
        testing::MatchesRegex(
            "timestamp_ms,speed_rpm,torque_pct,position_mm,current_a,bus_v,temp_c,error_mm\n"
            "[0-9]+,0,0,0\\.666667,0,0,25,1e-05\n"));
}

TEST_F(Sampler, ReportsALogThatWasLost) {
    EXPECT_FALSE(monitor.start_csv_logging(home));
    ASSERT_TRUE(monitor.start_csv_logging("/dev/full"));
    EXPECT_FALSE(monitor.stop_csv_logging());
    ASSERT_TRUE(monitor.start_csv_logging(home / "log.csv"));
    EXPECT_TRUE(monitor.stop_csv_logging());
}

TEST_F(Sampler, SurvivesRestartsLogSwitchesAndAThrowingCallback) {
    monitor.on_data = [this](const MonitorData&) {
        ++samples;
        throw std::runtime_error("callback");
    };
    take_a_sample();
    const auto threads = count_entries("/proc/self/task");
    for (int round = 0; round < 10; ++round) {
        monitor.start(0);
        EXPECT_TRUE(wait_until([&, goal = samples + 2] {
            EXPECT_TRUE(monitor.start_csv_logging(home / "log.csv") && monitor.stop_csv_logging());
            return samples >= goal;
        }));
        if (round % 2 == 0) {
            monitor.stop();
        }
    }
    EXPECT_EQ(count_entries("/proc/self/task"), threads);
}

} // namespace

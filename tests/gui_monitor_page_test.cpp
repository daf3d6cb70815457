#include "chart_image.hpp"
#include "gui_monitor_page.hpp"
#include "process.hpp"
#include "widgets.hpp"

#include <gmock/gmock.h>

namespace {

using namespace testing;

class LiveMonitor : public Test, protected Sandbox {
protected:
    LiveMonitor() {
        const std::pair<const char*, int> pinned[] = {
            {"P0B.00", -120}, {"P0B.02", -5}, {"P0B.07", -250}, {"P0B.15", 70000}, {"P0B.24", 1234},
            {"P0B.26", 3105}, {"P0B.27", 41}, {"P0B.03", -1},   {"P0B.05", 3}};
        for (const auto& [code, raw] : pinned) {
            bus.store(address_of(0, code), raw);
        }
        window.set_child(page);
        show(window);
    }

    Texts readouts() {
        Texts values;
        for (Gtk::Box* cell : find_all<Gtk::Box>(find<Gtk::Grid>(page))) {
            values.push_back(texts(*cell).front());
        }
        return values;
    }

    void start(int interval_ms) {
        find<Gtk::SpinButton>(page).set_value(interval_ms);
        press(page, "Start");
    }

    bool speed_shows(const std::string& text) {
        return run_until([&] { return readouts().front() == text; });
    }

    bool faults_arrive() {
        return run_until([this] { return button(page, "Read Faults").get_sensitive(); });
    }

    void change_device() {
        sdo = connected_client(1);
        page.on_device_changed();
    }

    SdoClient sdo = connected_client(0);
    Gtk::Window window;
    MonitorPage page{sdo};
};

TEST_F(LiveMonitor, ASampleFillsTheCellsAndNothingElse) {
    const CommaLocale locale;
    EXPECT_THAT(readouts(), ElementsAre("---", "---", "---", "---", "---", "---", "---", "Status"));
    start(5000);
    ASSERT_TRUE(speed_shows("-120"));
    EXPECT_THAT(readouts(), ElementsAre("-120", "-0.5 %", "-250", "70000", "12.34 A", "310.5 V",
                                        "41 °C", "DI:0xFFFF DO:0x0003"));
    EXPECT_THAT(table(page), IsEmpty());
    EXPECT_EQ(find<GraphWidget>(page, 1).time_labels().back(), "500s");
}

TEST_F(LiveMonitor, AFailedReadShowsErrAndDrawsNoPoint) {
    bus.fail("int16 0x200B 0x0");
    start(50);
    ASSERT_TRUE(run_until([this] { return bus.commands("0x200B 0x06").size() > 4; }));
    ASSERT_TRUE(speed_shows("ERR"));
    EXPECT_THAT(readouts(), ElementsAre("ERR", "ERR", "-250", "70000", "12.34 A", "310.5 V",
                                        "41 °C", "DI:ERR DO:ERR"));
    EXPECT_FALSE(ChartImage(find<GraphWidget>(page)).any_color_at(985));

    bus.stop_failing();
    EXPECT_TRUE(
        run_until([this] { return ChartImage(find<GraphWidget>(page)).any_color_at(985); }));
}

TEST_F(LiveMonitor, StopEndsSamplingAndStartBeginsAfresh) {
    start(50);
    ASSERT_TRUE(
        run_until([this] { return ChartImage(find<GraphWidget>(page)).any_color_at(985); }));
    press(page, "Stop");
    EXPECT_FALSE(find<Gtk::ToggleButton>(page).get_active());
    EXPECT_EQ(readouts().front(), "-120");

    bus.store(address_of(0, "P0B.00"), 7);
    start(5000);
    EXPECT_FALSE(ChartImage(find<GraphWidget>(page)).any_color_at(985));
    EXPECT_TRUE(speed_shows("7"));
    press(page, "Running");
    EXPECT_EQ(find<Gtk::ToggleButton>(page).get_label(), "Start");
}

TEST_F(LiveMonitor, AFaultReadFillsTheTableAndNothingElse) {
    const CommaLocale locale;
    press(page, "Read Faults");
    ASSERT_TRUE(faults_arrive());
    const auto rows = table(page);
    ASSERT_EQ(rows.size(), 10U);
    EXPECT_THAT(rows[0],
                ElementsAre("0", "0x0200", "360000s", "1200 rpm", "4,50", "-3,25", "310,5"));
    EXPECT_THAT(rows[9],
                ElementsAre("9", "0x0299", "81000s", "-1500 rpm", "-4,50", "3,50", "321,3"));
    EXPECT_EQ(bus.commands().size(), 70U);
    EXPECT_EQ(readouts().front(), "---");
}

TEST_F(LiveMonitor, FaultFieldsThatWereNotReadShowErr) {
    bus.fail("0x22 3");
    press(page, "Read Faults");
    ASSERT_TRUE(faults_arrive());
    EXPECT_THAT(table(page).at(3), ElementsAre("3", "ERR", "ERR", "ERR", "ERR", "ERR", "ERR"));
    EXPECT_EQ(table(page).at(4).at(1), "0x0244");

    bus.fail("0x200B 0x23");
    press(page, "Read Faults");
    ASSERT_TRUE(faults_arrive());
    EXPECT_THAT(table(page).at(0),
                ElementsAre("0", "ERR", "360000s", "1200 rpm", "4.50", "-3.25", "310.5"));
}

TEST_F(LiveMonitor, ADeviceChangeDropsTheFaultsOfTheEarlierDrive) {
    press(page, "Read Faults");
    ASSERT_TRUE(faults_arrive());
    bus.record_commands();
    bus.hold("0x22 5");
    press(page, "Read Faults");
    start(50);
    ASSERT_TRUE(run_until([this] { return !bus.commands("0x22 5").empty(); }));
    EXPECT_TRUE(speed_shows("-120"));
    EXPECT_FALSE(button(page, "Read Faults").get_sensitive());

    change_device();
    bus.release();
    ASSERT_TRUE(faults_arrive());
    EXPECT_THAT(table(page), IsEmpty());
    EXPECT_EQ(bus.commands("download").back(),
              "ethercat download -p 0 --type uint16 0x200B 0x22 5");
}

TEST_F(LiveMonitor, NoSampleMixesTwoDrives) {
    bus.store(address_of(1, "P0B.00"), 55);
    start(5000);
    ASSERT_TRUE(speed_shows("-120"));
    press(page, "Stop");
    bus.hold("-p 0 --type uint16 0x200B 0x19");
    bus.record_commands();
    start(50);
    ASSERT_TRUE(wait_until([this] { return !bus.commands("0x200B 0x19").empty(); }));

    change_device();
    bus.release();
    ASSERT_TRUE(run_until([this] { return readouts().front() != "---"; }));
    EXPECT_EQ(readouts().front(), "55");
    EXPECT_THAT(bus.commands("-p 1").front(), EndsWith("0x200B 0x01"));
}

TEST_F(LiveMonitor, ALanguageChangeKeepsTheStateOfTheToggles) {
    start(5000);
    press(page, "CSV");
    set_environment("LANGUAGE", "zh");
    page.refresh();
    EXPECT_THAT(texts(page),
                IsSupersetOf({"运行中", "停止", "CSV: 开", "总线 V", "状态", "读取故障", "编号"}));
}

} // namespace

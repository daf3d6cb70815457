// The built program under a real pointer and keyboard, judged by what reaches the bus, the window
// manager and the settings file.

#include "desktop.hpp"
#include "process.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace testing;
using namespace std::chrono_literals;

const std::string english_title = "Varneth R6-E Servo Configurator";
const std::string chinese_title = "Varneth R6-E 伺服配置器";

/// A place on the screen, which the main window fills.
struct Spot {
    int x;
    int y;
};
constexpr Spot menu_button{868, 27};
constexpr Spot quit_button{905, 96};
constexpr Spot close_button{996, 27};
constexpr Spot monitor_tab{578, 74};
constexpr Spot refresh_button{37, 122};
constexpr Spot search_entry{400, 122};
constexpr Spot first_row{250, 192};
constexpr Spot start_button{40, 122};
constexpr Spot stop_button{112, 122};
constexpr Spot charts{500, 400};
constexpr Spot read_faults_button{512, 511}; // with the page scrolled to its end
constexpr Spot device_selector{520, 742};
constexpr Spot language_selector{965, 742};
constexpr Spot chinese_entry{950, 675};
constexpr Spot dialog_plus_ten{609, 317};
constexpr Spot dialog_save{466, 430};
constexpr Spot dialog_cancel{543, 430};

class Journey : public Test {
protected:
    void launch(const std::string& arguments) {
        const auto launched = std::chrono::steady_clock::now();
        program.emplace("env -u LANGUAGE '" DREVLIN_PROGRAM "' " + arguments +
                        " 2>\"$HOME/stderr\"");
        ASSERT_TRUE(gets_focus("Drevlin")) << "the splash is in front";
        ASSERT_TRUE(repeat_until([] { return !is_open("Drevlin"); },
                                 [] {
                                     run_command("wmctrl -F -c Drevlin");
                                     std::this_thread::sleep_for(200ms);
                                 }));
        EXPECT_GE(std::chrono::steady_clock::now() - launched, 6s) << "the splash closed early";
    }

    static bool is_open(const std::string& title) {
        return output_of("wmctrl -l 2>/dev/null").find(" " + title + "\n") != std::string::npos;
    }

    static bool gets_focus(const std::string& title) {
        return wait_until([&] {
            return output_of("xdotool getactivewindow getwindowname 2>/dev/null") == title + "\n";
        });
    }

    /// Like a person, waits for the screen to come to rest before acting on it.
    void settle() {
        int quiet_polls = 0;
        ASSERT_TRUE(wait_until([&] {
            quiet_polls = program->asleep() && desktop.asleep() ? quiet_polls + 1 : 0;
            return quiet_polls == 30;
        }));
    }

    void click(Spot spot, int presses = 1) {
        settle();
        click_at(spot.x, spot.y, presses);
    }

    void keys(const std::string& names) {
        settle();
        xdotool("key " + names);
    }

    void edit(const std::string& code) {
        ASSERT_TRUE(gets_focus(english_title));
        click(search_entry);
        keys("ctrl+a");
        xdotool("type " + code);
        click(first_row, 2);
        ASSERT_TRUE(gets_focus(code));
    }

    bool bus_sees(const std::string& text, std::size_t times = 1) {
        return wait_until([&] { return bus.commands(text).size() >= times; });
    }

    void expect_clean_exit() {
        EXPECT_EQ(program->wait(), 0);
        EXPECT_EQ(read_file(user.home / "stderr"), "");
    }

    Desktop desktop;
    Sandbox user;
    const sim::Bus& bus = user.bus;
    std::optional<BackgroundProcess> program;
};

TEST_F(Journey, FromTheSplashToARestartInTheSavedLanguage) {
    bus.store(address_of(0, "P08.00"), 300);
    ASSERT_NO_FATAL_FAILURE(launch("--lang en"));
    EXPECT_THAT(bus.commands(), ElementsAre("ethercat slaves"));

    // Refresh, then step from the value that was read.
    click(refresh_button);
    ASSERT_TRUE(bus_sees("upload -p 0", 198));
    ASSERT_NO_FATAL_FAILURE(edit("P08.00"));
    click(dialog_plus_ten);
    click(dialog_save);
    ASSERT_TRUE(gets_focus(english_title));
    EXPECT_EQ(bus.stored(address_of(0, "P08.00")), 310);

    // A negative value, by keyboard.
    ASSERT_NO_FATAL_FAILURE(edit("P05.46"));
    keys("Tab space");
    click(dialog_save);
    ASSERT_TRUE(gets_focus(english_title));
    EXPECT_EQ(bus.stored(address_of(0, "P05.46")), -1);

    // A refused write leaves the dialog open: it can be tried again, and cancelled.
    bus.fail("download");
    ASSERT_NO_FATAL_FAILURE(edit("P08.00"));
    click(dialog_plus_ten);
    click(dialog_save);
    ASSERT_TRUE(bus_sees("0x2008 0x01 320"));
    click(dialog_save);
    ASSERT_TRUE(bus_sees("0x2008 0x01 320", 2));
    click(dialog_cancel);
    ASSERT_TRUE(gets_focus(english_title));
    bus.stop_failing();

    // On the other drive the dialog starts from the default, not from the first drive's value.
    click(device_selector);
    keys("Down Return");
    ASSERT_NO_FATAL_FAILURE(edit("P08.00"));
    click(dialog_plus_ten);
    click(dialog_save);
    ASSERT_TRUE(gets_focus(english_title));
    EXPECT_EQ(bus.stored(address_of(1, "P08.00")), 260);
    EXPECT_EQ(bus.stored(address_of(0, "P08.00")), 310);

    // Monitor, stop, and read the faults with no sample in between.
    click(monitor_tab);
    click(start_button);
    ASSERT_TRUE(bus_sees("upload -p 1 --type int16 0x200B 0x06", 3));
    click_at(stop_button.x, stop_button.y);
    click(charts);
    xdotool("click --repeat 15 --delay 1 5");
    click(read_faults_button);
    ASSERT_TRUE(bus_sees("upload -p 1 --type uint16 0x200B 0x29", 10));
    const auto commands = bus.commands();
    EXPECT_EQ(commands[commands.size() - 70], "ethercat download -p 1 --type uint16 0x200B 0x22 0");

    click(language_selector);
    click(chinese_entry);
    ASSERT_TRUE(gets_focus(chinese_title));
    EXPECT_EQ(read_file(user.settings_file), "{\n  \"lang\": \"zh\"\n}\n");
    click(menu_button);
    click(quit_button);
    expect_clean_exit();
    EXPECT_EQ(bus.commands().size(), commands.size());

    ASSERT_NO_FATAL_FAILURE(launch(""));
    EXPECT_TRUE(gets_focus(chinese_title));
    click(close_button);
    expect_clean_exit();
}

TEST_F(Journey, ClosingDuringARefreshDoesNotFinishIt) {
    ASSERT_NO_FATAL_FAILURE(launch("--lang en"));
    user.replace_tool("ethercat", "echo >>\"$HOME/transfers\"; sleep 1; echo 0x1");
    click(refresh_button);
    ASSERT_TRUE(wait_until([this] { return !read_file(user.home / "transfers").empty(); }));
    click(close_button);
    expect_clean_exit();
    EXPECT_LT(read_file(user.home / "transfers").size(), 198U);
}

} // namespace

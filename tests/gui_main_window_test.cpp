#include "gui_main_window.hpp"
#include "gui_monitor_page.hpp"
#include "gui_param_page.hpp"
#include "i18n.hpp"
#include "process.hpp"
#include "widgets.hpp"

#include <gmock/gmock.h>
#include <gtkmm/aboutdialog.h>

namespace {

using namespace testing;

class Application : public Test, protected Sandbox {
protected:
    void TearDown() override {
        window.reset();
        EXPECT_THAT(Gtk::Window::list_toplevels(), IsEmpty());
    }

    void open() {
        window = std::make_unique<MainWindow>();
        window->present();
    }

    Gtk::ComboBoxText& devices() { return find<Gtk::ComboBoxText>(*window, 0); }
    Gtk::ComboBoxText& languages() { return find<Gtk::ComboBoxText>(*window, 1); }
    Gtk::Window& splash() { return *windows_titled("Drevlin").at(0); }

    void start_all_workers() {
        for (const char* key : {"monitor_start", "btn_read_faults"}) {
            press(*window, tr(key));
        }
        press(*window, "⟳");
    }

    static double font_points(Gtk::Label& shown) {
        const auto font = shown.get_pango_context()->get_font_description();
        return pango_units_to_double(font.get_size()) * (font.get_size_is_absolute() ? 0.75 : 1);
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(Application, TheSelectorNamesTheAddressedDriveOrNone) {
    bus.set_slave_count(12);
    open();
    EXPECT_EQ(devices().get_model()->children().size(), 12U);
    EXPECT_EQ(devices().get_active_text().raw(), " 0  0:0   OP  +  R6-20E");
    devices().set_active_id("11");

    bus.set_slave_count(2);
    press(*window, "Scan");
    EXPECT_EQ(devices().get_active_row_number(), -1);
    bus.set_slave_count(0);
    press(*window, "Scan");
    EXPECT_EQ(devices().get_active_text().raw(), "0: No device");
    bus.set_slave_count(12);
    press(*window, "Scan");
    EXPECT_EQ(devices().get_active_id().raw(), "11");

    press(*window, "Read Faults");
    ASSERT_TRUE(run_until([this] { return button(*window, "Read Faults").get_sensitive(); }));
    EXPECT_THAT(bus.commands("load"), AllOf(SizeIs(70), Each(HasSubstr("-p 11 "))));
    press(*window, "Scan");
    EXPECT_THAT(table(find<MonitorPage>(*window)), SizeIs(10)) << "a scan is no device change";
}

TEST_F(Application, AStrangeOrMissingToolDoesNoHarm) {
    replace_tool("ethercat", R"(printf 'Master0\n0  caf\351\000x\n')");
    open();
    EXPECT_EQ(devices().get_active_text().raw(), "0  caf\uFFFD\uFFFDx");
    remove_tools();
    press(*window, "Scan");
    EXPECT_EQ(devices().get_active_text().raw(), "0: No device");
}

TEST_F(Application, ALanguageChangeRelabelsEverythingAndIsSaved) {
    set_environment("LANGUAGE", "de");
    open();
    EXPECT_EQ(languages().get_active_row_number(), -1);
    EXPECT_FALSE(std::filesystem::exists(settings_file));

    languages().set_active_id("en");
    EXPECT_EQ(read_file(settings_file), "{\n  \"lang\": \"en\"\n}\n");
    EXPECT_EQ(window->get_title().raw(), "Varneth R6-E Servo Configurator");
    // The status cell's first text stays until a sample replaces it.
    EXPECT_THAT(texts(*window), Each(AnyOf("Статус", Not(ContainsRegex("а|е|о|и")))));
}

TEST_F(Application, TheSplashRotatesOnItsOwnAndThenLetsItselfBeClosed) {
    open();
    EXPECT_TRUE(splash().get_modal());
    splash().close();
    ASSERT_THAT(windows_titled("Drevlin"), SizeIs(1));
    for (const char* lang : {"en", "zh", "en", "ru", "zh"}) {
        ASSERT_TRUE(run_until([&] { return texts(splash())[2] == tr_in(lang, "about_comments"); }));
        EXPECT_EQ(current_lang(), "en");
    }
    splash().close();
    EXPECT_THAT(windows_titled("Drevlin"), IsEmpty());
}

TEST_F(Application, StyleSheetsReachOnlyTheirOwnWindows) {
    open();
    press(*window, "About");
    Gtk::Window& about = *windows_titled("About Drevlin").at(0);
    EXPECT_TRUE(run_until([&] {
        return font_points(label(about, tr("about_comments"))) == 12 &&
               std::round(font_points(label(splash(), "Drevlin"))) == 20;
    }));
    EXPECT_EQ(std::round(font_points(label(*window, "Device"))), 10);
}

TEST_F(Application, DeviceAndLanguageMayChangeWhileAllWorkersRun) {
    open();
    find<Gtk::Entry>(find<ParamPage>(*window)).set_text("P0B");
    for (const char* lang : {"zh", "ru", "en", "zh"}) {
        start_all_workers();
        ASSERT_TRUE(wait_until(
            [&, goal = bus.commands().size() + 6] { return bus.commands().size() >= goal; }));
        languages().set_active_id(lang);
        devices().set_active(1 - devices().get_active_row_number());
        ASSERT_TRUE(run_until([this] {
            return button(*window, "⟳").get_sensitive() &&
                   button(*window, tr("btn_read_faults")).get_sensitive();
        }));
        EXPECT_THAT(table(find<MonitorPage>(*window)), IsEmpty());
        EXPECT_THAT(table(find<ParamPage>(*window)), Each(Contains("—")));
        press(*window, tr("monitor_stop"));
    }
}

TEST_F(Application, DestructionCutsEveryWorkerShort) {
    open();
    // The monitor's transfers are the slow ones, so a refresh would get far while they are awaited.
    replace_tool("ethercat", R"(case "$*" in
        *0x200B*) echo >>"$HOME/monitor"; sleep 3 ;;
        *) echo >>"$HOME/refresh"; sleep 0.1 ;;
    esac)");
    const auto transfers = [this](const char* log) { return read_file(home / log).size(); };
    start_all_workers();
    activate_row(find<ParamPage>(*window), 2);
    ASSERT_TRUE(wait_until([&] { return transfers("monitor") >= 2 && transfers("refresh") >= 1; }));
    const std::size_t before = transfers("monitor") + transfers("refresh");
    window.reset();
    EXPECT_LT(transfers("monitor") + transfers("refresh") - before, 8U);
}

} // namespace

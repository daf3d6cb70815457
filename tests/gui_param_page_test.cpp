#include "desktop.hpp"
#include "gui_param_page.hpp"
#include "process.hpp"
#include "widgets.hpp"

#include <gmock/gmock.h>

namespace {

using namespace testing;

class ParamList : public Test, protected Sandbox {
protected:
    ParamList() {
        window.set_decorated(false);
        window.set_default_size(1024, 768);
        window.set_child(page);
        show(window);
    }

    void search(const char* text) { find<Gtk::Entry>(page).set_text(text); }
    void choose_group(unsigned position) { find<Gtk::DropDown>(page).set_selected(position); }

    Texts column(std::size_t number) {
        Texts cells;
        for (const Texts& row : table(page)) {
            cells.push_back(row.at(number));
        }
        return cells;
    }
    Texts codes() { return column(0); }
    Texts currents() { return column(1); }

    bool values_arrive() {
        return run_until([this] { return button(page, "⟳").get_sensitive(); });
    }

    /// Starts a refresh of group P06 that has read all but its last row.
    void hold_a_refresh() {
        choose_group(6);
        bus.record_commands();
        bus.hold("0x2006 0x10");
        press(page, "⟳");
        ASSERT_TRUE(wait_until([this] { return bus.commands().size() == 3; }));
    }

    SdoClient sdo = connected_client(0);
    Gtk::Window window;
    ParamPage page{window, sdo};
};

TEST_F(ParamList, ListsEveryParameterWithoutReadingTheDrive) {
    EXPECT_THAT(currents(), AllOf(SizeIs(199), Each("—")));
    EXPECT_THAT(bus.commands(), IsEmpty());
    EXPECT_NEAR(label(page, "P01.02").get_opacity(), 0.4, 0.01);
    EXPECT_EQ(label(page, "P02.00").get_opacity(), 1.0);

    const CommaLocale locale;
    search("p08.00");
    EXPECT_THAT(table(page),
                ElementsAre(Texts{"P08.00", "—", "25.0", "0.1 – 2000.0", "Hz", "Speed loop gain"}));
}

TEST_F(ParamList, GroupAndSearchNarrowTheListAndSurviveALanguageChange) {
    choose_group(11);
    EXPECT_THAT(codes(), AllOf(SizeIs(35), Each(StartsWith("P0B"))));
    search("0.1RPM");
    EXPECT_THAT(codes(), ElementsAre("P0B.55"));

    set_environment("LANGUAGE", "ru");
    page.refresh();
    EXPECT_THAT(codes(), ElementsAre("P0B.55"));
    EXPECT_THAT(texts(page), IsSupersetOf({"P0B Монитор", "Текущее"}));
    search("ТЕМПЕРАТУРА");
    EXPECT_THAT(codes(), ElementsAre("P0B.27"));
    search("temperature");
    EXPECT_THAT(codes(), IsEmpty());
    search("");
    EXPECT_THAT(codes(), SizeIs(35));
}

TEST_F(ParamList, RefreshReadsTheListedRowsAndMarksWhatDiffers) {
    bus.store(address_of(0, "P0B.00"), 0);
    bus.store(address_of(0, "P0B.02"), -10);
    bus.store(address_of(0, "P0B.85"), 4294967295);
    bus.fail("0x200B 0x02");
    choose_group(11);
    press(page, "⟳");
    ASSERT_TRUE(values_arrive());
    EXPECT_EQ(bus.commands().size(), 35U);

    choose_group(1);
    EXPECT_THAT(currents(), Each("—"));
    press(page, "⟳");
    ASSERT_TRUE(values_arrive());
    EXPECT_THAT(currents(), ElementsAre("0", "—"));

    choose_group(11);
    const Texts values = currents();
    EXPECT_THAT(Texts(values.begin(), values.begin() + 3), ElementsAre("0", "ERR", "-1.0 *"));
    EXPECT_EQ(values.back(), "4294967295 *");
}

TEST_F(ParamList, ANumberTooWideForItsColumnIsNotSilentlyCutOff) {
    bus.store(address_of(0, "P05.46"), -1234567890);
    search("P05.46");
    press(page, "⟳");
    ASSERT_TRUE(values_arrive());
    const auto columns = find<Gtk::ColumnView>(page).get_columns();
    for (const unsigned number : {1U, 3U}) {
        const auto narrowed =
            std::dynamic_pointer_cast<Gtk::ColumnViewColumn>(columns->get_object(number));
        narrowed->set_expand(false);
        narrowed->set_fixed_width(80);
    }
    for (const char* text : {"-1234567890 *", "-2147483648 – 2147483647"}) {
        EXPECT_TRUE(run_until([&] { return label(page, text).get_layout()->is_ellipsized(); }))
            << text;
    }
    EXPECT_EQ(label(page, "-1234567890 *").get_tooltip_text().raw(), "enc");
}

TEST_F(ParamList, AValueSavedDuringARefreshStays) {
    hold_a_refresh();
    activate_row(page, 0);
    Gtk::Window& dialog = *windows_titled("P06.04").at(0);
    press(dialog, "▶");
    press(dialog, "Save");
    EXPECT_THAT(currents(), ElementsAre("101", "—", "—"));
    bus.release();
    ASSERT_TRUE(values_arrive());
    EXPECT_THAT(currents(), ElementsAre("101 *", "1", "10"));

    bus.store(address_of(0, "P06.04"), 7);
    press(page, "⟳");
    ASSERT_TRUE(values_arrive());
    EXPECT_EQ(currents().front(), "7 *");
}

TEST_F(ParamList, ADeviceChangeForgetsEveryValueOfTheEarlierDrive) {
    hold_a_refresh();
    bus.release();
    ASSERT_TRUE(values_arrive());
    hold_a_refresh();
    sdo = connected_client(1);
    page.on_device_changed();
    EXPECT_THAT(currents(), Each("—"));
    bus.release();
    ASSERT_TRUE(values_arrive());
    search("P06");
    EXPECT_THAT(currents(), ElementsAre("—", "—", "—"));
    EXPECT_THAT(bus.commands("-p 1"), IsEmpty());
}

TEST_F(ParamList, OnlyADoubleClickOnANumericRowOpensADialog) {
    const auto click = [&](Gtk::Widget& target, int below, int presses) {
        ASSERT_TRUE(run_until([&] { return target.get_width() > 0; }));
        double x = 0;
        double y = 0;
        target.translate_coordinates(window, 5, 5 + below, x, y);
        click_at(static_cast<int>(x), static_cast<int>(y), presses);
        window.get_display()->sync();
        ASSERT_TRUE(run_until([] { return !g_main_context_pending(nullptr); }));
    };

    search("P06");
    click(label(page, "Parameter"), 0, 2);
    click(label(page, "P06.15"), 200, 2);
    search("P01");
    click(label(page, "P01.50"), 0, 2);
    EXPECT_THAT(Gtk::Window::list_toplevels(), SizeIs(1));

    search("P06");
    ASSERT_TRUE(repeat_until([] { return !windows_titled("P06.15").empty(); },
                             [&] { click(label(page, "P06.15"), 0, 3); }));
    ASSERT_THAT(windows_titled("P06.15"), SizeIs(1));
    EXPECT_TRUE(run_until([] { return windows_titled("P06.15").front()->is_active(); }));
    EXPECT_THAT(Gtk::Window::list_toplevels(), SizeIs(2));
}

} // namespace

#include "gui_param_edit_dialog.hpp"
#include "widgets.hpp"

#include <gmock/gmock.h>

namespace {

using namespace testing;

class EditDialog : public Test, protected Sandbox {
protected:
    Gtk::Window& open(const char* code, const char* current_text) {
        auto* dialog = Gtk::make_managed<ParamEditDialog>(
            parent, *param_db()->find(code), current_text, sdo,
            [this, alive = lifetime](const Glib::ustring& text) { saved.push_back(text.raw()); });
        show(*dialog);
        return *dialog;
    }

    static std::string value(Gtk::Window& dialog) { return texts(dialog).at(3); }

    /// Each dialog holds a share of `lifetime` until it is deleted.
    bool all_deleted() {
        return run_until([this] { return lifetime.use_count() == 1; });
    }

    CommaLocale locale;
    SdoClient sdo = connected_client(1);
    Texts saved;
    std::shared_ptr<int> lifetime = std::make_shared<int>();
    Gtk::Window parent;
};

TEST_F(EditDialog, StepsOnTheGridAndWithinTheRange) {
    struct Case {
        const char* code;
        const char* current_text;
        Texts steps;
        const char* expected;
    };
    const Case cases[] = {
        {"P08.00", "12.5 *", {}, "12.5"},
        {"P08.00", "ERR", {"▶", "▶▶"}, "26.1"},
        {"P08.00", "2000.0", {"▶"}, "2000.0"},
        {"P08.01", "0.20", {"◀◀"}, "0.15"},
        {"P05.04", "—", {}, "1.0"},
        {"P05.17", "2500", {"▶"}, "0"},
        {"P05.46", "-1", {"▶"}, "0"},
        {"P0B.26", "310.5 *", {}, "310.5"},
        {"P0B.26", "ERR", {}, "ERR"},
    };
    for (const auto& [code, current_text, steps, expected] : cases) {
        Gtk::Window& dialog = open(code, current_text);
        for (const std::string& step : steps) {
            press(dialog, step);
        }
        EXPECT_EQ(value(dialog), expected) << code << " from " << current_text;
        press(dialog, "Cancel");
        ASSERT_TRUE(all_deleted());
    }
    EXPECT_THAT(bus.commands(), IsEmpty());
    EXPECT_THAT(saved, IsEmpty());
}

TEST_F(EditDialog, SaveWritesTheShownValue) {
    Gtk::Window& dialog = open("P09.31", "0.30");
    EXPECT_THAT(texts(dialog), IsSupersetOf({"P09.31", "ms", "Range 0.00 – 25.00  ms",
                                             "Torque disturbance observer filter time constant"}));
    press(dialog, "◀");
    press(dialog, "Save");
    EXPECT_THAT(bus.commands(), ElementsAre("ethercat download -p 1 --type uint16 0x2009 0x20 29"));
    EXPECT_THAT(saved, ElementsAre("0.29"));
    EXPECT_TRUE(all_deleted());
}

TEST_F(EditDialog, FailedWriteStaysOpenForAnotherTry) {
    Gtk::Window& dialog = open("P05.46", "-5");
    EXPECT_THAT(texts(dialog), Not(Contains("ERR")));
    bus.fail("download");
    press(dialog, "Save");
    ASSERT_THAT(windows_titled("P05.46"), SizeIs(1));
    EXPECT_THAT(texts(dialog), Contains("ERR"));
    EXPECT_THAT(saved, IsEmpty());

    bus.stop_failing();
    press(dialog, "Save");
    EXPECT_EQ(bus.stored(address_of(1, "P05.46")), -5);
    EXPECT_THAT(saved, ElementsAre("-5"));
}

TEST_F(EditDialog, AReadOnlyParameterCanOnlyBeCancelled) {
    Gtk::Window& dialog = open("P0B.33", "3");
    for (const char* name : {"◀◀", "◀", "▶", "▶▶", "Read Only"}) {
        EXPECT_FALSE(button(dialog, name).get_sensitive()) << name;
    }
    press(dialog, "Cancel");
    EXPECT_TRUE(all_deleted());
}

} // namespace

#pragma once

#include "drive_access.hpp"

#include <giomm/liststore.h>
#include <glibmm/dispatcher.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/columnview.h>
#include <gtkmm/dropdown.h>
#include <gtkmm/entry.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/singleselection.h>
#include <gtkmm/stringlist.h>
#include <gtkmm/window.h>

#include <map>
#include <mutex>
#include <set>
#include <thread>

/// One row of the parameter list.
class ParamRow : public Glib::Object {
public:
    using Text = const Glib::ustring&;
    static Glib::RefPtr<ParamRow> create(Text id, Text current, Text default_text, Text range,
                                         Text unit, Text description);

    Glib::ustring id, current, default_text, range, unit, description;

private:
    ParamRow() = default;
};

/// Lists, reads and edits the parameters of the drive that `sdo` addresses.
///
/// A refresh runs on a worker, which leaves its results under `mutex` and emits `dispatcher`; all
/// else happens on the GUI thread.
class ParamPage : public Gtk::Box {
public:
    ParamPage(Gtk::Window& window, SdoClient& client);
    ~ParamPage() override;

    /// Sets every text again in the current language. Reads nothing from the drive.
    void refresh();
    /// Call after the client was replaced: forgets every value of the earlier drive.
    void on_device_changed();
    /// Ends a running refresh after the transfer under way and drops its results. Does not wait.
    void cancel_refresh() { refreshed_drive.revoke(); }

private:
    using ValueTexts = std::map<std::string, std::string>; ///< by parameter code

    void build_ui();
    void build_toolbar();
    void build_list();
    void set_group_names();

    void populate_sample_data();
    Glib::RefPtr<ParamRow> make_row(const ParamDef& def) const;
    void on_filter_changed();

    void on_refresh_current();
    void on_values_read();
    void on_row_activated(unsigned int position);
    void on_value_saved(const Glib::ustring& text, const std::string& code);

    Gtk::Box toolbar{Gtk::Orientation::HORIZONTAL, 8};
    Gtk::Entry search_entry;
    Gtk::Button refresh_button{"⟳"};
    Gtk::DropDown group_dropdown;
    sigc::connection group_changed_conn;
    Gtk::ScrolledWindow scrolled;
    Gtk::ColumnView column_view;
    Glib::RefPtr<Gio::ListStore<ParamRow>> store = Gio::ListStore<ParamRow>::create();
    Glib::RefPtr<Gtk::SingleSelection> selection = Gtk::SingleSelection::create(store);
    Glib::RefPtr<Gtk::StringList> group_list = Gtk::StringList::create({});
    std::vector<Glib::RefPtr<Gtk::ColumnViewColumn>> columns;

    Gtk::Window& parent;
    SdoClient& sdo;
    ValueTexts current_values;

    Glib::Dispatcher dispatcher;
    std::atomic<bool> busy = false; ///< from the start of a refresh until its results are shown
    std::thread refresh_worker;
    DriveAccess refreshed_drive{sdo};
    std::set<std::string> saved_since_refresh_began;

    std::mutex mutex; ///< guards pending_values
    ValueTexts pending_values;
};

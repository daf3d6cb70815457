#pragma once

#include "gui_graph.hpp"
#include "live_entries.hpp"

#include <giomm/liststore.h>
#include <glibmm/dispatcher.h>
#include <gtkmm/box.h>
#include <gtkmm/columnview.h>
#include <gtkmm/grid.h>
#include <gtkmm/label.h>
#include <gtkmm/singleselection.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/togglebutton.h>

#include <array>
#include <condition_variable>
#include <thread>

/// One row of the fault table.
class FaultRow : public Glib::Object {
public:
    using Text = const Glib::ustring&;
    static Glib::RefPtr<FaultRow> create(Text slot, Text code, Text time, Text speed, Text u_a,
                                         Text v_a, Text bus_v);

    Glib::ustring slot, code, time, speed, u_a, v_a, bus_v;

private:
    FaultRow() = default;
};

/// Live read-outs, strip charts and the fault history of the drive that `sdo` addresses.
///
/// Two workers talk to the drive, the sampler and the fault reader. They leave their results under
/// `mutex` and emit `dispatcher`; all else happens on the GUI thread.
class MonitorPage : public Gtk::Box {
public:
    /// One sample. A value whose read failed is missing.
    struct MonitorData {
        std::optional<double> speed, torque, position, pos_error, current, bus_voltage, temperature;
        std::string di_hex, do_hex;
    };

    /// One entry of the history, in the drive's raw units. A field that was not read is missing.
    struct FaultRecord {
        std::uint16_t slot = 0;
        std::optional<std::int64_t> code, time_s, speed, u_current, v_current, bus_voltage;
    };

    explicit MonitorPage(SdoClient& client);
    ~MonitorPage() override;

    /// Sets every text again in the current language.
    void refresh();
    /// Call after the client was replaced: forgets the earlier drive and samples the new one.
    void on_device_changed();

private:
    using FaultHistory = std::array<FaultRecord, live::fault_slots>;
    static constexpr std::size_t cell_count = 8;
    static constexpr std::size_t status_index = cell_count - 1;
    static constexpr std::array<const char*, cell_count> caption_keys = {
        "monitor_speed",   "monitor_torque", "monitor_position", "monitor_error",
        "monitor_current", "monitor_busv",   "monitor_temp",     "monitor_status"};

    void build_ui();
    void build_controls();
    void build_readouts();
    void build_charts();
    void build_fault_section();
    void update_toggle_labels();
    void clear_readouts();

    void start_monitoring();
    void stop_monitoring();
    void end_sampler();
    void sample_every(std::chrono::milliseconds interval);
    void read_all();
    void read_faults();

    void on_data_updated();
    void show_sample(const MonitorData& sample);
    void show_faults(const FaultHistory& history);

    Gtk::Box controls{Gtk::Orientation::HORIZONTAL, 6};
    Gtk::ToggleButton start_button;
    Gtk::Button stop_button;
    Gtk::ToggleButton csv_button;
    Gtk::Label interval_label;
    Gtk::SpinButton interval_spin;

    Gtk::Grid value_grid;
    std::array<Gtk::Label, cell_count> value_labels;
    std::array<Gtk::Label, cell_count> caption_labels;

    Gtk::Box graphs_box{Gtk::Orientation::VERTICAL};
    GraphWidget speed_graph;
    GraphWidget torque_graph;
    Gtk::Label graph_caption;
    Gtk::Label stats_label;

    Gtk::Box fault_box{Gtk::Orientation::VERTICAL, 4};
    Gtk::Label fault_header;
    Gtk::Button read_faults_button;
    Gtk::ColumnView fault_view;
    Glib::RefPtr<Gio::ListStore<FaultRow>> fault_store = Gio::ListStore<FaultRow>::create();
    Glib::RefPtr<Gtk::SingleSelection> fault_selection = Gtk::SingleSelection::create(fault_store);
    std::vector<Glib::RefPtr<Gtk::ColumnViewColumn>> fault_columns;

    SdoClient& sdo;
    Glib::Dispatcher dispatcher;
    std::atomic<bool> running = false;
    std::condition_variable stopped;
    std::thread sampler;
    std::thread fault_reader;
    DriveAccess fault_drive{sdo};

    std::mutex mutex; ///< guards the three members below
    DriveAccess sampled_drive{sdo};
    std::vector<MonitorData> data;      ///< samples not yet shown, oldest first
    std::optional<FaultHistory> faults; ///< a finished read not yet shown
};

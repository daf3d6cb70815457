/*
 * Shows live values of the drive as read-outs and charts, and its fault history as a table. The
 * sampler thread goes from sample_every() to read_all(), which queues samples in `data`; the fault
 * reader leaves a whole history in `faults`. Both then emit `dispatcher`, which runs
 * on_data_updated() on the GUI thread to empty the two stores and update the widgets. Each worker
 * uses a copy of a DriveAccess, and revoking that access marks results still under way as
 * outdated. Both threads must be joined before the page goes.
 */
#include "gui_monitor_page.hpp"

#include "gui_text_column.hpp"
#include "i18n.hpp"
#include "marks.hpp"
#include "number_text.hpp"

#include <gtkmm/scrolledwindow.h>

#include <cstdio>
#include <utility>

namespace {

constexpr int shortest_interval_ms = 50;
constexpr int longest_interval_ms = 5000;
constexpr int default_interval_ms = 200;

// Ties a column to its title key and to the FaultRow member it shows, so that one loop can build
// the whole table.
struct FaultColumn {
    const char* title_key;
    Glib::ustring FaultRow::*text;
    bool expands = false;
};

// The order here is the order on screen. refresh() pairs these entries with `fault_columns` by
// index.
constexpr std::array<FaultColumn, 7> fault_column_table = {{
    {"fault_slot", &FaultRow::slot},
    {"fault_code", &FaultRow::code},
    {"fault_time", &FaultRow::time, true},
    {"fault_speed", &FaultRow::speed},
    {"fault_u_a", &FaultRow::u_a},
    {"fault_v_a", &FaultRow::v_a},
    {"fault_bus_v", &FaultRow::bus_v},
}};

// The unit is added to a value that was read; a failed read shows the bare mark.
std::string readout_text(std::optional<double> value, int places, const char* unit = "") {
    return value ? format_fixed(*value, places) + unit : mark::failed;
}

// Keeps the low 16 bits, so a raw -1 is shown as the word 65535 in hexadecimal.
std::string word_text(std::optional<std::int64_t> raw) {
    return raw ? format_hex_word(static_cast<std::uint16_t>(*raw)) : mark::failed;
}

// The unit brings its own space if it wants one: 12 with "s" gives "12s", with " rpm" it gives "12
// rpm".
std::string count_text(std::optional<std::int64_t> raw, const char* unit) {
    return raw ? std::to_string(*raw) + unit : mark::failed;
}

/// Unlike every other number in the program, these take the decimal separator of the locale.
std::string local_text(std::optional<std::int64_t> raw, double factor, int places) {
    if (!raw) {
        return mark::failed;
    }
    std::array<char, 32> text{};
    // Scales first, then rounds: a raw 483 with a factor of 0.1 and one place gives 48.3, or 48,3
    // where the locale uses a comma.
    std::snprintf(text.data(), text.size(), "%.*f", places, static_cast<double>(*raw) * factor);
    return text.data();
}

// The entries are read one after another, so the values are close in time but not from one
// instant. A failed read leaves its own value missing and does not stop the rest. The input and
// output words are turned into text here, as no chart needs their numbers.
MonitorPage::MonitorData read_sample(const DriveAccess& drive) {
    return {
        .speed = drive.read_scaled(live::speed, live::unscaled),
        .torque = drive.read_scaled(live::torque, live::percent_per_count),
        .position = drive.read_scaled(live::position, live::unscaled),
        .pos_error = drive.read_scaled(live::position_error, live::unscaled),
        .current = drive.read_scaled(live::current, live::amperes_per_count),
        .bus_voltage = drive.read_scaled(live::bus_voltage, live::volts_per_count),
        .temperature = drive.read_scaled(live::temperature, live::unscaled),
        .di_hex = word_text(drive.read(live::inputs)),
        .do_hex = word_text(drive.read(live::outputs)),
    };
}

// The drive shows one record at a time, so the slot is selected before its fields are read. If
// that fails, the record holds just its slot number and the table shows marks for the rest.
MonitorPage::FaultRecord read_fault(const DriveAccess& drive, std::uint16_t slot) {
    MonitorPage::FaultRecord record;
    record.slot = slot;
    // Unless the selection went through, the drive still shows another slot's record.
    if (drive.write(live::fault_select, slot)) {
        record.code = drive.read(live::fault_code);
        record.time_s = drive.read(live::fault_time);
        record.speed = drive.read(live::fault_speed);
        record.u_current = drive.read(live::fault_u_current);
        record.v_current = drive.read(live::fault_v_current);
        record.bus_voltage = drive.read(live::fault_bus_voltage);
    }
    return record;
}

// Adds one step to the chart either way, so a failed read does not shift later samples in time or
// set the two charts apart.
void plot(GraphWidget& graph, std::optional<double> value) {
    if (value) {
        graph.append_data(0, *value);
    } else {
        graph.append_gap(0);
    }
}

} // namespace

Glib::RefPtr<FaultRow> FaultRow::create(Text slot, Text code, Text time, Text speed, Text u_a,
                                        Text v_a, Text bus_v) {
    // The new object already carries one reference, which the RefPtr takes over without adding
    // another.
    auto row = Glib::make_refptr_for_instance(new FaultRow);
    row->slot = slot;
    row->code = code;
    row->time = time;
    row->speed = speed;
    row->u_a = u_a;
    row->v_a = v_a;
    row->bus_v = bus_v;
    return row;
}

MonitorPage::MonitorPage(SdoClient& client) : Gtk::Box(Gtk::Orientation::VERTICAL, 6), sdo(client) {
    set_margin(8);
    build_ui();
    dispatcher.connect(sigc::mem_fun(*this, &MonitorPage::on_data_updated));
}

// Both threads use members of this page, and destroying a std::thread that is still joinable ends
// the program. The accesses are revoked before the joins.
MonitorPage::~MonitorPage() {
    fault_drive.revoke();
    end_sampler();
    if (fault_reader.joinable()) {
        fault_reader.join();
    }
}

void MonitorPage::build_ui() {
    build_controls();
    build_readouts();
    build_charts();
    build_fault_section();
    // Comes after the sections are built, because it also sets the titles of the fault columns
    // that build_fault_section() creates.
    refresh();
    // After the labels: a button's first label adds a class of GTK's own, which widens it.
    start_button.set_css_classes({"btn-success"});
    stop_button.set_css_classes({"btn-danger"});
}

void MonitorPage::build_controls() {
    start_button.signal_toggled().connect(
        [this] { start_button.get_active() ? start_monitoring() : stop_monitoring(); });
    stop_button.signal_clicked().connect(sigc::mem_fun(*this, &MonitorPage::stop_monitoring));
    csv_button.signal_toggled().connect(sigc::mem_fun(*this, &MonitorPage::update_toggle_labels));
    interval_spin.set_range(shortest_interval_ms, longest_interval_ms);
    interval_spin.set_increments(50, 200);
    interval_spin.set_value(default_interval_ms);

    controls.set_margin_bottom(6);
    controls.append(start_button);
    controls.append(stop_button);
    controls.append(csv_button);
    controls.append(interval_label);
    controls.append(interval_spin);
    append(controls);
}

void MonitorPage::build_readouts() {
    constexpr std::size_t cells_per_row = 4;
    value_grid.set_row_spacing(4);
    value_grid.set_column_spacing(4);
    for (std::size_t i = 0; i < cell_count; ++i) {
        value_labels[i].set_css_classes({i == status_index ? "dro-status" : "dro-value"});
        caption_labels[i].set_css_classes({"dro-label"});

        auto* cell = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 2);
        cell->set_margin(4);
        cell->set_css_classes({"dro-frame"});
        cell->append(value_labels[i]);
        cell->append(caption_labels[i]);
        // Fills the grid row by row, four cells to a row: cell 6 goes to column 2 of row 1,
        // counting from zero.
        value_grid.attach(*cell, static_cast<int>(i % cells_per_row),
                          static_cast<int>(i / cells_per_row));
    }
    clear_readouts();
    append(value_grid);
}

void MonitorPage::build_charts() {
    // Each chart has one series, at index 0, which plot() and refresh() rely on. Its name stays
    // empty until refresh() sets it.
    speed_graph.add_series("", Gdk::RGBA("#4fc3f7"), 0, 60);
    torque_graph.add_series("", Gdk::RGBA("#ff7043"), 0, 300);
    graphs_box.set_margin_top(8);
    graphs_box.set_vexpand(true);
    graphs_box.append(speed_graph);
    graphs_box.append(torque_graph);
    graphs_box.append(graph_caption);
    append(graphs_box);

    stats_label.set_margin_top(4);
    stats_label.set_css_classes({"stats-label"});
    append(stats_label);
}

void MonitorPage::build_fault_section() {
    fault_header.set_css_classes({"section-header"});
    read_faults_button.signal_clicked().connect(sigc::mem_fun(*this, &MonitorPage::read_faults));

    fault_view.set_model(fault_selection);
    for (const FaultColumn& entry : fault_column_table) {
        // The member pointer is captured by value, so each factory keeps its own column's field
        // after the loop has moved on.
        const auto factory = make_label_factory<FaultRow>(
            [](Gtk::Label& label) { label.set_halign(Gtk::Align::START); },
            [text = entry.text](Gtk::Label& label, const auto& row) {
                label.set_text((*row).*text);
            });
        const auto column = Gtk::ColumnViewColumn::create("", factory);
        column->set_resizable(true);
        column->set_expand(entry.expands);
        fault_view.append_column(column);
        // Kept in table order, with an empty title, for refresh() to fill in.
        fault_columns.push_back(column);
    }
    auto* scrolled = Gtk::make_managed<Gtk::ScrolledWindow>();
    scrolled->set_child(fault_view);
    // A width of -1 sets no minimum; the height keeps room for rows in a page that scrolls as a
    // whole.
    scrolled->set_size_request(-1, 180);

    fault_box.set_margin_top(12);
    fault_box.append(fault_header);
    fault_box.append(read_faults_button);
    fault_box.append(*scrolled);
    append(fault_box);
}

void MonitorPage::refresh() {
    update_toggle_labels();
    stop_button.set_label(tr("monitor_stop"));
    interval_label.set_text(tr("monitor_interval"));
    for (std::size_t i = 0; i < cell_count; ++i) {
        caption_labels[i].set_text(tr(caption_keys[i]));
    }
    speed_graph.set_series_name(0, tr("tuning_speed"));
    torque_graph.set_series_name(0, tr("monitor_torque"));
    graph_caption.set_text(tr("tuning_speed_vs_time"));
    stats_label.set_text(tr("tuning_stats"));
    fault_header.set_text(tr("fault_history"));
    read_faults_button.set_label(tr("btn_read_faults"));
    for (std::size_t i = 0; i < fault_columns.size(); ++i) {
        fault_columns[i]->set_title(tr(fault_column_table[i].title_key));
    }
}

void MonitorPage::update_toggle_labels() {
    // Reads `running`, so callers must change that flag before they call this.
    start_button.set_label(tr(running ? "tuning_running" : "monitor_start"));
    csv_button.set_label(tr(csv_button.get_active() ? "monitor_csv_on" : "monitor_csv"));
}

void MonitorPage::clear_readouts() {
    for (std::size_t i = 0; i < cell_count; ++i) {
        value_labels[i].set_text(i == status_index ? tr("monitor_status") : "---");
    }
}

// Called once `sdo` holds the new client. A running sampler is not restarted; it picks up the new
// access on its next pass. A fault read under way is left to finish, and on_data_updated() then
// drops its result.
void MonitorPage::on_device_changed() {
    fault_drive.revoke();
    {
        const std::lock_guard lock(mutex);
        // Assigning a new access would not mark the copy that the sampler holds, so the old one is
        // revoked first. As read_all() tests for that under the same lock, an old sample is either
        // already in `data` and cleared here, or never added.
        sampled_drive.revoke();
        sampled_drive = DriveAccess(sdo);
        data.clear();
    }
    clear_readouts();
    speed_graph.clear();
    torque_graph.clear();
    fault_store->remove_all();
}

void MonitorPage::start_monitoring() {
    if (running) {
        return;
    }
    // Set before the thread starts, since sample_every() ends as soon as it finds the flag false.
    running = true;
    update_toggle_labels();
    start_button.set_css_classes({"btn-running"});

    const std::chrono::milliseconds interval(
        std::max(static_cast<int>(interval_spin.get_value()), shortest_interval_ms));
    // Both charts start empty with the new interval, so old and new samples never share a time
    // axis.
    for (GraphWidget* graph : {&speed_graph, &torque_graph}) {
        graph->clear();
        graph->set_sample_interval(interval);
    }

    // The new thread's first act is to take this lock in read_all(), so it waits until the access
    // and the empty queue are in place. The assignment to `sampler` needs a thread that is not
    // joinable, which holds because end_sampler() joins after clearing `running`.
    const std::lock_guard lock(mutex);
    sampled_drive = DriveAccess(sdo);
    data.clear();
    sampler = std::thread(&MonitorPage::sample_every, this, interval);
}

void MonitorPage::stop_monitoring() {
    end_sampler();
    // If the button was still down, this emits its toggled signal and enters stop_monitoring() a
    // second time. The inner call finds no thread to join and the button already up, so it goes no
    // deeper.
    start_button.set_active(false);
    update_toggle_labels();
    start_button.set_css_classes({"btn-success"});
}

void MonitorPage::end_sampler() {
    {
        const std::lock_guard lock(mutex);
        // Changed under the lock so that the sampler cannot test the flag, miss the notification
        // and then sleep through a whole interval.
        running = false;
        sampled_drive.revoke();
    }
    stopped.notify_one();
    // The lock must be free by now, because the sampler takes it to finish its pass. The test lets
    // this run when no sampler was ever started, or twice in a row.
    if (sampler.joinable()) {
        sampler.join();
    }
}

void MonitorPage::sample_every(std::chrono::milliseconds interval) {
    // A fixed rate: periods lost to a slow sample are made up, not skipped.
    auto deadline = std::chrono::steady_clock::now();
    while (running) {
        read_all();
        dispatcher.emit();
        // Counts from the last deadline, not from now. At 200 ms, if the sample due at 200 ends at
        // 700, the deadlines 400 and 600 have passed, so two quick samples follow at once and the
        // next waits for 800.
        deadline += interval;
        std::unique_lock lock(mutex);
        // Returns at once if the deadline has passed. The condition ends the wait early on a stop
        // and sends a spurious wake-up back to sleep.
        stopped.wait_until(lock, deadline, [this] { return !running; });
    }
}

// Holds the lock just to copy the access and to store the result, not during the reads, so the GUI
// thread does not wait for the drive.
void MonitorPage::read_all() {
    std::unique_lock lock(mutex);
    const DriveAccess drive = sampled_drive;
    lock.unlock();
    MonitorData sample = read_sample(drive);
    lock.lock();
    // Revoked meanwhile means that sampling was stopped or the drive was changed, so the sample is
    // dropped. The caller still emits, and on_data_updated() copes with an empty queue.
    if (!drive.revoked()) {
        data.push_back(std::move(sample));
    }
}

void MonitorPage::read_faults() {
    // The thread stays joinable until on_data_updated() has joined it, so this also covers a read
    // that is finished but not yet shown.
    if (fault_reader.joinable()) {
        return;
    }
    read_faults_button.set_sensitive(false);
    // A fresh access each time, as the last one may have been revoked by a change of device.
    fault_drive = DriveAccess(sdo);
    fault_reader = std::thread([this, drive = fault_drive] {
        FaultHistory history;
        for (std::uint16_t slot = 0; slot < live::fault_slots; ++slot) {
            history[slot] = read_fault(drive, slot);
        }
        {
            // The history is published in one piece, so the GUI thread never sees it half read.
            const std::lock_guard lock(mutex);
            faults = history;
        }
        dispatcher.emit();
    });
}

void MonitorPage::on_data_updated() {
    std::unique_lock lock(mutex);
    // Takes everything out under the lock and updates the widgets after it, so the workers are not
    // held up. Emissions and results need not match one to one: a call may find several samples, a
    // history, both or nothing.
    const auto samples = std::exchange(data, {});
    const auto history = std::exchange(faults, std::nullopt);
    lock.unlock();

    for (const MonitorData& sample : samples) {
        show_sample(sample);
    }
    if (history) {
        // The reader has stored its history and has at most its emission left, so this wait is
        // short. Joining also allows the next read.
        fault_reader.join();
        if (!fault_drive.revoked()) {
            show_faults(*history);
        }
        // Enabled again even when the history was dropped for belonging to an earlier drive.
        read_faults_button.set_sensitive(true);
    }
}

void MonitorPage::show_sample(const MonitorData& sample) {
    // The order must match `caption_keys`, with the inputs and outputs last in the status cell.
    const std::array<std::string, cell_count> texts = {
        readout_text(sample.speed, 0),
        readout_text(sample.torque, 1, " %"),
        readout_text(sample.position, 0),
        readout_text(sample.pos_error, 0),
        readout_text(sample.current, 2, " A"),
        readout_text(sample.bus_voltage, 1, " V"),
        readout_text(sample.temperature, 0, " °C"),
        "DI:" + sample.di_hex + " DO:" + sample.do_hex,
    };
    for (std::size_t i = 0; i < cell_count; ++i) {
        value_labels[i].set_text(texts[i]);
    }
    // When several samples arrive together the labels end up with the newest, but the charts gain
    // a point or a gap for each.
    plot(speed_graph, sample.speed);
    plot(torque_graph, sample.torque);
}

void MonitorPage::show_faults(const FaultHistory& history) {
    // The new history replaces the old one whole, in slot order. Records hold raw counts, and
    // currents and voltage are scaled here as the rows are made.
    fault_store->remove_all();
    for (const FaultRecord& record : history) {
        fault_store->append(
            FaultRow::create(std::to_string(record.slot), word_text(record.code),
                             count_text(record.time_s, "s"), count_text(record.speed, " rpm"),
                             local_text(record.u_current, live::amperes_per_count, 2),
                             local_text(record.v_current, live::amperes_per_count, 2),
                             local_text(record.bus_voltage, live::volts_per_count, 1)));
    }
}

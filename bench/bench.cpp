// Times the real widgets on the simulated bus, each against a floor measured in the same run: for
// transfers, a bare popen loop over the very command lines that the widgets ran.

#include "desktop.hpp"
#include "gui_monitor_page.hpp"
#include "gui_param_page.hpp"
#include "gui_text_column.hpp"
#include "widgets.hpp"

#include <gdkmm/frameclock.h>

#include <algorithm>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;
using Work = std::function<void()>;

// Keeps the fraction: 1,500 microseconds come out as 1.5.
double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double time_ms(const Work& work) {
    const auto start = Clock::now();
    work();
    return milliseconds(Clock::now() - start);
}

// Sorts its own copy, so the caller's values keep their order. The list must not be empty. With
// the eleven rounds of compare() the middle is element 5; an even count would give the upper of
// the two middle values.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Throws instead of returning false, so that no caller goes on to report a time for work that
// never finished.
void await(const std::function<bool()>& condition) {
    if (!run_until(condition)) {
        throw std::runtime_error("the program under measurement got stuck");
    }
}

// The widget must be on screen, because an unrealized one has no frame clock. The watch is
// connected before the redraw is requested, so the paint that follows cannot be missed, and it is
// disconnected because its handler refers to a local variable.
void await_frame(Gtk::Widget& widget) {
    bool painted = false;
    auto watch = widget.get_frame_clock()->signal_paint().connect([&] { painted = true; });
    widget.queue_draw();
    await([&] { return painted; });
    watch.disconnect();
}

// Runs the commands strictly one after another. pclose() waits for the process to end, so the
// whole life of each command counts, although only its first line of output is read.
void run_bare(const Texts& commands) {
    for (const std::string& command : commands) {
        std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
        std::array<char, 256> line{};
        [[maybe_unused]] const char* first = std::fgets(line.data(), line.size(), pipe);
        pclose(pipe);
    }
}

/// Takes the two measurements in turns, so that a busy spell hits both alike.
void compare(const char* name, const std::function<double()>& measure, const Work& floor) {
    std::vector<double> times;
    std::vector<double> floors;
    // An odd number of rounds, so that each median is a time that was really measured.
    for (int round = 0; round < 11; ++round) {
        times.push_back(measure());
        floors.push_back(time_ms(floor));
    }
    // The last figure is the ratio of the two medians, not the median of the ratios of single
    // rounds.
    std::printf("%-44s %8.1f ms   floor %8.1f ms   %.2f x\n", name, median(times), median(floors),
                median(times) / median(floors));
}

// Shows the two real pages by turns in one window and measures them there. Every step leaves its
// page on display for the next, so the order in run() matters.
class Bench : Sandbox {
public:
    Bench() { window.set_default_size(1024, 768); }

    // list_rebuild() waits for the parameter page to be painted, so it has to come before the
    // monitor page takes its place. The sampling steps need the monitor page in the same way,
    // while resources() switches pages itself.
    void run() {
        display(params);
        transfers("refresh", params, "⟳");
        list_rebuild();
        display(monitor);
        transfers("fault read", monitor, "Read Faults");
        samples();
        sampling_rate(200);
        sampling_rate(50);
        resources();
    }

private:
    // Waits for a first frame, which keeps the cost of bringing up the page out of the measurement
    // that follows.
    void display(Gtk::Widget& page) {
        window.set_child(page);
        show(window);
        await_frame(window);
    }

    // Presses the button once unmeasured to learn which commands it causes, then uses that list as
    // the floor of two comparisons. The button's sensitivity tells when the work is done, which
    // relies on the press making it insensitive at once.
    void transfers(const std::string& name, Gtk::Widget& page, const char* button_label) {
        const Gtk::Button& trigger = button(page, button_label);
        const auto press_to_shown = [&] {
            press(page, button_label);
            await([&] { return trigger.get_sensitive(); });
            await_frame(page);
        };
        bus.record_commands();
        press_to_shown();
        // Copied before any floor runs, because the bare commands pass through the same tools and
        // add themselves to the log.
        const Texts commands = bus.commands();
        const auto floor = [&] { run_bare(commands); };
        compare((name + ", press to painted").c_str(), [&] { return time_ms(press_to_shown); },
                floor);
        // A tool logs itself when it starts, so the log's last write marks the start of the last
        // transfer. What that tool does afterwards, and the painting, stay out of this figure.
        compare((name + ", press to last transfer").c_str(),
                [&] {
                    // Taken from the clock of file times, since it is subtracted from one.
                    const auto start = std::filesystem::file_time_type::clock::now();
                    press_to_shown();
                    return milliseconds(std::filesystem::last_write_time(home / "commands") -
                                        start);
                },
                floor);
    }

    void list_rebuild() {
        // Read once in advance, so that the floor spends no time on collecting texts from the
        // page.
        const std::vector<Texts> cells = table(params);
        const auto store = Gio::ListStore<ParamRow>::create();
        Gtk::ColumnView view(Gtk::SingleSelection::create(store));
        // One column for each text of a row. The pointer to member is captured by value, because
        // the factory goes on using it long after the loop has moved on.
        for (const auto text : {&ParamRow::id, &ParamRow::current, &ParamRow::default_text,
                                &ParamRow::range, &ParamRow::unit, &ParamRow::description}) {
            const auto factory = make_label_factory<ParamRow>(
                [](Gtk::Label&) {},
                [text](Gtk::Label& cell, const auto& row) { cell.set_text((*row).*text); });
            view.append_column(Gtk::ColumnViewColumn::create("", factory));
        }
        Gtk::ScrolledWindow scrolled;
        scrolled.set_child(view);
        Gtk::Window bare;
        // The view needs a window on screen to have a frame clock, and this one has the size of
        // the real window.
        bare.set_default_size(1024, 768);
        bare.set_child(scrolled);
        show(bare);

        const auto rebuild = [&] {
            params.on_device_changed();
            await_frame(params);
        };
        const auto rebuild_bare = [&] {
            std::vector<Glib::RefPtr<ParamRow>> rows;
            for (const Texts& row : cells) {
                rows.push_back(ParamRow::create(row[0], row[1], row[2], row[3], row[4], row[5]));
            }
            // The rows go in with a single splice, so the view hears of one insertion rather than
            // one for each row.
            store->remove_all();
            store->splice(0, 0, rows);
            await_frame(view);
        };
        compare(
            "list rebuild, to painted", [&] { return time_ms(rebuild); }, rebuild_bare);
    }

    // The log is emptied before the press, so that it begins with the first command of this
    // sampling. await_samples() counts on that.
    void start_sampling(int interval_ms) {
        find<Gtk::SpinButton>(monitor).set_value(interval_ms);
        bus.record_commands();
        press(monitor, "Start");
    }

    void samples() {
        const Gtk::Label& speed = find<Gtk::Label>(find<Gtk::Grid>(monitor));
        std::vector<double> stop_times;
        Texts commands;
        const auto one_sample = [&] {
            // Puts the cells back before the clock starts: the wait below would end at once if the
            // label still showed a value from the round before.
            monitor.on_device_changed();
            await_frame(monitor);
            const double time = time_ms([&] {
                start_sampling(5000);
                await([&] { return speed.get_text().raw() != "---"; });
            });
            // The sampler is in its 5000 ms interval by now, so a Stop that had to sit it out
            // would show up as seconds.
            stop_times.push_back(time_ms([&] { press(monitor, "Stop"); }));
            commands = bus.commands();
            return time;
        };
        // The commands are captured by reference: compare() measures before it runs the floor, so
        // each floor repeats the sample just taken.
        compare("one sample, Start to cells set", one_sample, [&] { run_bare(commands); });
        std::printf("%-44s %8.1f ms\n", "Stop at a 5000 ms interval", median(stop_times));
    }

    /// Counts the samples in the log's size, which costs the GUI thread next to nothing.
    void await_samples(std::uintmax_t count) {
        // A sample is nine commands, and the first nine lines give its size in bytes, with one
        // more per line for the line break. If they hold 40 characters each, a sample is 9 * 41 =
        // 369 bytes and the third is complete at 1,107. This needs every sample to log the same
        // number of bytes.
        await([&] { return bus.commands().size() >= 9; });
        const Texts commands = bus.commands();
        std::uintmax_t sample_bytes = 0;
        for (std::size_t i = 0; i < 9; ++i) {
            sample_bytes += commands[i].size() + 1;
        }
        // Waits for one sample at a time, so that getting stuck is judged by the sample and not by
        // the whole run.
        for (std::uintmax_t taken = 1; taken <= count; ++taken) {
            await([&] { return file_size(home / "commands") >= taken * sample_bytes; });
        }
    }

    void sampling_rate(int interval_ms) {
        // About 20 seconds of sampling at either rate: 100 periods of 200 ms, or 400 of 50 ms.
        const auto periods = static_cast<std::uintmax_t>(20'000 / interval_ms);
        start_sampling(interval_ms);
        // The clock starts once the second sample is logged, which leaves the start-up out and
        // makes the elapsed time span exactly `periods` intervals. At 200 ms, 20,100 ms over 100
        // periods give a mean of 201 ms, printed as +0.50 %.
        await_samples(2);
        const double elapsed = time_ms([&] { await_samples(2 + periods); });
        press(monitor, "Stop");
        const double period = elapsed / static_cast<double>(periods);
        std::printf("sampling at %4d ms, mean period             %8.2f ms   %+.2f %%\n",
                    interval_ms, period, 100 * (period / interval_ms - 1));
    }

    // One stretch of ordinary work: samples first, then dialogs that are opened and saved.
    void use(std::uintmax_t sample_count, int dialog_count) {
        display(monitor);
        start_sampling(50);
        await_samples(sample_count);
        press(monitor, "Stop");
        display(params);
        for (int i = 0; i < dialog_count; ++i) {
            activate_row(params, 2);
            // at() throws if the row opened no dialog.
            Gtk::Window& dialog = *windows_titled("P02.00").at(0);
            show(dialog);
            press(dialog, "Save");
        }
        await_frame(window);
    }

    static void print_resources(const char* moment) {
        const std::string status = read_file("/proc/self/status");
        // The six skipped characters are the label itself; stod() passes over the blanks and stops
        // before the unit. The kernel counts in units of 1024 bytes, so 204800 becomes 200.0 MiB.
        const double mebibytes = std::stod(status.substr(status.find("VmRSS:") + 6)) / 1024;
        std::printf("%-44s %8.1f MiB  %td descriptors, %td threads\n", moment, mebibytes,
                    count_entries("/proc/self/fd"), count_entries("/proc/self/task"));
    }

    // The first round fills whatever is filled only once. The second does ten times as much, so a
    // difference between the two lines points to something that grows with use.
    void resources() {
        use(200, 20);
        print_resources("warmed up");
        use(2000, 200);
        print_resources("after 2,000 samples and 200 dialogs");
    }

    // The order of these members matters: the pages are built from the client and the window, so
    // they come after them and are destroyed before them.
    SdoClient sdo = connected_client(0);
    Gtk::Window window;
    ParamPage params{window, sdo};
    MonitorPage monitor{sdo};
};

} // namespace

int main() {
    // Line buffering brings out each result as it is measured, even into a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Desktop desktop;
    start_toolkit();
    // The bench is a temporary, gone at the end of this statement and thus before the desktop.
    Bench().run();
}

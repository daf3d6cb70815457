/*
 * Samples the drive on a thread of its own: each pass reads HAL pins through halcmd and live
 * values over SDO into one MonitorData, passes it to on_data and appends it to the CSV log if one
 * is open. start() and stop() control the thread through `running`, and pause_ended cuts the pause
 * between passes short. csv_mutex separately guards the log, which can be opened and closed while
 * sampling goes on.
 */
#include "monitor.hpp"

#include "live_entries.hpp"
#include "marks.hpp"
#include "number_text.hpp"
#include "process.hpp"

#include <chrono>
#include <cmath>
#include <iterator>
#include <sstream>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t hal_line_limit = 1023;
constexpr double counts_per_mm = 2097152.0;
constexpr double rpm_per_velocity_unit = 4.0;

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

/// halcmd prints "owner type direction value name", and for a linked pin an arrow and the signal.
/// In a line of any other shape the value is what follows the last blank.
std::optional<double> pin_value(const std::string& line) {
    std::istringstream words(line);
    const std::vector<std::string> fields(std::istream_iterator<std::string>{words}, {});
    const bool linked = fields.size() == 7 && contains(fields[5], "=");
    // The size tests come first, so that fields 0 to 4 exist. In "5 float OUT 1.5 name" the first
    // field is a number and the fifth is not, so the value is the fourth, 1.5.
    if ((fields.size() == 5 || linked) && parse_number(fields[0]) && !parse_decimal(fields[4])) {
        return parse_double(fields[3]);
    }
    const std::size_t blank = line.rfind(' ');
    return blank != std::string::npos ? parse_decimal(line.substr(blank + 1)) : std::nullopt;
}

} // namespace

Monitor::~Monitor() {
    stop_and_wait();
}

bool Monitor::start(int period_ms) {
    // An earlier sampler has to be joined first: assigning to a joinable std::thread ends the
    // process, and the old loop still reads interval_ms.
    stop_and_wait();
    interval_ms = period_ms;
    running = true;
    sampler = std::thread(&Monitor::loop, this);
    return true;
}

void Monitor::stop() {
    // Under the lock, the change cannot fall between the loop's test of `running` and its wait,
    // where the notification would be lost.
    const std::lock_guard lock(pause_mutex);
    running = false;
    pause_ended.notify_one();
}

// Must not be called from on_data, which runs on the sampler: a thread cannot join itself. The
// same holds for start().
void Monitor::stop_and_wait() {
    stop();
    if (sampler.joinable()) {
        sampler.join();
    }
}

void Monitor::loop() {
    while (running) {
        // Taken before the reading, so that its duration counts towards the period: at 500 ms, a
        // pass of 120 ms leaves a pause of 380 ms, and one of 600 ms leaves none.
        const auto next_pass = Clock::now() + std::chrono::milliseconds(interval_ms);
        const MonitorData data = read_once();
        try {
            if (on_data) {
                on_data(data);
            }
        } catch (...) {
            // A failing callback must cost neither the process nor the log its row.
        }
        log_row(data);

        std::unique_lock lock(pause_mutex);
        pause_ended.wait_until(lock, next_pass, [this] { return !running; });
    }
}

MonitorData Monitor::read_once() const {
    MonitorData data;
    data.timestamp_ms =
        static_cast<std::uint64_t>(Clock::now().time_since_epoch() / std::chrono::milliseconds(1));
    read_hal_pins(data);
    read_sdo_p0b(data);
    return data;
}

void Monitor::read_hal_pins(MonitorData& data) {
    CommandOutput listing("halcmd show pin 'pid-vorlax.*' 2>/dev/null");
    while (const auto line = listing.read_line(hal_line_limit)) {
        const auto value = pin_value(*line);
        if (!value) {
            continue;
        }
        if (contains(*line, "f-error")) {
            data.error_mm = std::abs(*value);
        } else if (contains(*line, "vel-fb")) {
            // The sign is dropped: -2097152 gives 1, and times 4 that is 4 rpm. The position below
            // keeps its sign.
            data.speed_rpm = std::abs(*value) / counts_per_mm * rpm_per_velocity_unit;
        } else if (contains(*line, "pos-fb") && !contains(*line, "abs")) {
            data.position_mm = *value / counts_per_mm;
        }
    }
}

void Monitor::read_sdo_p0b(MonitorData& data) const {
    SdoClient sdo(slave_pos);
    sdo.connect();
    const DriveAccess drive(sdo);

    const auto fill = [&drive](double& field, const ObjectEntry& entry, double factor) {
        field = drive.read_scaled(entry, factor).value_or(field);
    };
    fill(data.torque_pct, live::torque, live::percent_per_count);
    fill(data.current_a, live::current, live::amperes_per_count);
    fill(data.bus_v, live::bus_voltage, live::volts_per_count);
    fill(data.temp_c, live::temperature, live::unscaled);

    // Slot 0 must be selected first, or fault_code could belong to another record.
    const auto code =
        drive.write(live::fault_select, 0) ? drive.read(live::fault_code) : std::nullopt;
    if (!code) {
        data.status = mark::failed;
        return;
    }
    data.fault_code = static_cast<std::uint16_t>(*code);
    data.status = *code == 0 ? "OK" : "FAULT:" + std::to_string(*code);
}

bool Monitor::start_csv_logging(const std::string& path) {
    const std::lock_guard lock(csv_mutex);
    if (csv_enabled) {
        return false;
    }
    // A locale with a decimal comma would split numbers across the comma-separated columns.
    csv.imbue(std::locale::classic());
    csv.open(path);
    csv_enabled = csv.is_open();
    csv << "timestamp_ms,speed_rpm,torque_pct,position_mm,current_a,bus_v,temp_c,error_mm\n";
    return csv_enabled;
}

bool Monitor::stop_csv_logging() {
    const std::lock_guard lock(csv_mutex);
    if (!csv_enabled) {
        return true;
    }
    csv_enabled = false;
    csv.close();
    // The stream keeps its error state, so this also reports a row that failed to be written
    // earlier.
    return !csv.fail();
}

void Monitor::log_row(const MonitorData& data) {
    const std::lock_guard lock(csv_mutex);
    if (csv_enabled) {
        csv << data.timestamp_ms << ',' << data.speed_rpm << ',' << data.torque_pct << ','
            << data.position_mm << ',' << data.current_a << ',' << data.bus_v << ',' << data.temp_c
            << ',' << data.error_mm << '\n';
    }
}

#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

/// One sample. A field that could not be read keeps its default.
struct MonitorData {
    double speed_rpm = 0.0;
    double torque_pct = 0.0;
    double position_mm = 0.0;
    double error_mm = 0.0;
    double current_a = 0.0;
    double bus_v = 0.0;
    double temp_c = 25.0;
    std::uint16_t fault_code = 0;
    std::string status = "OK";      ///< "OK", "FAULT:<code>", or "ERR" when the drive did not say
    std::uint64_t timestamp_ms = 0; ///< steady clock
};

/// Samples LinuxCNC's HAL pins and one drive on a thread of its own, and can log the samples as
/// CSV. One thread controls it. The window does not use it.
class Monitor {
public:
    explicit Monitor(std::uint16_t position) : slave_pos(position) {}
    ~Monitor();

    /// Called with each sample on the sampler thread. Set it before start().
    std::function<void(const MonitorData&)> on_data;

    /// Ends an earlier sampler first, waiting for its pass. A period of 0 or less means no pause.
    bool start(int period_ms);
    /// Returns at once; the sampler still finishes the pass under way.
    void stop();

    /// False when the file cannot be opened, or while another log is open.
    bool start_csv_logging(const std::string& path);
    /// Whether the header and every row reached the file.
    bool stop_csv_logging();

    MonitorData read_once() const;

private:
    void loop();
    void stop_and_wait();
    static void read_hal_pins(MonitorData& data);
    void read_sdo_p0b(MonitorData& data) const;
    void log_row(const MonitorData& data);

    std::uint16_t slave_pos;
    std::atomic<bool> running = false;
    int interval_ms = 200;
    std::mutex pause_mutex;
    std::condition_variable pause_ended;
    std::thread sampler;

    std::mutex csv_mutex;
    bool csv_enabled = false;
    std::ofstream csv;
};

#pragma once

#include <chrono>
#include <cmath>

namespace sim {

/// A simulated axis that speeds up and slows down for ever. It depends on the clock alone, so all
/// processes agree on it.
struct Motion {
    double speed_rpm;
    double torque_pct;
    double turns;
};

inline Motion motion_of(unsigned slave) {
    using Seconds = std::chrono::duration<double>;
    constexpr double hour = 3600;
    const double time =
        std::fmod(Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(), hour);
    const double rate = 0.6 + 0.3 * (slave % 4);
    const double phase = rate * time;
    return {
        .speed_rpm = 30 + 24 * std::sin(phase),
        .torque_pct = 110 + 70 * std::cos(phase) + 12 * std::sin(5 * phase),
        .turns = (30 * time - 24 / rate * std::cos(phase)) / 60,
    };
}

} // namespace sim

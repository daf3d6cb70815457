// A stand-in for LinuxCNC's `halcmd show pin PATTERN`, listing the pins of the first simulated
// axis.

#include "bus.hpp"
#include "motion.hpp"

#include <array>
#include <cstdio>

#include <fnmatch.h>

namespace {

// The link is printed straight after the name, so a text given here brings its own leading blank.
struct Pin {
    int owner;
    const char* type;
    const char* direction;
    std::string value;
    const char* name;
    const char* link = "";
};

// Keeps seven significant digits, so 12345678 becomes "1.234568e+07".
std::string float_text(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.7g", value);
    return text.data();
}

std::vector<Pin> pins() {
    // The position pin counts these per turn: half a turn reads 1048576.
    constexpr double counts = 2097152;
    const sim::Motion motion = sim::motion_of(0);
    return {
        {4, "bit", "IN", "TRUE", "pid-vorlax.enable"},
        {7, "float", "IN", float_text(-motion.torque_pct / 5000), "pid-vorlax.f-error.in0",
         " <== x-lag"},
        {7, "float", "IN", float_text(motion.turns * counts), "pid-vorlax.pos-fb.in0"},
        {4, "u32", "I/O", "0x00000032", "pid-vorlax.tune-cycles"},
        {7, "float", "IN", float_text(motion.speed_rpm / 4 * counts), "pid-vorlax.vel-fb.in0"},
    };
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto bus = sim::Bus::from_environment();
    // The order counts: the bus must exist before it is asked, and the command is logged before
    // its arguments are judged.
    if (!bus || !bus->admit("halcmd", arguments) || arguments.size() != 3 ||
        arguments[0] != "show" || arguments[1] != "pin") {
        std::fputs("halcmd: command failed\n", stderr);
        return 1;
    }
    std::puts("Component Pins:\nOwner   Type  Dir         Value  Name");
    for (const Pin& pin : pins()) {
        // The added asterisk turns the pattern into a prefix: "pid" lists all five pins,
        // "pid-vorlax.t" only the tuning one. With no flags set, it also matches across dots.
        if (fnmatch((arguments[2] + "*").c_str(), pin.name, 0) == 0) {
            std::printf("%6d  %-5s %-3s  %12s  %s%s\n", pin.owner, pin.type, pin.direction,
                        pin.value.c_str(), pin.name, pin.link);
        }
    }
    std::puts("");
}

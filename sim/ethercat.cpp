// A stand-in for the EtherCAT master's tool: `slaves`, `upload` and `download` on simulated drives.
// It prints and refuses as the real tool does.

#include "bus.hpp"
#include "motion.hpp"

#include "param_db.hpp"
#include "sdo_type.hpp"

#include <cinttypes>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

// Writing this subindex picks the fault record that live_values() reports.
constexpr unsigned live_object = 0x200B;
constexpr unsigned fault_select = 34;

// The first operand is the command's name; the others are its own operands. Options may stand
// anywhere between them.
struct Request {
    std::optional<unsigned> position;
    std::string type_name;
    std::vector<std::string> operands;
};

void require(bool condition, const std::string& complaint) {
    if (!condition) {
        throw std::runtime_error(complaint);
    }
}

// Base 0 accepts "0x200B" as well as "8203", and reads a leading zero as octal. stoll() itself
// throws when there is no number or it exceeds 64 bits; the length check catches a tail, as in
// "12abc".
std::int64_t whole_number(const std::string& text) {
    std::size_t length = 0;
    const std::int64_t number = std::stoll(text, &length, 0);
    require(length == text.size(), "Invalid number '" + text + "'");
    return number;
}

Request parse_request(const std::vector<std::string>& arguments) {
    Request request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "-p") {
            // at() throws if the option is the last argument and its value is missing.
            request.position = static_cast<unsigned>(whole_number(arguments.at(++i)));
        } else if (arguments[i] == "--type") {
            request.type_name = arguments.at(++i);
        } else {
            require(!arguments[i].starts_with('-'), "Unknown option " + arguments[i]);
            request.operands.push_back(arguments[i]);
        }
    }
    return request;
}

/// Live values and the selected fault record, by parameter code.
std::map<std::string_view, double> live_values(const sim::Bus& bus, unsigned slave) {
    const sim::Motion motion = sim::motion_of(slave);
    const auto slot =
        static_cast<double>(bus.stored({slave, live_object, fault_select}).value_or(0));
    // The values are raw, in the drive's own units, and are computed anew on each call. The fault
    // fields step with the selected record: for record 2 on slave 1, P0B.34 is 0x200 + 0x22 + 1 =
    // 0x223 and P0B.35 is 298000.
    return {
        {"P0B.00", motion.speed_rpm},
        {"P0B.01", motion.speed_rpm},
        {"P0B.02", motion.torque_pct * 10},
        {"P0B.03", motion.speed_rpm > 30 ? 0x0B : 0x03},
        {"P0B.05", motion.speed_rpm > 50 ? 0x03 : 0x01},
        {"P0B.07", motion.turns * 10000},
        {"P0B.15", motion.torque_pct - 110},
        {"P0B.24", motion.torque_pct * 2.8},
        {"P0B.26", 3140 - motion.torque_pct / 3},
        {"P0B.27", 38 + slave % 8 + motion.speed_rpm / 30},
        {"P0B.34", 0x0200 + 0x11 * slot + slave % 16},
        {"P0B.35", 360000 - 31000 * slot},
        {"P0B.37", 1200 - 300 * slot},
        {"P0B.38", 450 - 100 * slot},
        {"P0B.39", 75 * slot - 325},
        {"P0B.40", 3105 + 12 * slot},
        {"P0B.55", motion.speed_rpm * 10},
    };
}

// A request checked against the bus and the database. Its two types have the same width but may
// differ in how they read the bytes, for example in the sign.
struct Target {
    sim::Address address;
    const ParamDef& def;
    SdoType object_type;
    SdoType request_type;
};

// Turns a request into a target or throws at the first thing that is wrong. The caller must have
// counted the operands already, because they are indexed here without a check.
Target find_target(const sim::Bus& bus, const Request& request) {
    const auto request_type = find_sdo_type(request.type_name);
    require(request_type.has_value(), "Invalid data type");
    require(request.position && *request.position < bus.slave_count(), "No such slave");
    const sim::Address address{*request.position,
                               static_cast<unsigned>(whole_number(request.operands[1])),
                               static_cast<unsigned>(whole_number(request.operands[2]))};
    // Has to precede the casts below, which would cut an index of 0x1200B down to 0x200B and find
    // the wrong object.
    require(address.index <= UINT16_MAX && address.subindex <= UINT8_MAX, "Invalid address");
    const ParamDef* def = param_db()->find(static_cast<std::uint16_t>(address.index),
                                           static_cast<std::uint8_t>(address.subindex));
    if (!def) {
        throw std::runtime_error("No such object");
    }
    const auto object_type = find_sdo_type(param_type_name(def->type));
    require(object_type && object_type->width == request_type->width, "Wrong width for the object");
    return {address, *def, *object_type, *request_type};
}

// A stored value wins over a live one, and the default serves only objects that have neither.
std::int64_t value_of(const sim::Bus& bus, const Target& target) {
    if (const auto stored = bus.stored(target.address)) {
        return *stored;
    }
    const auto values = live_values(bus, target.address.slave);
    const auto live = values.find(target.def.id);
    return live != values.end() ? std::llround(live->second)
                                : target.def.to_raw(target.def.default_value).value();
}

void upload(const sim::Bus& bus, const Request& request) {
    require(request.operands.size() == 3, "'upload' takes an index and a subindex");
    const Target target = find_target(bus, request);
    // Encoded as the object's type but decoded as the requested one, as the bytes on a bus would
    // be. A 16-bit object at -1 prints as 0xffff with -1 or 65535, depending on the type asked
    // for. The hexadecimal form has two digits per byte.
    const auto bytes = target.object_type.encode(value_of(bus, target));
    std::printf("0x%0*" PRIx64 " %" PRId64 "\n", static_cast<int>(2 * bytes.size()),
                unpack_le(bytes), target.request_type.decode(bytes).value());
}

void download(const sim::Bus& bus, const Request& request) {
    require(request.operands.size() == 4, "'download' takes an index, a subindex and a value");
    const Target target = find_target(bus, request);
    const std::int64_t number = whole_number(request.operands[3]);
    const auto bytes = target.request_type.encode(number);
    // A number that does not fit the type fails to survive the way there and back, and is refused
    // instead of being cut.
    require(target.request_type.decode(bytes) == number, "Value out of range for the type");

    // The bus carries only bytes: the drive reads them as the object's own type.
    const std::int64_t value = target.object_type.decode(bytes).value();
    // The fault selector may be written even where the database calls it read-only, since a stored
    // value is the only way to choose a record. What gets stored is the object's own reading:
    // 65535 sent to a signed 16-bit object counts as -1 in the range check too.
    const bool selects_fault =
        target.def.index == live_object && target.def.subindex == fault_select;
    require(target.def.apply != ApplyMode::ReadOnly || selects_fault, "The object is read-only");
    require(target.def.validate_raw(value), "Value out of range for the object");
    // Comes after all checks, so a refused download leaves the old value in place.
    bus.store(target.address, value);
}

// With two slaves, position 1 lists just that one, and position 5 lists nothing yet still
// succeeds, because the end is capped at the slave count.
void list_slaves(const sim::Bus& bus, const Request& request) {
    const unsigned first = request.position.value_or(0);
    const unsigned end = std::min(bus.slave_count(), request.position ? first + 1 : UINT32_MAX);
    // The columns are as wide as the highest position listed: twelve slaves end at 11, so two
    // digits.
    const auto width = static_cast<int>(std::to_string(end - 1).size());
    for (unsigned slave = first; slave < end; ++slave) {
        std::printf("%*u  0:%-*u  OP  +  R6-20E\n", width, slave, width, slave);
    }
}

void run(const std::vector<std::string>& arguments) {
    const auto bus = sim::Bus::from_environment();
    require(bus.has_value(), std::string("No simulated bus: set ") + sim::directory_variable);
    // Asked before the arguments are parsed, so even a malformed command is logged and can be held
    // or made to fail.
    require(bus->admit("ethercat", arguments), "Input/output error");

    const Request request = parse_request(arguments);
    // Without operands the name is empty, and the command is refused as unknown.
    const std::string command = request.operands.empty() ? "" : request.operands.front();
    if (command == "upload") {
        upload(*bus, request);
    } else if (command == "download") {
        download(*bus, request);
    } else {
        require(command == "slaves", "Unknown command");
        list_slaves(*bus, request);
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Leaves out the program's own name. Every refusal arrives below as an exception,
        // including those of at() and stoll(), and turns into a line on stderr and exit status 1.
        run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

// The drive's parameters as data, and the ParamDatabase constructor that collects them.

#include "param_db.hpp"

#include <initializer_list>

namespace {

using enum ParamType;
using enum ApplyMode;

struct Row {
    std::string_view id;
    ParamType type;
    ApplyMode apply;
    std::int8_t decimals;
    double min_value;
    double max_value;
    double default_value;
    std::string_view unit;
    std::string_view name;
};

// The code is the address: P0g.nn lives in object 0x200g at subindex nn + 1.
void append(std::vector<ParamDef>& defs, std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        const std::string_view group = row.id.substr(0, 3);
        defs.push_back({
            .index = ParamDatabase::group_index(ParamDatabase::parse_group(group).value()),
            .subindex = static_cast<std::uint8_t>(parse_number(row.id.substr(4)).value() + 1),
            .type = row.type,
            .apply = row.apply,
            .decimals = row.decimals,
            .min_value = row.min_value,
            .max_value = row.max_value,
            .default_value = row.default_value,
            .id = row.id,
            .name = row.name,
            .unit = row.unit,
            .group = group,
        });
    }
}

// Columns: code, type, apply mode, decimals, minimum, maximum, default, unit, name.
// clang-format off

void fill_p02(std::vector<ParamDef>& defs) {
    append(defs, {
        {"P02.00", UInt16, Shutdown,   0, 0,     9,   9, "",    "Control mode selection"},
        {"P02.01", UInt16, PowerCycle, 0, 0,     1,   0, "",    "Encoder type selection (0=inc, 1=abs)"},
        {"P02.02", UInt16, PowerCycle, 0, 0,     1,   0, "",    "Rotation direction selection"},
        {"P02.03", UInt16, PowerCycle, 0, 0,     1,   0, "",    "Output pulse phase"},
        {"P02.05", UInt16, Shutdown,   0, 0,     1,   0, "",    "Servo OFF shutdown mode"},
        {"P02.07", UInt16, Immediate,  0, 0,     2,   1, "",    "Overtravel stop mode"},
        {"P02.08", UInt16, Immediate,  0, 0,     0,   0, "",    "Fault No.1 shutdown mode"},
        {"P02.09", UInt16, Immediate,  0, 0,   500, 250, "ms",  "Brake ON delay"},
        {"P02.10", UInt16, Immediate,  0, 0,  1000, 150, "ms",  "Brake OFF delay (static)"},
        {"P02.11", UInt16, Immediate,  0, 0,  3000,  30, "rpm", "Speed threshold for brake OFF"},
        {"P02.12", UInt16, Immediate,  0, 0,  1000, 500, "ms",  "Servo OFF to brake OFF delay (rotating)"},
        {"P02.15", UInt16, Immediate,  0, 0,     1,   0, "",    "LED warning display selection"},
        {"P02.21", UInt16, ReadOnly,   0, 0,     0,  40, "ohm", "Minimum braking resistor"},
        {"P02.22", UInt16, ReadOnly,   0, 0,     0,  50, "W",   "Built-in braking resistor power"},
        {"P02.23", UInt16, ReadOnly,   0, 0,     0,  50, "ohm", "Built-in braking resistor resistance"},
        {"P02.24", UInt16, Immediate,  0, 0,   100,  30, "%",   "Resistor heat dissipation coefficient"},
        {"P02.25", UInt16, PowerCycle, 0, 0,     3,   0, "",    "Braking resistor setting"},
        {"P02.26", UInt16, Immediate,  0, 0, 65535,   0, "W",   "External braking resistor power"},
        {"P02.27", UInt16, Immediate,  0, 0,  1000,   0, "ohm", "External braking resistor resistance"},
        {"P02.31", UInt16, PowerCycle, 0, 0,     2,   0, "",    "System parameter initialization"},
        {"P02.32", UInt16, Immediate,  0, 0,    99,  50, "",    "Panel default display function"},
    });
}

void fill_p03(std::vector<ParamDef>& defs) {
    append(defs, {
        {"P03.00", UInt16, PowerCycle, 0, 0, 65535,  0, "", "Effective DI function allocation 1 (FunIN.1-16)"},
        {"P03.01", UInt16, PowerCycle, 0, 0, 65535,  0, "", "Effective DI function allocation 2 (FunIN.17-32)"},
        {"P03.02", UInt16, PowerCycle, 0, 0,    39, 14, "", "DI0 terminal function selection"},
        {"P03.03", UInt16, Immediate,  0, 0,     4,  0, "", "DI0 terminal logic selection"},
        {"P03.04", UInt16, PowerCycle, 0, 0,    39, 15, "", "DI1 terminal function selection"},
        {"P03.05", UInt16, Immediate,  0, 0,     4,  0, "", "DI1 terminal logic selection"},
        {"P03.06", UInt16, PowerCycle, 0, 0,    39, 31, "", "DI2 terminal function selection"},
        {"P03.07", UInt16, Immediate,  0, 0,     4,  0, "", "DI2 terminal logic selection"},
        {"P03.08", UInt16, PowerCycle, 0, 0,    39,  0, "", "DI3 terminal function selection"},
        {"P03.09", UInt16, Immediate,  0, 0,     4,  0, "", "DI3 terminal logic selection"},
        {"P03.10", UInt16, PowerCycle, 0, 0,    39,  0, "", "DI4 terminal function selection"},
        {"P03.11", UInt16, Immediate,  0, 0,     4,  0, "", "DI4 terminal logic selection"},
        {"P03.34", UInt16, PowerCycle, 0, 0, 65535,  0, "", "Effective DI function allocation 3 (FunIN.33-48)"},
    });
}

void fill_p04(std::vector<ParamDef>& defs) {
    append(defs, {
        {"P04.00", UInt16, PowerCycle, 0, 0, 20, 1, "", "DO0 terminal function selection"},
        {"P04.01", UInt16, Immediate,  0, 0,  1, 0, "", "DO0 terminal logic selection"},
        {"P04.02", UInt16, PowerCycle, 0, 0, 20, 5, "", "DO1 terminal function selection"},
        {"P04.03", UInt16, Immediate,  0, 0,  1, 0, "", "DO1 terminal logic selection"},
        {"P04.04", UInt16, PowerCycle, 0, 0, 20, 3, "", "DO2 terminal function selection"},
        {"P04.05", UInt16, Immediate,  0, 0,  1, 0, "", "DO2 terminal logic selection"},
        {"P04.22", UInt16, Immediate,  0, 0,  1, 0, "", "DO source selection (0=internal, 1=comm)"},
    });
}

void fill_p05(std::vector<ParamDef>& defs) {
    append(defs, {
        {"P05.04", UInt16, Immediate, 1,           1,     6553.5,    0, "ms",    "First-order LP filter time constant"},
        {"P05.06", UInt16, Immediate, 1,           1,        128,    0, "ms",    "Average filter time constant"},
        {"P05.16", UInt16, Immediate, 0,           0,          2,    0, "",      "Clear position deviation action selection"},
        {"P05.17", UInt16, Immediate, 0,           0,          0, 2500, "pulse", "Encoder frequency division pulse number"},
        {"P05.19", UInt16, Immediate, 0,           0,          2,    1, "",      "Speed feedforward control selection"},
        {"P05.31", UInt16, Immediate, 0,           0,          9,    0, "",      "Return to origin mode"},
        {"P05.35", UInt16, Immediate, 0,           0,      65535, 5000, "10ms",  "Limit time to find origin"},
        {"P05.44", UInt16, Immediate, 0,           0,      65535,    0, "enc",   "Encoder multi-turn data offset"},
        {"P05.46", Int32,  Immediate, 0, -2147483648, 2147483647,    0, "enc",   "Absolute position linear mode bias low"},
        {"P05.48", UInt16, Immediate, 0,           0,      65535,    0, "",      "Absolute position rotation numerator"},
        {"P05.49", UInt16, Immediate, 0,           0,      65535,    0, "",      "Absolute position rotation denominator"},
        {"P05.52", Int32,  Immediate, 0,           0, 2147483647,    0, "enc",   "Absolute position rotation low"},
        {"P05.54", UInt16, Immediate, 0,           0,        127,    0, "enc",   "Absolute position rotation high"},
        {"P05.61", UInt16, Immediate, 0,           0,          1,    1, "",      "Position arrival threshold unit (0=enc, 1=cmd)"},
    });
}

} // namespace

void ParamDatabase::add_p01() {
    append(defs, {
        {"P01.02", UInt16,     ReadOnly, 0, 0, 0, 0, "", "Servo drive number"},
        {"P01.50", NonNumeric, ReadOnly, 0, 0, 0, 0, "", "Software version"},
    });
}

void ParamDatabase::add_p08() {
    append(defs, {
        {"P08.00", UInt16, Immediate, 1,  0.1,  2000,    25, "Hz", "Speed loop gain"},
        {"P08.01", UInt16, Immediate, 2, 0.15,   512, 31.83, "ms", "Speed loop integration time constant"},
        {"P08.02", UInt16, Immediate, 1,    0,  2000,    40, "Hz", "Position loop gain"},
        {"P08.03", UInt16, Immediate, 1,  0.1,  2000,    40, "Hz", "2nd speed loop gain"},
        {"P08.04", UInt16, Immediate, 2, 0.15,   512,    40, "ms", "2nd speed loop integration time constant"},
        {"P08.05", UInt16, Immediate, 1,    0,  2000,    64, "Hz", "2nd position loop gain"},
        {"P08.08", UInt16, Immediate, 0,    0,     1,     1, "",   "2nd gain mode setting"},
        {"P08.09", UInt16, Immediate, 0,    0,    10,     0, "",   "Gain switching condition selection"},
        {"P08.10", UInt16, Immediate, 1,    0,  1000,     5, "ms", "Gain switching delay time"},
        {"P08.11", UInt16, Immediate, 0,    0, 20000,    50, "",   "Gain switching level"},
        {"P08.12", UInt16, Immediate, 0,    0, 20000,    30, "",   "Gain switching time lag"},
        {"P08.13", UInt16, Immediate, 1,    0,  1000,     3, "ms", "Position gain switching time"},
        {"P08.15", UInt16, Immediate, 2,    0,   120,     1, "x",  "Load inertia ratio"},
        {"P08.18", UInt16, Immediate, 2,    0,    64,   0.5, "ms", "Speed feedforward filter time constant"},
        {"P08.19", UInt16, Immediate, 1,    0,   100,     0, "%",  "Speed feedforward gain"},
        {"P08.20", UInt16, Immediate, 2,    0,    64,   0.5, "ms", "Torque feedforward filter time constant"},
        {"P08.21", UInt16, Immediate, 1,    0,   200,     0, "%",  "Torque feedforward gain"},
        {"P08.22", UInt16, Immediate, 0,    0,     4,     0, "",   "Speed feedback filtering options"},
        {"P08.23", UInt16, Immediate, 0,  100,  4000,  4000, "Hz", "Speed feedback low-pass filter cutoff frequency"},
        {"P08.24", UInt16, Immediate, 1,    0,   100,   100, "",   "Pseudo-differential feedforward control coefficient"},
    });
}

void ParamDatabase::add_p09() {
    append(defs, {
        {"P09.00", UInt16, Immediate, 0,   0,     4,    0, "",    "Self-adjusting mode selection (0=manual,1=param,2=pos,3=param+fric,4=pos+fric)"},
        {"P09.01", UInt16, Immediate, 0,   0,    31,   12, "",    "Group1 rigidity level"},
        {"P09.02", UInt16, Immediate, 0,   0,     4,    0, "",    "Adaptive notch mode selection"},
        {"P09.03", UInt16, Immediate, 0,   0,     3,    0, "",    "Online inertia identification mode (0=off,1=slow,2=normal,3=fast)"},
        {"P09.04", UInt16, Immediate, 0,   0,     1,    0, "",    "Low frequency resonance suppression mode"},
        {"P09.05", UInt16, Immediate, 0,   0,     1,    0, "",    "Offline inertia identification mode (0=triangle,1=JOG)"},
        {"P09.06", UInt16, Immediate, 0, 100,  1000,  500, "rpm", "Inertia identification maximum speed"},
        {"P09.07", UInt16, Immediate, 0,  20,   800,  125, "ms",  "Accel time to max speed during inertia ID"},
        {"P09.08", UInt16, Immediate, 0,  50, 10000,  800, "ms",  "Waiting time after single inertia ID"},
        {"P09.09", UInt16, ReadOnly,  2,   0,     2,    0, "r",   "Completed single inertia ID motor turns"},
        {"P09.12", UInt16, Immediate, 0,  50,  4000, 4000, "Hz",  "Group1 notch frequency"},
        {"P09.13", UInt16, Immediate, 0,   0,    20,    2, "",    "Group1 notch width"},
        {"P09.14", UInt16, Immediate, 0,   0,    99,    0, "",    "Group1 notch depth"},
        {"P09.15", UInt16, Immediate, 0,  50,  4000, 4000, "Hz",  "Group2 notch frequency"},
        {"P09.16", UInt16, Immediate, 0,   0,    20,    2, "",    "Group2 notch width"},
        {"P09.17", UInt16, Immediate, 0,   0,    99,    0, "",    "Group2 notch depth"},
        {"P09.18", UInt16, Immediate, 0,  50,  4000, 4000, "Hz",  "Group3 notch frequency"},
        {"P09.19", UInt16, Immediate, 0,   0,    20,    2, "",    "Group3 notch width"},
        {"P09.20", UInt16, Immediate, 0,   0,    99,    0, "",    "Group3 notch depth"},
        {"P09.21", UInt16, Immediate, 0,  50,  4000, 4000, "Hz",  "Group4 notch frequency"},
        {"P09.22", UInt16, Immediate, 0,   0,    20,    2, "",    "Group4 notch width"},
        {"P09.23", UInt16, Immediate, 0,   0,    99,    0, "",    "Group4 notch depth"},
        {"P09.24", UInt16, ReadOnly,  0,   0,     2,    0, "Hz",  "Resonance frequency identification results"},
        {"P09.30", UInt16, Immediate, 1,   0,   100,    0, "%",   "Torque disturbance compensation gain"},
        {"P09.31", UInt16, Immediate, 2,   0,    25,  0.5, "ms",  "Torque disturbance observer filter time constant"},
        {"P09.38", UInt16, Immediate, 1,   1,   100,  100, "Hz",  "Low frequency resonance frequency"},
        {"P09.39", UInt16, Immediate, 0,   0,    10,    2, "",    "Low frequency resonance frequency filter setting"},
    });
}

void ParamDatabase::add_p0a() {
    append(defs, {
        {"P0A.00", UInt16, Immediate, 0,  0,     2,   0, "",      "Power input phase loss protection selection"},
        {"P0A.01", UInt16, Immediate, 0,  0,     2,   0, "",      "Absolute position limit settings"},
        {"P0A.03", UInt16, Immediate, 0,  0,     1,   0, "",      "Power-off save function enable"},
        {"P0A.04", UInt16, Immediate, 0, 50,   300, 100, "%",     "Motor overload protection gain"},
        {"P0A.08", UInt16, Immediate, 0,  0, 10000,   0, "rpm",   "Overspeed fault threshold (0=1.2x max)"},
        {"P0A.12", UInt16, Immediate, 0,  0,     1,   1, "",      "Overrun protection function"},
        {"P0A.16", UInt16, Immediate, 0,  1,  1000,   5, "enc",   "Low frequency resonance position deviation threshold"},
        {"P0A.25", UInt16, Immediate, 0,  0,  5000,  50, "ms",    "Speed feedback display filter time constant"},
        {"P0A.26", UInt16, Immediate, 0,  0,     1,   0, "",      "Motor overload shield enable"},
        {"P0A.27", UInt16, Immediate, 0,  0,  5000,  10, "ms",    "Speed DO filter time constant"},
        {"P0A.28", UInt16, Immediate, 0,  0,   255,  30, "x25ns", "Quadrature encoder filter time constant"},
        {"P0A.32", UInt16, Immediate, 0, 10, 65535, 200, "ms",    "Locked rotor over-temperature protection time window"},
        {"P0A.33", UInt16, Immediate, 0,  0,     1,   1, "",      "Stalled rotor over-temperature protection"},
        {"P0A.36", UInt16, Immediate, 0,  0,     1,   0, "",      "Encoder multi-turn overflow fault selection"},
    });
}

void ParamDatabase::add_p0c() {
    append(defs, {
        {"P0C.00", UInt16, PowerCycle, 0, 1,   247,   1, "",   "Drive address"},
        {"P0C.02", UInt16, PowerCycle, 0, 0,     5,   5, "",   "Serial port baud rate"},
        {"P0C.03", UInt16, PowerCycle, 0, 0,     3,   0, "",   "MODBUS data format"},
        {"P0C.04", UInt16, ReadOnly,   0, 0,     0,   0, "",   "Site name (auto-assigned station number)"},
        {"P0C.05", UInt16, Immediate,  0, 0,     0,   0, "",   "Site alias (manual station number)"},
        {"P0C.13", UInt16, Immediate,  0, 0,     3,   0, "",   "EEPROM save for communication writes"},
        {"P0C.35", UInt16, Immediate,  0, 4,    20,   9, "ms", "EtherCAT sync interrupt lost disallowed times"},
        {"P0C.36", UInt16, ReadOnly,   0, 0, 65535,   0, "",   "Port0 CRC check error counter"},
        {"P0C.37", UInt16, ReadOnly,   0, 0, 65535,   0, "",   "Port1 CRC check error counter"},
        {"P0C.38", UInt16, ReadOnly,   0, 0, 65535,   0, "",   "Port0/1 data forwarding error counter"},
        {"P0C.39", UInt16, ReadOnly,   0, 0, 65535,   0, "",   "Processing unit and PDI errors counter"},
        {"P0C.40", UInt16, ReadOnly,   0, 0, 65535,   0, "",   "Port0/1 link lost counter"},
        {"P0C.42", UInt16, Immediate,  0, 0,     1,   0, "",   "Sync error monitoring mode"},
        {"P0C.43", UInt16, Immediate,  0, 0,     2,   2, "",   "Sync mode (0=async,1=jitter≤1us,2=jitter>1us)"},
        {"P0C.44", UInt16, Immediate,  0, 0,  2000, 500, "ns", "Sync error threshold"},
        {"P0C.45", UInt16, Immediate,  0, 0,     1,   1, "",   "Location cache settings"},
        {"P0C.46", UInt16, Immediate,  0, 1,     7,   3, "",   "CSP position command increment excessive threshold"},
        {"P0C.47", UInt16, ReadOnly,   0, 0, 65535,   0, "",   "CSP position command increment too large times"},
    });
}

void ParamDatabase::add_p0b() {
    append(defs, {
        {"P0B.00", Int16,  ReadOnly, 0, 0, 0, 0, "rpm",    "Actual motor speed"},
        {"P0B.01", Int16,  ReadOnly, 0, 0, 0, 0, "rpm",    "Speed command"},
        {"P0B.02", Int16,  ReadOnly, 1, 0, 0, 0, "%",      "Internal torque command"},
        {"P0B.03", Int16,  ReadOnly, 0, 0, 0, 0, "",       "DI signal monitoring (5 terminals)"},
        {"P0B.05", Int16,  ReadOnly, 0, 0, 0, 0, "",       "DO signal monitoring (3 terminals)"},
        {"P0B.07", Int32,  ReadOnly, 0, 0, 0, 0, "cnt",    "Absolute position counter (32-bit, cmd unit)"},
        {"P0B.13", Int32,  ReadOnly, 0, 0, 0, 0, "cnt",    "Input position command count"},
        {"P0B.15", Int32,  ReadOnly, 0, 0, 0, 0, "enc",    "Encoder position deviation value"},
        {"P0B.17", Int32,  ReadOnly, 0, 0, 0, 0, "enc",    "Feedback pulse counter"},
        {"P0B.19", Int16,  ReadOnly, 0, 0, 0, 0, "",       "DI signal monitoring (5 terminals, detailed)"},
        {"P0B.24", UInt16, ReadOnly, 2, 0, 0, 0, "A",      "Phase current RMS value"},
        {"P0B.26", UInt16, ReadOnly, 1, 0, 0, 0, "V",      "Bus voltage value (DC)"},
        {"P0B.27", UInt16, ReadOnly, 0, 0, 0, 0, "C",      "Module temperature value"},
        {"P0B.33", UInt16, ReadOnly, 0, 0, 9, 0, "",       "Fault recording select (0=current...9=9th ago)"},
        {"P0B.34", UInt16, ReadOnly, 0, 0, 0, 0, "",       "Fault code of selected time"},
        {"P0B.35", Int32,  ReadOnly, 0, 0, 0, 0, "s",      "Selected fault timestamp (total servo run time)"},
        {"P0B.37", Int16,  ReadOnly, 0, 0, 0, 0, "rpm",    "Motor speed at selected fault"},
        {"P0B.38", Int16,  ReadOnly, 0, 0, 0, 0, "A",      "Motor U-phase current at selected fault"},
        {"P0B.39", Int16,  ReadOnly, 0, 0, 0, 0, "A",      "Motor V-phase current at selected fault"},
        {"P0B.40", UInt16, ReadOnly, 0, 0, 0, 0, "V",      "Bus voltage at selected fault"},
        {"P0B.41", UInt16, ReadOnly, 0, 0, 0, 0, "",       "Input terminal status at selected fault"},
        {"P0B.42", UInt16, ReadOnly, 0, 0, 0, 0, "",       "Output terminal status at selected fault"},
        {"P0B.53", Int32,  ReadOnly, 0, 0, 0, 0, "cnt",    "Position deviation counter (cmd unit - encoder)"},
        {"P0B.55", Int32,  ReadOnly, 1, 0, 0, 0, "0.1rpm", "Actual motor speed"},
        {"P0B.57", UInt16, ReadOnly, 0, 0, 0, 0, "",       "Control power bus voltage"},
        {"P0B.58", Int32,  ReadOnly, 0, 0, 0, 0, "enc",    "Mechanical absolute position low 32-bit"},
        {"P0B.60", Int32,  ReadOnly, 0, 0, 0, 0, "enc",    "Mechanical absolute position high 32-bit"},
        {"P0B.64", Int32,  ReadOnly, 0, 0, 0, 0, "cnt",    "Input position instruction count (before gear)"},
        {"P0B.70", UInt16, ReadOnly, 0, 0, 0, 0, "r",      "Absolute encoder rotation number"},
        {"P0B.71", Int32,  ReadOnly, 0, 0, 0, 0, "enc",    "Absolute encoder position within 1 turn"},
        {"P0B.77", Int32,  ReadOnly, 0, 0, 0, 0, "enc",    "Absolute encoder position low 32-bit"},
        {"P0B.79", Int32,  ReadOnly, 0, 0, 0, 0, "enc",    "Absolute encoder position high 32-bit"},
        {"P0B.81", UInt32, ReadOnly, 0, 0, 0, 0, "enc",    "Rotating load single circle position low 32-bit"},
        {"P0B.83", UInt32, ReadOnly, 0, 0, 0, 0, "enc",    "Rotating load single circle position high 32-bit"},
        {"P0B.85", UInt32, ReadOnly, 0, 0, 0, 0, "cnt",    "Rotating load single circle position"},
    });
}

void ParamDatabase::add_p0d() {
    append(defs, {
        {"P0D.00", UInt16, Immediate,  0, 0,   1,   0, "", "Software reset"},
        {"P0D.01", UInt16, Immediate,  0, 0,   1,   0, "", "Fault reset"},
        {"P0D.02", UInt16, Immediate,  0, 0,   0,   0, "", "Offline inertia identification function"},
        {"P0D.03", UInt16, Immediate,  0, 0,   1,   0, "", "Initial angle recognition"},
        {"P0D.05", UInt16, Immediate,  0, 0,   1,   0, "", "Emergency shutdown"},
        {"P0D.11", UInt16, Immediate,  0, 0,   0,   0, "", "JOG trial operation function (with filter)"},
        {"P0D.17", UInt16, Immediate,  0, 0,   4,   0, "", "DIDO forced input and output enable"},
        {"P0D.18", UInt16, Immediate,  0, 0, 511, 511, "", "DI forced input given"},
        {"P0D.19", UInt16, Immediate,  0, 0,  31,   0, "", "DO forced output given"},
        {"P0D.20", UInt16, PowerCycle, 0, 0,   2,   0, "", "Absolute encoder reset enable"},
    });
}

void ParamDatabase::add_p06() {
    append(defs, {
        {"P06.04", UInt16, Immediate, 0, 0, 6000, 100, "rpm", "Jog speed setting"},
        {"P06.11", UInt16, Immediate, 0, 0,    2,   1, "",    "Torque feedforward control selection"},
        {"P06.15", UInt16, Immediate, 0, 0, 6000,  10, "rpm", "Zero position fixed speed threshold"},
    });
}

void ParamDatabase::add_p07() {
    append(defs, {
        {"P07.05", UInt16, Immediate, 2,   0,   30, 0.79, "ms",  "Torque command filter time constant"},
        {"P07.06", UInt16, Immediate, 2,   0,   30, 0.79, "ms",  "2nd torque command filter time constant"},
        {"P07.07", UInt16, Immediate, 0,   0,    4,    2, "",    "Torque limit source"},
        {"P07.09", UInt16, Immediate, 1,   0,  300,  300, "%",   "Positive internal torque limit"},
        {"P07.10", UInt16, Immediate, 1,   0,  300,  300, "%",   "Negative internal torque limit"},
        {"P07.11", UInt16, Immediate, 1,   0,  300,  300, "%",   "Positive external torque limit"},
        {"P07.12", UInt16, Immediate, 1,   0,  300,  300, "%",   "Negative external torque limit"},
        {"P07.15", UInt16, Immediate, 1,   0,  300,  300, "%",   "Emergency stop torque"},
        {"P07.17", UInt16, Immediate, 0,   0,    2,    0, "",    "Speed limit source selection"},
        {"P07.19", UInt16, Immediate, 0,   0, 6000, 3000, "rpm", "Torque control forward speed limit / speed limit 1"},
        {"P07.20", UInt16, Immediate, 0,   0, 6000, 3000, "rpm", "Torque control negative speed limit / speed limit 2"},
        {"P07.21", UInt16, Immediate, 1,   0,  300,    0, "%",   "Torque reaches reference value"},
        {"P07.22", UInt16, Immediate, 1,   0,  300,   20, "%",   "Torque reaches effective value"},
        {"P07.23", UInt16, Immediate, 1,   0,  300,   10, "%",   "Torque reaches invalid value"},
        {"P07.40", UInt16, Immediate, 1, 0.5,   30,    1, "ms",  "Speed limited window in torque mode"},
    });
}

// clang-format on

ParamDatabase::ParamDatabase() {
    add_p01();
    fill_p02(defs);
    fill_p03(defs);
    fill_p04(defs);
    fill_p05(defs);
    add_p08();
    add_p09();
    add_p0a();
    add_p0c();
    add_p0b();
    add_p0d();
    add_p06();
    add_p07();
}

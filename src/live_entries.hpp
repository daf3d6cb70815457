#pragma once

#include "drive_access.hpp"

/// The drive's live values and fault history.
namespace live {

inline constexpr std::uint16_t object = 0x200B;

inline constexpr ObjectEntry speed{object, 1, ParamType::Int16};
inline constexpr ObjectEntry torque{object, 3, ParamType::Int16};
inline constexpr ObjectEntry inputs{object, 4, ParamType::Int16};
inline constexpr ObjectEntry outputs{object, 6, ParamType::Int16};
inline constexpr ObjectEntry position{object, 8, ParamType::Int32};
inline constexpr ObjectEntry position_error{object, 16, ParamType::Int32};
inline constexpr ObjectEntry current{object, 25, ParamType::UInt16};
inline constexpr ObjectEntry bus_voltage{object, 27, ParamType::UInt16};
inline constexpr ObjectEntry temperature{object, 28, ParamType::UInt16};

// The drive shows one fault record at a time: the one whose slot was last written to fault_select.
// Slot 0 is the current fault.
inline constexpr std::size_t fault_slots = 10;
inline constexpr ObjectEntry fault_select{object, 34, ParamType::UInt16};
inline constexpr ObjectEntry fault_code{object, 35, ParamType::UInt16};
inline constexpr ObjectEntry fault_time{object, 36, ParamType::Int32};
inline constexpr ObjectEntry fault_speed{object, 38, ParamType::Int16};
inline constexpr ObjectEntry fault_u_current{object, 39, ParamType::Int16};
inline constexpr ObjectEntry fault_v_current{object, 40, ParamType::Int16};
inline constexpr ObjectEntry fault_bus_voltage{object, 41, ParamType::UInt16};

inline constexpr double unscaled = 1.0;
inline constexpr double percent_per_count = 0.1;
inline constexpr double amperes_per_count = 0.01;
inline constexpr double volts_per_count = 0.1;

} // namespace live

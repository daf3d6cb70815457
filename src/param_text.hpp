#pragma once

// How a parameter reads in the list and in the edit dialog.

#include "param_db.hpp"

#include <string>

/// In the current language; the table's English name when there is no translation.
std::string description_text(const ParamDef& def);
std::string unit_text(const ParamDef& def);

/// A display value with the parameter's decimals. Equal values give equal texts.
std::string value_text(const ParamDef& def, double value);
std::string range_text(const ParamDef& def);

#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ListedSlave {
    std::int64_t number; ///< its low 16 bits are the slave position
    std::string text;    ///< the whole line without its line end; not necessarily UTF-8
};

/// The slaves among the lines of `ethercat slaves`: those that begin with a number and a blank.
std::vector<ListedSlave> parse_slave_listing(const std::vector<std::string>& lines);

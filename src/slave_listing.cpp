#include "slave_listing.hpp"

#include "number_text.hpp"

std::vector<ListedSlave> parse_slave_listing(const std::vector<std::string>& lines) {
    std::vector<ListedSlave> slaves;
    for (const std::string& line : lines) {
        const std::string text = line.substr(0, line.find_last_not_of("\r\n") + 1);
        // The tool right-aligns the position, so on a long bus the first lines begin with blanks.
        const std::size_t token_end = text.find(' ', text.find_first_not_of(' '));
        if (token_end == std::string::npos) {
            continue;
        }
        if (const auto number = parse_number(text.substr(0, token_end))) {
            slaves.push_back({*number, text});
        }
    }
    return slaves;
}

#include "sdo_client.hpp"

#include "ecrt_calls.hpp"
#include "number_text.hpp"
#include "process.hpp"
#include "sdo_type.hpp"

#include <algorithm>

namespace {

constexpr std::size_t line_limit = 255;

struct Address {
    std::uint16_t slave_pos;
    std::uint16_t index;
    std::uint8_t subindex;
};

std::string tool_arguments(const Address& address, const std::string& type_name) {
    std::array<char, 256> text{};
    std::snprintf(text.data(), text.size(), "-p %u --type %s 0x%04X 0x%02X",
                  unsigned{address.slave_pos}, type_name.c_str(), unsigned{address.index},
                  unsigned{address.subindex});
    return text.data();
}

SdoResult upload_with_tool(const Address& address, const SdoType& type) {
    CommandOutput output("ethercat upload " + tool_arguments(address, std::string(type.name)) +
                         " 2>/dev/null");
    const std::string line = output.read_line(line_limit).value_or("");
    if (!line.starts_with("0x") && !line.starts_with("0X")) {
        return {};
    }
    const auto bits = parse_hex(line);
    if (!bits) {
        return {};
    }
    return {.ok = true, .data = pack_le(*bits, type.width)};
}

bool download_with_tool(const Address& address, const SdoType& type, std::uint64_t bits) {
    // The tool range-checks by type, so a negative value travels as its unsigned twin.
    const bool negative = type.is_signed && ((bits >> (8 * type.width - 1)) & 1) != 0;
    const std::string type_name = (negative ? "u" : "") + std::string(type.name);
    return run_command("ethercat download " + tool_arguments(address, type_name) + " " +
                       std::to_string(bits) + " 2>/dev/null");
}

SdoResult upload_with_library(ec_master* master, const Address& address, std::size_t width) {
    std::vector<std::uint8_t> buffer(width);
    std::size_t received = 0;
    std::uint32_t abort_code = 0;
    if (ecrt_master_sdo_upload(master, address.slave_pos, address.index, address.subindex,
                               buffer.data(), width, &received, &abort_code) != 0) {
        return {.ok = false, .data = {}, .abort_code = abort_code};
    }
    buffer.resize(std::min(received, width));
    return {.ok = true, .data = std::move(buffer)};
}

} // namespace

bool SdoClient::connect() {
    connected = true;
    mode = master ? "ecrt" : "cli";
    return true;
}

SdoResult SdoClient::read(std::uint16_t index, std::uint8_t subindex,
                          const std::string& type_name) const {
    if (!connected) {
        return {};
    }
    const Address address{slave_pos, index, subindex};
    const auto type = find_sdo_type(type_name);
    if (master) {
        return upload_with_library(master, address, type ? type->width : sizeof(std::uint32_t));
    }
    return type ? upload_with_tool(address, *type) : SdoResult{};
}

bool SdoClient::write(std::uint16_t index, std::uint8_t subindex,
                      const std::vector<std::uint8_t>& data, const std::string& type_name,
                      std::uint32_t* abort_code) const {
    if (!connected) {
        return false;
    }
    if (master) {
        return ecrt_master_sdo_download(master, slave_pos, index, subindex, data.data(),
                                        data.size(), abort_code) == 0;
    }
    const auto type = find_sdo_type(type_name);
    return type && data.size() <= sizeof(std::uint64_t) &&
           download_with_tool({slave_pos, index, subindex}, *type, unpack_le(data));
}

std::vector<std::string> SdoClient::list_slaves() const {
    CommandOutput output("ethercat slaves 2>/dev/null");
    std::vector<std::string> lines;
    while (auto line = output.read_line(line_limit)) {
        lines.push_back(std::move(*line));
    }
    return lines;
}

std::string SdoClient::slave_info(std::uint16_t position) const {
    CommandOutput output("ethercat slaves -p " + std::to_string(position) + " 2>/dev/null");
    if (!output.started()) {
        return "No slave";
    }
    std::string text;
    while (const auto line = output.read_line(line_limit)) {
        text += *line;
    }
    return text;
}

#include "param_text.hpp"

#include "i18n.hpp"
#include "number_text.hpp"

namespace {

std::string translated(const ParamDef& def, const char* key_suffix, std::string_view fallback) {
    const std::string key = std::string(def.id) + key_suffix;
    const std::string text = tr(key);
    return text == key ? std::string(fallback) : text;
}

} // namespace

std::string description_text(const ParamDef& def) {
    return translated(def, "_desc", def.name);
}

std::string unit_text(const ParamDef& def) {
    return translated(def, "_unit", def.unit);
}

std::string value_text(const ParamDef& def, double value) {
    return format_fixed(value, def.decimals < 0 ? 2 : def.decimals);
}

std::string range_text(const ParamDef& def) {
    return value_text(def, def.min_value) + " – " + value_text(def, def.max_value);
}

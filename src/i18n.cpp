/*
 * Fills one text table per language from the translation data and looks texts up in them by key.
 * The tables are filled during static initialisation, before main() runs. tr() reads the language
 * from the environment on each call, so a change of LANGUAGE applies from the next lookup.
 */
#include "i18n.hpp"

#include "i18n_texts.hpp"

#include <cstdlib>

LangStrings lang_ru;
LangStrings lang_zh;
LangStrings lang_en;

namespace {

void add(const Translation& text) {
    lang_ru.texts.emplace(text.key, text.ru);
    lang_zh.texts.emplace(text.key, text.zh);
    lang_en.texts.emplace(text.key, text.en);
}

bool build_lang_maps() {
    for (const Translation& text : interface_translations()) {
        add(text);
    }
    for (const ParamTranslation& param : param_translations()) {
        const std::string code(param.code);
        add({code + "_desc", param.ru, param.zh, param.en});
        add({code + "_unit", param.unit, param.unit, param.unit});
    }
    return true;
}

// Must stay below the tables: objects in one source file are initialised in order, and this
// initialiser fills them.
[[maybe_unused]] const bool init_lang_maps = build_lang_maps();

const LangStrings& table_for(std::string_view lang) {
    if (lang == "zh") {
        return lang_zh;
    }
    return lang == "en" ? lang_en : lang_ru;
}

} // namespace

std::string current_lang() {
    const char* language = std::getenv("LANGUAGE");
    return language ? std::string(language).substr(0, 2) : "ru";
}

std::string tr(const std::string& key) {
    return tr_in(current_lang(), key);
}

std::string tr_in(std::string_view lang, const std::string& key) {
    const auto& texts = table_for(lang).texts;
    const auto found = texts.find(key);
    return found != texts.end() ? found->second : key;
}

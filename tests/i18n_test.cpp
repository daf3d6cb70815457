#include "i18n.hpp"
#include "param_text.hpp"
#include "process.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Texts, EveryLanguageHasEveryKey) {
    for (const LangStrings* table : {&lang_ru, &lang_zh, &lang_en}) {
        EXPECT_EQ(table->texts.size(), 596U);
        for (const auto& [key, english] : lang_en.texts) {
            const std::string& text = table->texts.at(key);
            EXPECT_NE(text, key);
            EXPECT_TRUE(!text.empty() || key.ends_with("_unit")) << key;
        }
    }
}

TEST(Texts, ParameterTextsAgreeWithTheTable) {
    for (const ParamDef& def : param_db()->all()) {
        const std::string code(def.id);
        EXPECT_EQ(tr_in("en", code + "_desc"), def.name);
        for (const std::string lang : language_codes) {
            EXPECT_EQ(tr_in(lang, code + "_unit"), def.unit);
            EXPECT_EQ(tr_in(lang, code + "_desc") == def.name, lang == "en") << code;
        }
    }
}

TEST(Texts, TheFirstTwoBytesOfLanguageChooseTheTable) {
    const std::string russian_seconds = "\u0441";
    const std::pair<const char*, std::string> cases[] = {
        {"en", "s"},           {"en_US:de", "s"},       {"zh_CN.UTF-8", "秒"},
        {"", russian_seconds}, {"EN", russian_seconds}, {"de:en", russian_seconds},
        {"e", russian_seconds}};
    for (const auto& [language, expected] : cases) {
        set_environment("LANGUAGE", language);
        EXPECT_EQ(tr("graph_s"), expected) << language;
    }
    unsetenv("LANGUAGE");
    EXPECT_EQ(current_lang(), "ru");
}

TEST(Texts, AParameterWithoutTextsShowsItsOwn) {
    ParamDef def;
    def.id = "P0F.00";
    def.name = "Spare";
    def.unit = "mm";
    EXPECT_EQ(tr("P0F.00_desc"), "P0F.00_desc");
    EXPECT_EQ(description_text(def), "Spare");
    EXPECT_EQ(unit_text(def), "mm");
}

} // namespace

/*
 * Checks which language is chosen at startup from the arguments, the LANGUAGE variable and the
 * settings file, and what saving writes to that file. Tests prepare the file inside the Sandbox's
 * HOME, then call start_with, which sets the variable, makes the choice and reads it back.
 */
#include "i18n.hpp"
#include "process.hpp"
#include "sandbox.hpp"
#include "settings.hpp"

#include <gtest/gtest.h>

namespace {

class Settings : public testing::Test, protected Sandbox {
protected:
    static std::string start_with(const std::vector<const char*>& arguments, const char* language) {
        // The Sandbox has set LANGUAGE to "en", which would hide the file's choice. A null
        // argument leaves it unset, while "" sets it to an empty value.
        unsetenv("LANGUAGE");
        if (language) {
            set_environment("LANGUAGE", language);
        }
        choose_startup_language(arguments);
        return current_lang();
    }
};

TEST_F(Settings, OptionBeatsEnvironmentBeatsFile) {
    save_language("zh");
    // The first --lang wins over the second.
    EXPECT_EQ(start_with({"other", "--lang", "en", "--lang", "ru"}, "de"), "en");
    // Neither the form with an equals sign nor a --lang without a value counts.
    EXPECT_EQ(start_with({"--lang=en", "--lang"}, "de"), "de");
    EXPECT_EQ(start_with({}, ""), "zh");
    EXPECT_EQ(start_with({}, nullptr), "zh");
}

TEST_F(Settings, OnlyAnExactCodeInTheFileCounts) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"lang":"en"})", "en"},  {"{\"a\": \"en\", \"lang\" \n: \"zh\", \"b\": 1}", "zh"},
        {R"({"lang":"EN"})", "ru"},  {R"({"lang":"en "})", "ru"},
        {R"({"lang" "en"})", "ru"},  {R"({"lang":"en)", "ru"},
        {R"({"other":"en"})", "ru"}, {R"({"lang":)", "ru"},
        {"\xff\xfe", "ru"},          {"", "ru"}};
    for (const auto& [content, expected] : cases) {
        write_file(settings_file, content);
        EXPECT_EQ(start_with({}, nullptr), expected) << content;
    }
}

TEST_F(Settings, SavingReplacesTheWholeFile) {
    // Longer than the new content, so leftovers would show if the file were not truncated.
    write_file(settings_file, std::string(100, 'x'));
    save_language("zh");
    EXPECT_EQ(read_file(settings_file), "{\n  \"lang\": \"zh\"\n}\n");
}

TEST_F(Settings, AnUnusableHomeIsPassedOver) {
    // A directory in the file's place can be neither read nor written as a file.
    std::filesystem::create_directories(settings_file);
    save_language("en");
    EXPECT_EQ(start_with({}, nullptr), "ru");

    // Not a directory, so no settings path can be created below it.
    set_environment("HOME", "/dev/null");
    save_language("en");
    EXPECT_EQ(start_with({}, nullptr), "ru");

    unsetenv("HOME");
    save_language("en");
    EXPECT_EQ(start_with({}, nullptr), "ru");
}

} // namespace

/*
 * Checks how device facts are derived: language from a locale string or the environment, model
 * from a product-name file, operating system from uname, and an install id kept in the
 * preferences. Overrides take precedence over the system facts until they are cleared. Overrides
 * and preferences are shared by the whole process, so the fixture resets both after each test.
 */
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "platform/DeviceInfo.h"
#include "platform/Preferences.h"

namespace {

using platform::DeviceInfo;
using platform::Preferences;

class DeviceInfoTest : public ::testing::Test {
protected:
    void TearDown() override {
        DeviceInfo::SetOverrides({});
        Preferences::Install(nullptr);
    }
};

TEST_F(DeviceInfoTest, NamesTheLanguageOfALocale) {
    struct Case {
        const char* locale;
        const char* code;
        const char* name;
    };
    // The code is the part before the first separator, in lower case: "TR_tr@euro" gives "tr", and
    // a hyphen separates as well as an underscore. "C", "POSIX", an empty locale and an unknown
    // language such as "xx" all fall back to "en".
    const Case cases[] = {
        {"de_DE.UTF-8", "de", "German"}, {"fr_CA", "fr", "French"},
        {"pt-BR", "pt", "Portuguese"},   {"zh_CN.GB18030", "zh", "Chinese"},
        {"TR_tr@euro", "tr", "Turkish"}, {"ja", "ja", "Japanese"},
        {"C", "en", "English"},          {"POSIX", "en", "English"},
        {"C.UTF-8", "en", "English"},    {"", "en", "English"},
        {"xx_YY", "en", "English"},      {"en_GB.UTF-8", "en", "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const std::string code = DeviceInfo::LanguageCodeFromLocale(c.locale);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(DeviceInfo::LanguageName(code), c.name);
    }
}

TEST_F(DeviceInfoTest, ReadsTheLocaleFromTheEnvironmentInPosixOrder) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* expected;
    };
    // LC_ALL beats LC_MESSAGES, which beats LANG. An empty value counts as not set, so {"", "",
    // "es_ES"} gives Spanish; with none set the result is English.
    const Case cases[] = {
        {nullptr, nullptr, "it_IT.UTF-8", "Italian"}, {nullptr, "ko_KR", "it_IT", "Korean"},
        {"ru_RU", "ko_KR", "it_IT", "Russian"},       {"", "", "es_ES", "Spanish"},
        {nullptr, nullptr, nullptr, "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        test::ScopedEnvironment all("LC_ALL", c.all);
        test::ScopedEnvironment messages("LC_MESSAGES", c.messages);
        test::ScopedEnvironment lang("LANG", c.lang);
        EXPECT_EQ(DeviceInfo::Language(), c.expected);
    }
}

TEST_F(DeviceInfoTest, OverridesReplaceTheSystemFacts) {
    // Stays in place under the overrides, so that clearing them has a known language to return to.
    test::ScopedEnvironment lang("LANG", "de_DE.UTF-8");
    DeviceInfo::SetOverrides({.locale = "ko", .model = "Test Phone", .operatingSystem = "TestOS 1.0"});
    EXPECT_EQ(DeviceInfo::Language(), "Korean");
    EXPECT_EQ(DeviceInfo::LanguageCode(), "ko");
    EXPECT_EQ(DeviceInfo::Model(), "Test Phone");
    EXPECT_EQ(DeviceInfo::OperatingSystem(), "TestOS 1.0");

    DeviceInfo::SetOverrides({});
    EXPECT_EQ(DeviceInfo::Language(), "German");
    utsname name{};
    ASSERT_EQ(uname(&name), 0);
    // The expected text is built from uname here, because it differs from machine to machine.
    EXPECT_EQ(DeviceInfo::OperatingSystem(), std::string(name.sysname) + " " + name.release);
    EXPECT_FALSE(DeviceInfo::Model().empty());
}

TEST_F(DeviceInfoTest, ModelComesFromTheProductNameUnlessItIsMissingOrAPlaceholder) {
    test::TempFolder folder;
    // Surrounding blanks and line ends are trimmed. A name that is then empty, or is the filler
    // text some boards ship with, becomes "Desktop".
    const std::pair<const char*, const char*> cases[] = {
        {"ThinkPad X1 Carbon\n", "ThinkPad X1 Carbon"},
        {"  Mini PC  \r\n", "Mini PC"},
        {"\n", "Desktop"},
        {"To Be Filled By O.E.M.\n", "Desktop"},
    };
    for (const auto& [content, expected] : cases) {
        SCOPED_TRACE(content);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // it is read; opening it also truncates the previous case's content.
        std::ofstream(folder / "product_name") << content;
        EXPECT_EQ(DeviceInfo::ModelFromFile(folder / "product_name"), expected);
    }
    EXPECT_EQ(DeviceInfo::ModelFromFile(folder / "missing"), "Desktop");
}

TEST_F(DeviceInfoTest, InstallIdIsMadeOnceAndKeptInThePreferences) {
    const std::string id = DeviceInfo::InstallId();
    // The form of a random (version 4) UUID in lower case: the third group starts with 4, the
    // fourth with 8, 9, a or b.
    EXPECT_THAT(
        id, ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(Preferences::GetString(DeviceInfo::kInstallIdKey), id);
    EXPECT_EQ(DeviceInfo::InstallId(), id);

    // Replacing the preferences drops the stored id, so the next call has to make a new one.
    Preferences::Install(nullptr);
    EXPECT_NE(DeviceInfo::InstallId(), id);

    // A stored value is returned as it is, even when it does not look like a UUID.
    Preferences::SetString(DeviceInfo::kInstallIdKey, "kept-from-before");
    EXPECT_EQ(DeviceInfo::InstallId(), "kept-from-before");
}

}  // namespace

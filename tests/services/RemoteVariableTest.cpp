/*
 * Covers values bound to a key in the remote settings: variables that follow each arrival of
 * settings, and serializable values that may be fixed to a local one. Receive raises the login
 * event, the shared provider takes the settings, and its own event then updates the variables
 * before the call returns. That is why no test here steps the app.
 */
#include <nlohmann/json.hpp>
#include <string>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "services/OstGm.h"
#include "services/OstRemoteSettingsProvider.h"
#include "services/RemoteVariable.h"
#include "services/SerializableRemoteValue.h"
#include "support/LogCapture.h"

using engine::LogChannel;
using Json = nlohmann::json;

namespace {

struct RemoteVariableTest : ::testing::Test {
    // The provider exists before any login, as it does in the game.
    void SetUp() override {
        OstLog::IsDebugModeOn = true;
        OstGm::RemoteSettings();
    }
    void TearDown() override { OstLog::IsDebugModeOn = false; }

    static void Receive(const Json& settings) {
        // dump turns the settings into text, the form in which a login answer carries them.
        OstGm::Initialized.Raise(Json{{"settings", settings.dump()}}, OstGmGameSettings());
    }

    test::LogCapture log;
    engine::HeadlessApp app;
};

}  // namespace

TEST_F(RemoteVariableTest, VariablesKeepTheirDefaultsUntilSettingsArriveThenFollowThem) {
    RemoteBool flag("flag", false);
    RemoteInt count("count", 1);
    RemoteFloat speed("speed", 0.5f);
    RemoteString name("name", "default");
    int updates = 0;
    // Declared after count and updates, so it is dropped before either of them goes.
    engine::Subscription counted{count.ValueUpdated, [&updates] { ++updates; }};
    EXPECT_FALSE(count.IsUpdated());
    EXPECT_EQ(count.Value(), 1);

    Receive({{"flag", true}, {"count", 5}, {"speed", 2.25}, {"name", "remote"}});
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(count.Value(), 5);
    EXPECT_FLOAT_EQ(speed.Value(), 2.25f);
    EXPECT_EQ(name.Value(), "remote");
    EXPECT_TRUE(count.IsUpdated());
    EXPECT_EQ(updates, 1);
    // The default stays readable beside the remote value: 1 here, while Value gives 5.
    EXPECT_EQ(count.DefaultValue(), 1);
    EXPECT_EQ(count.Default(), 1);

    // Every later arrival is taken as well.
    OstGm::RemoteSettings().RemoteSettingsReceived.Raise(true);
    // The settings did not change, yet the count goes from 1 to 2: ValueUpdated marks each arrival
    // and not each change of value.
    EXPECT_EQ(updates, 2);
}

TEST_F(RemoteVariableTest, AVariableBuiltAfterTheSettingsTakesTheRemoteValueAtOnce) {
    Receive({{"count", 8}});
    // No event is raised after this line, so the constructor itself must look the value up.
    RemoteInt count("count", 1);
    EXPECT_EQ(count.Value(), 8);
    EXPECT_TRUE(count.IsUpdated());
}

TEST_F(RemoteVariableTest, MissingKeysWarnAndKeepTheValueAndUnparsableValuesGiveZero) {
    RemoteInt missing("missing", 4);
    RemoteInt word("word", 4);
    Receive({{"word", "abc"}});
    EXPECT_EQ(missing.Value(), 4);
    EXPECT_FALSE(missing.IsUpdated());
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "Key: 'missing' does not exist in KorRemoteSettings."));
    // The key exists, so the variable takes the failed parse as 0 and does not fall back to its
    // default of 4.
    EXPECT_EQ(word.Value(), 0);
}

TEST_F(RemoteVariableTest, AnEmptyKeyMakesAConstant) {
    // An entry under the empty key does exist, so keeping 3 shows that the variable does not look
    // it up, either when built or on a later arrival.
    Receive({{"", 9}});
    RemoteInt constant("", 3);
    OstGm::RemoteSettings().RemoteSettingsReceived.Raise(true);
    EXPECT_EQ(constant.Value(), 3);
    EXPECT_FALSE(constant.IsUpdated());
}

TEST_F(RemoteVariableTest, TextFormsAndConversions) {
    const RemoteBool flag("", true);
    const RemoteInt count("", -12);
    const RemoteFloat speed("", 1.5f);
    const RemoteString name("", "ring");
    // Holding references to the common base lets one loop check four types; the constants above
    // must outlive the table.
    const struct {
        const RemoteVariable& variable;
        const char* text;
    } cases[] = {{flag, "True"}, {count, "-12"}, {speed, "1.5"}, {name, "ring"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.variable.ConvertToString(), c.text);
        EXPECT_EQ(static_cast<std::string>(c.variable), c.text);
    }
    // Each line relies on an implicit conversion to the plain type, without a call to Value.
    const bool asBool = flag;
    const int asInt = count;
    const float asFloat = speed;
    const std::string asText = name;
    EXPECT_TRUE(asBool);
    EXPECT_EQ(asInt, -12);
    EXPECT_FLOAT_EQ(asFloat, 1.5f);
    EXPECT_EQ(asText, "ring");
}

TEST_F(RemoteVariableTest, ADestroyedVariableNoLongerListens) {
    { RemoteInt gone("count", 1); }
    Receive({{"count", 2}});  // would touch freed memory if the variable still listened
    EXPECT_TRUE(OstGm::RemoteSettings().IsRemoteSettingsReceived());
}

TEST_F(RemoteVariableTest, SerializableValuesReadTheRemoteValueOnlyWithARemoteKey) {
    // Shares its key and default with the next value and differs in the first argument alone, so
    // the 7.5 received later must reach just one of them.
    const SerializableRemoteFloat fixed(false, "price", 3.0f);
    const SerializableRemoteFloat remote(true, "price", 3.0f);
    const SerializableRemoteString title(true, "title", "Shop");
    EXPECT_FLOAT_EQ(remote.Value(), 3.0f);

    Receive({{"price", 7.5}});
    EXPECT_FLOAT_EQ(fixed.Value(), 3.0f);
    EXPECT_FLOAT_EQ(remote.Value(), 7.5f);
    // The remote key is switched on but absent from the settings, so the local text is used and a
    // warning is logged.
    EXPECT_EQ(title.Value(), "Shop");
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "Key: 'title' does not exist in KorRemoteSettings."));
}

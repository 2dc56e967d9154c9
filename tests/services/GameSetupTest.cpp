/*
 * Checks how GameSetup gets its values from a JSON file and the environment, and that the secret
 * key leaks neither into the log nor into the preferences. Parse throws on unusable text, while
 * Load logs the reason and falls back to offline defaults. Variables are applied over the file's
 * values. The fixture gives each test its own folder and takes away the variables that would
 * interfere.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "platform/AppInfo.h"
#include "platform/Preferences.h"
#include "platform/ScopedEnvironment.h"
#include "platform/TempFolder.h"
#include "services/GameSetup.h"
#include "services/OstGmConfig.h"
#include "support/LogCapture.h"

using engine::LogChannel;

namespace {

// Found by plain text search, so it must not resemble anything else that is logged or stored.
constexpr const char* kSecret = "s3cr3t-k3y-value";

// Keeps every value written, so a test can look for one that must never be stored.
class RecordingStore final : public platform::PreferenceStore {
public:
    bool HasKey(std::string_view key) const override { return _values.count(std::string(key)) > 0; }
    void DeleteKey(std::string_view key) override { _values.erase(std::string(key)); }
    void DeleteAll() override { _values.clear(); }
    std::optional<platform::PreferenceValue> Read(std::string_view key) const override {
        const auto it = _values.find(std::string(key));
        if (it == _values.end()) return std::nullopt;
        return it->second;
    }
    void Write(std::string_view key, const platform::PreferenceValue& value) override {
        _values[std::string(key)] = value;
        // This text only grows: a value that is overwritten or deleted later can still be found in
        // it.
        written += std::string(key) + "=";
        // get_if gives null for a value that is not text, so such a write leaves just its key and
        // "=".
        if (const auto* text = std::get_if<std::string>(&value)) written += *text;
        written += "\n";
    }

    std::string written;

private:
    std::map<std::string, platform::PreferenceValue> _values;
};

struct GameSetupTest : ::testing::Test {
    // Each call replaces the same game.json. The temporary stream is closed before the path is
    // returned, so Load sees the full text.
    std::filesystem::path Write(const std::string& text) {
        const std::filesystem::path file = folder.Path() / "game.json";
        std::ofstream(file) << text;
        return file;
    }

    test::TempFolder folder;
    test::LogCapture log;
    // Variables win over the file, so one set on the developer's machine would replace what a test
    // writes there.
    test::ScopedEnvironment baseUrl{GameSetup::kBaseUrlVariable, nullptr};
    test::ScopedEnvironment gameId{GameSetup::kGameIdVariable, nullptr};
    test::ScopedEnvironment secretKey{GameSetup::kSecretKeyVariable, nullptr};
};

}  // namespace

TEST_F(GameSetupTest, TheCommittedFileIsOfflineWithPlaceholders) {
    const GameSetup setup = GameSetup::Load();
    // Needed because Load answers a missing or broken file with defaults that are offline and have
    // game id 0 as well. Without this check such a file would pass most of the test.
    EXPECT_FALSE(log.Contains(LogChannel::Error, "GameSetup"));
    EXPECT_TRUE(setup.IsOffline());
    EXPECT_EQ(setup.GameId, 0);
    EXPECT_TRUE(setup.SecretKey.empty());
    EXPECT_FALSE(setup.Settings.AppStoreId.empty());
}

TEST_F(GameSetupTest, TheFileGivesEveryValue) {
    const GameSetup setup = GameSetup::Load(Write(R"({"gameId":42,"secretKey":"abc",
        "baseUrl":"https://127.0.0.1/tracker","appStoreId":"123","persistentProgressEnabled":true,
        "subscriptionEnabled":true,"legacyMarketingEnabled":true,"androidStorePagePrefix":"a:",
        "iosStorePagePrefix":"i:"})"));
    EXPECT_EQ(setup.GameId, 42);
    EXPECT_EQ(setup.SecretKey, "abc");
    EXPECT_EQ(setup.BaseUrl, "https://127.0.0.1/tracker");
    EXPECT_FALSE(setup.IsOffline());
    EXPECT_EQ(setup.Settings.AppStoreId, "123");
    EXPECT_TRUE(setup.Settings.PersistentProgressEnabled);
    EXPECT_TRUE(setup.Settings.SubscriptionEnabled);
    EXPECT_TRUE(setup.Settings.LegacyMarketingEnabled);
    EXPECT_EQ(setup.AndroidStorePagePrefix, "a:");
    EXPECT_EQ(setup.IosStorePagePrefix, "i:");
}

TEST_F(GameSetupTest, UnusableFilesAreReportedAndLeaveTheOfflineDefaults) {
    // One row for each way to be unusable: broken text, valid JSON that is not an object, and a
    // field of the wrong type. The last reason includes the quotes, so the message must name the
    // field.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {{"{oops", "not JSON"}, {"[1]", "not a JSON object"}, {R"({"gameId":"x"})", "\"gameId\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_THROW(GameSetup::Parse(c.text), std::invalid_argument);
        // The log is cleared for each row, so a reason left by the row before cannot satisfy the
        // check.
        log.Clear();
        const GameSetup setup = GameSetup::Load(Write(c.text));
        EXPECT_TRUE(log.Contains(LogChannel::Error, c.reason));
        EXPECT_TRUE(setup.IsOffline());
        EXPECT_EQ(setup.GameId, 0);
    }
    // A file that cannot be opened ends in the same defaults, with a message of its own.
    log.Clear();
    EXPECT_TRUE(GameSetup::Load(folder.Path() / "missing.json").IsOffline());
    EXPECT_TRUE(log.Contains(LogChannel::Error, "cannot read"));
}

TEST_F(GameSetupTest, TheEnvironmentOverridesTheFile) {
    test::ScopedEnvironment url{GameSetup::kBaseUrlVariable, "http://127.0.0.1:1/tracker"};
    test::ScopedEnvironment id{GameSetup::kGameIdVariable, "77"};
    test::ScopedEnvironment key{GameSetup::kSecretKeyVariable, "from-env"};
    const GameSetup setup = GameSetup::Load(Write(R"({"gameId":1,"secretKey":"file","baseUrl":""})"));
    EXPECT_EQ(setup.BaseUrl, "http://127.0.0.1:1/tracker");
    EXPECT_EQ(setup.GameId, 77);
    EXPECT_EQ(setup.SecretKey, "from-env");

    // "7x" begins with a digit, so a lenient conversion would give 7. The whole text must be a
    // number; otherwise the error is logged and the file's 1 stays.
    test::ScopedEnvironment badId{GameSetup::kGameIdVariable, "7x"};
    EXPECT_EQ(GameSetup::Load(Write(R"({"gameId":1})")).GameId, 1);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "is not an integer"));
}

TEST_F(GameSetupTest, TheAssetsFolderComesFromTheEnvironmentFirst) {
    test::ScopedEnvironment assets{GameSetup::kAssetsVariable, folder.Path().c_str()};
    EXPECT_EQ(GameSetup::AssetsFolder(), folder.Path());
}

TEST_F(GameSetupTest, TheSecretKeyIsNeverLoggedNorStored) {
    auto store = std::make_unique<RecordingStore>();
    // Taken before the move, since Preferences owns the store afterwards.
    RecordingStore& recorded = *store;
    // Installed before the app and the config exist, so that their writes are caught from the
    // start.
    platform::Preferences::Install(std::move(store));
    OstLog::IsDebugModeOn = true;
    engine::HeadlessApp app;
    test::ScopedEnvironment key{GameSetup::kSecretKeyVariable, kSecret};
    // Makes Load log an error while the secret is in use, so that the error path is searched too.
    // The game id then stays at the file's 5.
    test::ScopedEnvironment badId{GameSetup::kGameIdVariable, "bad"};
    platform::AppInfo::SetVersion("1.0.0");

    const GameSetup setup = GameSetup::Load(Write(R"({"gameId":5,"secretKey":"other"})"));
    // The file holds a different key. If that one had won, the searches below would look for a
    // text nobody used and prove nothing.
    ASSERT_EQ(setup.SecretKey, kSecret);
    OstGmConfig config(setup.GameId, setup.SecretKey);
    // These calls and the frame after them make the config do its usual work, so that there are
    // log entries and stored values to search.
    config.ClientVersion();
    config.OnAdvertisingIdReceived("ad-id");
    config.SetLastActiveAt(DateTime::UtcNow());
    app.Step();

    EXPECT_EQ(config.SecretKey, kSecret);
    // A search through an empty log would succeed without proving anything; the check on the
    // recorded writes below is there for the same reason.
    EXPECT_FALSE(log.Entries().empty());
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.text.find(kSecret), std::string::npos);
    EXPECT_FALSE(recorded.written.empty());
    EXPECT_EQ(recorded.written.find(kSecret), std::string::npos);
    OstLog::IsDebugModeOn = false;
    platform::AppInfo::ResetToDefaults();
}

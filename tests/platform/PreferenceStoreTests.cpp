#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

using platform::PreferenceStore;
using platform::PreferenceValue;

struct StoreMaker {
    std::string name;
    std::function<std::unique_ptr<PreferenceStore>(const test::TempFolder&)> make;
};
void PrintTo(const StoreMaker& maker, std::ostream* out) {
    *out << maker.name;
}

// Every store must behave the same through the interface.
class PreferenceStoreContract : public ::testing::TestWithParam<StoreMaker> {
protected:
    test::TempFolder _folder;
    std::unique_ptr<PreferenceStore> _store = GetParam().make(_folder);
};

void SetTyped(PreferenceStore& store, const std::string& key, const PreferenceValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) store.SetInt(key, v);
            if constexpr (std::is_same_v<T, float>) store.SetFloat(key, v);
            if constexpr (std::is_same_v<T, std::string>) store.SetString(key, v);
            if constexpr (std::is_same_v<T, std::int64_t>) store.SetInt64(key, v);
        },
        value);
}

// What each typed getter returns for a key, with defaults no test value uses.
struct Reading {
    int asInt;
    float asFloat;
    std::string asString;
    std::int64_t asInt64;
};
constexpr int kIntDefault = 111;
constexpr float kFloatDefault = 2.5f;
constexpr const char* kStringDefault = "fallback";
constexpr std::int64_t kInt64Default = 333;

Reading ReadAll(const PreferenceStore& store, const std::string& key) {
    return {store.GetInt(key, kIntDefault), store.GetFloat(key, kFloatDefault),
            store.GetString(key, kStringDefault), store.GetInt64(key, kInt64Default)};
}

TEST_P(PreferenceStoreContract, RoundTripsEveryKind) {
    const std::vector<std::pair<std::string, PreferenceValue>> cases = {
        {"int zero", 0},
        {"int min", std::numeric_limits<int>::min()},
        {"int max", std::numeric_limits<int>::max()},
        {"float", -0.15625f},
        {"float tiny", std::numeric_limits<float>::denorm_min()},
        {"float huge", -std::numeric_limits<float>::max()},
        {"float infinite", std::numeric_limits<float>::infinity()},
        {"string empty", std::string()},
        {"string unicode", std::string("Grüße, 日本語, Ελληνικά 🎱")},
        {"string with nul", std::string("a\0b", 3)},
        {"int64 min", std::numeric_limits<std::int64_t>::min()},
        {"int64 max", std::numeric_limits<std::int64_t>::max()},
        {"int64 past int", std::int64_t{1} << 40},
    };
    for (const auto& [key, value] : cases) SetTyped(*_store, key, value);
    _store->SetFloat("float nan", std::numeric_limits<float>::quiet_NaN());

    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(_store->Read(key), value);
    }
    EXPECT_TRUE(std::isnan(_store->GetFloat("float nan")));
}

TEST_P(PreferenceStoreContract, GetterOfAnotherKindGivesItsDefault) {
    _store->SetInt("int", 7);
    _store->SetFloat("float", 0.75f);
    _store->SetString("string", "text");
    _store->SetInt64("int64", 9);

    const Reading asInt = ReadAll(*_store, "int");
    EXPECT_EQ(asInt.asInt, 7);
    EXPECT_EQ(asInt.asFloat, kFloatDefault);
    EXPECT_EQ(asInt.asString, kStringDefault);
    EXPECT_EQ(asInt.asInt64, kInt64Default);

    const Reading asFloat = ReadAll(*_store, "float");
    EXPECT_EQ(asFloat.asInt, kIntDefault);
    EXPECT_EQ(asFloat.asFloat, 0.75f);
    EXPECT_EQ(asFloat.asString, kStringDefault);
    EXPECT_EQ(asFloat.asInt64, kInt64Default);

    const Reading asString = ReadAll(*_store, "string");
    EXPECT_EQ(asString.asInt, kIntDefault);
    EXPECT_EQ(asString.asFloat, kFloatDefault);
    EXPECT_EQ(asString.asString, "text");
    EXPECT_EQ(asString.asInt64, kInt64Default);

    const Reading asInt64 = ReadAll(*_store, "int64");
    EXPECT_EQ(asInt64.asInt, kIntDefault);
    EXPECT_EQ(asInt64.asFloat, kFloatDefault);
    EXPECT_EQ(asInt64.asString, kStringDefault);
    EXPECT_EQ(asInt64.asInt64, 9);

    const Reading missing = ReadAll(*_store, "missing");
    EXPECT_EQ(missing.asInt, kIntDefault);
    EXPECT_EQ(missing.asString, kStringDefault);
}

TEST_P(PreferenceStoreContract, SettingAnotherKindReplacesTheValue) {
    _store->SetInt("key", 5);
    _store->SetString("key", "five");
    EXPECT_EQ(_store->GetInt("key", -1), -1);
    EXPECT_EQ(_store->GetString("key"), "five");

    _store->SetInt64("key", 6);
    EXPECT_EQ(_store->GetString("key", "none"), "none");
    EXPECT_EQ(_store->GetInt64("key"), 6);
}

TEST_P(PreferenceStoreContract, HasDeleteAndDeleteAll) {
    EXPECT_FALSE(_store->HasKey("a"));
    _store->SetInt("a", 1);
    _store->SetString("b", "2");
    _store->SetFloat("c", 3.0f);
    EXPECT_TRUE(_store->HasKey("a"));

    _store->DeleteKey("a");
    _store->DeleteKey("never set");
    EXPECT_FALSE(_store->HasKey("a"));
    EXPECT_EQ(_store->GetInt("a", -1), -1);
    EXPECT_TRUE(_store->HasKey("b"));

    _store->DeleteAll();
    EXPECT_FALSE(_store->HasKey("b"));
    EXPECT_FALSE(_store->HasKey("c"));
    _store->SetInt("a", 4);
    EXPECT_EQ(_store->GetInt("a"), 4);
}

TEST_P(PreferenceStoreContract, KeysAreTakenVerbatim) {
    const std::vector<std::string> keys = {
        "it's", "\"quoted\"", "'; DROP TABLE preferences; --", "%", "_", "a%", "", " padded ", "ключ",
    };
    for (size_t i = 0; i < keys.size(); ++i) _store->SetInt(keys[i], static_cast<int>(i));
    _store->DeleteKey("%");

    EXPECT_FALSE(_store->HasKey("%"));
    EXPECT_FALSE(_store->HasKey("padded"));
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == "%") continue;
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(_store->GetInt(keys[i], -1), static_cast<int>(i));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreContract,
    ::testing::Values(StoreMaker{"Memory",
                                 [](const test::TempFolder&) -> std::unique_ptr<PreferenceStore> {
                                     return std::make_unique<platform::MemoryPreferenceStore>();
                                 }},
                      StoreMaker{"Sqlite",
                                 [](const test::TempFolder& folder) -> std::unique_ptr<PreferenceStore> {
                                     return std::make_unique<platform::SqlitePreferenceStore>(
                                         folder / "preferences.db");
                                 }}),
    [](const ::testing::TestParamInfo<StoreMaker>& info) { return info.param.name; });

}  // namespace

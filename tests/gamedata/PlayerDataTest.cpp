/*
 * Pins how the player's saved values move between memory, the preference store and change events.
 * Some values are held: read from the store once and then served from memory, while the others are
 * read again on each call. To tell the two apart, tests write to the store directly, behind the
 * back of PlayerData, and then call its getters. Event tests look at the store from inside a
 * handler, which shows whether the write came before or after the raise. The last tests cover a
 * one-time conversion of old usage counts that depends on the client configuration.
 */
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/VibrationController.h"
#include "gamedata/PlayerData.h"
#include "platform/Preferences.h"
#include "services/OstGm.h"
#include "support/LogCapture.h"

using platform::Preferences;

namespace {

// Records each raise of an event with what the store held for a key at that moment.
struct Raised {
    std::string what;
    // Read by the handler itself, so it tells whether the store was written before the event.
    int stored;
    // Lets a whole vector of records be compared in one check, order included.
    bool operator==(const Raised&) const = default;
};

}  // namespace

TEST(PlayerData, IntValuesDefaultsHeldRuleAndRoundTrip) {
    struct Case {
        std::string_view key;
        int (*get)();
        void (*set)(int);
        int defaultValue;
        // True if the value stays in memory after its first read and ignores later changes made
        // directly in the store.
        bool held;
    };
    const std::vector<Case> cases{
        {"CoinAmount", &PlayerData::CoinAmount, &PlayerData::SetCoinAmount, 80, true},
        {"EnergyAmount", &PlayerData::EnergyAmount, &PlayerData::SetEnergyAmount, 5, false},
        {"UndoFreeUsages", &PlayerData::UndoFreeUsages, &PlayerData::SetUndoFreeUsages, 0, false},
        {"PopOneFreeUsages", &PlayerData::PopOneFreeUsages, &PlayerData::SetPopOneFreeUsages, 0, false},
        {"RainbowBallFreeUsages", &PlayerData::RainbowBallFreeUsages, &PlayerData::SetRainbowBallFreeUsages,
         0, false},
        {"DiscoBallFreeUsages", &PlayerData::DiscoBallFreeUsages, &PlayerData::SetDiscoBallFreeUsages, 0,
         false},
        {"DynamiteBallFreeUsages", &PlayerData::DynamiteBallFreeUsages,
         &PlayerData::SetDynamiteBallFreeUsages, 0, false},
        {"PlayerLevel", &PlayerData::PlayerLevel, &PlayerData::SetPlayerLevel, 1, true},
        {"CurrentMultiplier", &PlayerData::CurrentMultiplier, &PlayerData::SetCurrentMultiplier, 1, true},
        {"RandomUnlockPriceMultiplierAfterBuy", &PlayerData::RandomUnlockPriceMultiplierAfterBuy,
         &PlayerData::SetRandomUnlockPriceMultiplierAfterBuy, 2, false},
        {"CurrentLevelRewardIndex", &PlayerData::CurrentLevelRewardIndex,
         &PlayerData::SetCurrentLevelRewardIndex, 0, false},
        {"CurrentStarRewardIndex", &PlayerData::CurrentStarRewardIndex,
         &PlayerData::SetCurrentStarRewardIndex, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // This first read also matters for what follows: it is what puts a held value into memory
        // before the store is changed below.
        EXPECT_EQ(c.get(), c.defaultValue);
        EXPECT_FALSE(Preferences::HasKey(c.key));  // a default is never written back
        // Written past PlayerData. CoinAmount is held and still gives 80, whereas EnergyAmount is
        // read again and gives 40.
        Preferences::SetInt(c.key, 40);
        EXPECT_EQ(c.get(), c.held ? c.defaultValue : 40);
        // Seven above the default is neither the default nor 40 in any row, so the setter always
        // has a real change to store: CoinAmount goes to 87, EnergyAmount to 12.
        c.set(c.defaultValue + 7);
        EXPECT_EQ(c.get(), c.defaultValue + 7);
        // The fallback of -1 would show up if the key had not been written.
        EXPECT_EQ(Preferences::GetInt(c.key, -1), c.defaultValue + 7);
    }
}

TEST(PlayerData, FloatAndTextValuesAreReadFromTheStore) {
    struct FloatCase {
        std::string_view key;
        float (*get)();
        void (*set)(float);
        float defaultValue;
    };
    for (const FloatCase& c : {FloatCase{"SpecialOfferCooldown", &PlayerData::SpecialOfferCooldown,
                                         &PlayerData::SetSpecialOfferCooldown, 60.0f},
                               FloatCase{"RandomUnlockPrice", &PlayerData::RandomUnlockPrice,
                                         &PlayerData::SetRandomUnlockPrice, 50.0f},
                               FloatCase{"SkinShopGetCoinAmount", &PlayerData::SkinShopGetCoinAmount,
                                         &PlayerData::SetSkinShopGetCoinAmount, 250.0f}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), c.defaultValue);
        EXPECT_FALSE(Preferences::HasKey(c.key));
        // 12.5 and 3.25 are exact in binary, so the floats can be compared for equality.
        c.set(12.5f);
        EXPECT_EQ(Preferences::GetFloat(c.key), 12.5f);
        // A direct store write shows that the getter reads the store again instead of keeping the
        // 12.5.
        Preferences::SetFloat(c.key, 3.25f);
        EXPECT_EQ(c.get(), 3.25f);
    }

    struct TextCase {
        std::string_view key;
        std::string (*get)();
        void (*set)(const std::string&);
    };
    const std::string date = "03/07/2026 14:05:09";
    for (const TextCase& c :
         {TextCase{"FullEnergyDate", &PlayerData::FullEnergyDate, &PlayerData::SetFullEnergyDate},
          TextCase{"InfiniteEnergyEndDate", &PlayerData::InfiniteEnergyEndDate,
                   &PlayerData::SetInfiniteEnergyEndDate},
          TextCase{"BonusEndTime", &PlayerData::BonusEndTime, &PlayerData::SetBonusEndTime},
          TextCase{"balloonBonusEndTime", &PlayerData::BalloonBonusEndTime,
                   &PlayerData::SetBalloonBonusEndTime},
          TextCase{"SpecialOfferEndTime", &PlayerData::SpecialOfferEndTime,
                   &PlayerData::SetSpecialOfferEndTime}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), "");
        EXPECT_FALSE(Preferences::HasKey(c.key));
        // The setter must store the text unchanged; no date is parsed or reformatted on the way.
        c.set(date);
        EXPECT_EQ(Preferences::GetString(c.key), date);
        Preferences::SetString(c.key, "not a date");  // kept as it stands
        EXPECT_EQ(c.get(), "not a date");
    }
}

TEST(PlayerData, YesNoValuesStoreOneOrZeroAndOnlyOneReadsAsYes) {
    struct Case {
        std::string_view key;
        // Function objects rather than plain pointers, because vibration is read and set through
        // an instance and needs a capture.
        std::function<bool()> get;
        std::function<void(bool)> set;
        bool defaultValue;
        bool held;
    };
    PlayerData& instance = PlayerData::Instance();
    const std::vector<Case> cases{
        {"IsPlayedFirstTime", &PlayerData::IsPlayedFirstTime, &PlayerData::SetIsPlayedFirstTime, false, true},
        {"IsTutorial", &PlayerData::IsTutorial, &PlayerData::SetIsTutorial, true, true},
        {"SpecialOfferBought", &PlayerData::SpecialOfferBought, &PlayerData::SetSpecialOfferBought, false,
         false},
        {"ChangedProfileNameOnce", &PlayerData::ChangedProfileNameOnce,
         &PlayerData::SetChangedProfileNameOnce, false, false},
        {"Vibration", [&] { return instance.Vibration(); }, [&](bool on) { instance.SetVibration(on); }, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), c.defaultValue);
        EXPECT_FALSE(Preferences::HasKey(c.key));
        // Both directions are written, yes first, so that a held value ends on no for the checks
        // below.
        c.set(true);
        EXPECT_EQ(Preferences::GetInt(c.key, -1), 1);
        c.set(false);
        EXPECT_EQ(Preferences::GetInt(c.key, -1), 0);
        Preferences::SetInt(c.key, 2);
        // A held value would answer from memory and say nothing about how 2 is read; the next test
        // covers that for one of them.
        if (!c.held) {
            EXPECT_FALSE(c.get());
        }
        Preferences::SetInt(c.key, 1);
        // SpecialOfferBought turns to yes here, while IsTutorial stays at the no set above.
        EXPECT_EQ(c.get(), !c.held);  // a held value keeps what was last set
    }
}

TEST(PlayerData, YesNoHeldValueStoredAsTwoReadsAsNo) {
    // Has to be stored before the first read, as a held value looks at the store once. The default
    // is yes, so a no proves that the 2 was read and not replaced by the default.
    Preferences::SetInt("IsTutorial", 2);
    EXPECT_FALSE(PlayerData::IsTutorial());
}

TEST(PlayerData, HeldRecordsAreReadOnceFromTheirJson) {
    // All four are stored before any getter runs, since the first read fixes what stays in memory.
    Preferences::SetString("Score", R"({"_prefix":2.5,"_power":4})");
    Preferences::SetString("UnlockedSets", R"({"SetIds":[0,3,14]})");
    Preferences::SetString("ProfileData", R"({"Name":"Mira"})");
    Preferences::SetInt("SelectedSet", 9);

    EXPECT_EQ(PlayerData::Score(), ScientificFloat(2.5f, 4));
    // The stored ids 0, 3 and 14 are the enumeration's own numbers and come back in the stored
    // order.
    EXPECT_EQ(PlayerData::UnlockedSets(),
              (std::vector<BallSetID>{BallSetID::Colored, BallSetID::Transport, BallSetID::Hat}));
    EXPECT_EQ(PlayerData::ProfileData(), ProfileData("Mira", 0));  // a missing field keeps its default
    EXPECT_EQ(PlayerData::SelectedSet(), BallSetID::FruitFace);

    // With the store emptied, the same answers can come from memory alone.
    Preferences::DeleteAll();
    EXPECT_EQ(PlayerData::Score(), ScientificFloat(2.5f, 4));
    EXPECT_EQ(PlayerData::UnlockedSets().size(), 3u);
    EXPECT_EQ(PlayerData::ProfileData().Name, "Mira");
    EXPECT_EQ(PlayerData::SelectedSet(), BallSetID::FruitFace);
}

TEST(PlayerData, RecordsDefaultAndWriteTheirJson) {
    // The defaults are read first, which also loads the records into memory before they are
    // changed.
    EXPECT_EQ(PlayerData::Score(), ScientificFloat::Zero);
    EXPECT_TRUE(PlayerData::UnlockedSets().empty());
    EXPECT_EQ(PlayerData::ProfileData(), ProfileData("Username", 0));
    EXPECT_EQ(PlayerData::SelectedSet(), BallSetID::Colored);

    PlayerData::SetScore(ScientificFloat(1.5f, 3));
    PlayerData::SetProfileData(ProfileData("Ada", 4));
    PlayerData::SetSelectedSet(BallSetID::Gems);
    // The list handed out is the memory copy: a change to it is stored by writing it back.
    PlayerData::UnlockedSets().push_back(BallSetID::Emoji);
    // The push above changed memory without touching the store, so the key is still absent until
    // the setter is called.
    EXPECT_FALSE(Preferences::HasKey("UnlockedSets"));
    PlayerData::SetUnlockedSets(PlayerData::UnlockedSets());

    using nlohmann::json;
    // Parsed before comparing, so key order and spacing in the stored text do not matter.
    EXPECT_EQ(json::parse(Preferences::GetString("Score")), json({{"_prefix", 1.5}, {"_power", 3}}));
    EXPECT_EQ(json::parse(Preferences::GetString("ProfileData")),
              json({{"Name", "Ada"}, {"ProfilePictureIndex", 4}}));
    // Emoji has the number 1, so the list with that one set is stored as [1].
    EXPECT_EQ(json::parse(Preferences::GetString("UnlockedSets")), json({{"SetIds", {1}}}));
    EXPECT_EQ(Preferences::GetInt("SelectedSet"), 4);
    EXPECT_EQ(PlayerData::Score(), ScientificFloat(1.5f, 3));

    // Removing the key makes a write visible: had the setter stored the equal score again, the key
    // would be back.
    Preferences::DeleteKey("Score");
    PlayerData::SetScore(ScientificFloat(1.5f, 3));
    EXPECT_FALSE(Preferences::HasKey("Score"));  // an equal score writes nothing
}

TEST(PlayerData, StoredValueThatIsNoValidRecordReadsAsTheDefault) {
    // Must be in place before the first read of each record, which is when the warnings are
    // logged.
    test::LogCapture log;
    // Three ways to be invalid: text cut off in the middle, a word where a list belongs, and a
    // number where text belongs.
    const std::vector<std::pair<std::string, platform::PreferenceValue>> stored{
        {"Score", std::string(R"({"_prefix":1.5,)")},
        {"UnlockedSets", std::string(R"({"SetIds":"all"})")},
        {"ProfileData", 3},
    };
    // Goes to the store itself because it takes a value of either kind, text or number, through
    // one call.
    for (const auto& [key, value] : stored) Preferences::Store().Write(key, value);

    EXPECT_EQ(PlayerData::Score(), ScientificFloat::Zero);
    EXPECT_TRUE(PlayerData::UnlockedSets().empty());
    EXPECT_EQ(PlayerData::ProfileData(), ProfileData());
    for (const auto& [key, value] : stored) {
        // The key is looked for with its quotation marks, so a warning that merely contains the
        // word does not count.
        EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "\"" + key + "\"")) << key;
        EXPECT_EQ(Preferences::Store().Read(key), value) << key;  // left for a later write to replace
    }
}

TEST(PlayerData, RewritingAHeldOrRememberedValueStoresAndRaisesNothing) {
    // One counter for all four events, since the expected total is zero.
    int raised = 0;
    engine::Subscription coins(PlayerData::CoinAmountChanged, [&](std::optional<int>) { ++raised; });
    engine::Subscription energy(PlayerData::EnergyAmountChanged, [&](int) { ++raised; });
    engine::Subscription level(PlayerData::PlayerLevelChanged, [&](int, int) { ++raised; });
    engine::Subscription multiplier(PlayerData::CurrentMultiplierChanged, [&](int) { ++raised; });

    struct Case {
        std::string_view key;
        std::function<void()> write;
    };
    // Each write reads the current value first and hands the same one back, so there is nothing
    // new to store.
    const std::vector<Case> cases{
        {"CoinAmount", [] { PlayerData::SetCoinAmount(PlayerData::CoinAmount()); }},
        {"PlayerLevel", [] { PlayerData::SetPlayerLevel(PlayerData::PlayerLevel()); }},
        {"CurrentMultiplier", [] { PlayerData::SetCurrentMultiplier(PlayerData::CurrentMultiplier()); }},
        {"EnergyAmount", [] { PlayerData::SetEnergyAmount(PlayerData::EnergyAmount()); }},
        {"FullEnergyDate", [] { PlayerData::SetFullEnergyDate(PlayerData::FullEnergyDate()); }},
        {"InfiniteEnergyEndDate",
         [] { PlayerData::SetInfiniteEnergyEndDate(PlayerData::InfiniteEnergyEndDate()); }},
    };
    for (const Case& c : cases) {
        c.write();
        // No key existed at the start and a default is not written on reading, so a key found here
        // could come only from the setter.
        EXPECT_FALSE(Preferences::HasKey(c.key)) << c.key;
    }
    EXPECT_EQ(raised, 0);
}

TEST(PlayerData, EnergyZeroBeforeAnyReadStoresNothing) {
    // No getter has run yet, so this write comes before the stored or default value is known. It
    // is dropped, and the read that follows gives the default of 5, not 0.
    PlayerData::SetEnergyAmount(0);
    EXPECT_FALSE(Preferences::HasKey("EnergyAmount"));
    EXPECT_EQ(PlayerData::EnergyAmount(), 5);
}

TEST(PlayerData, EventsCarryTheNewValueAfterTheStoreWrite) {
    std::vector<Raised> raised;
    // An event that carries no amount would be recorded as -1 and fail the comparison.
    engine::Subscription coins(PlayerData::CoinAmountChanged, [&](std::optional<int> value) {
        raised.push_back({"coins " + std::to_string(value.value_or(-1)), Preferences::GetInt("CoinAmount")});
    });
    engine::Subscription energy(PlayerData::EnergyAmountChanged, [&](int value) {
        raised.push_back({"energy " + std::to_string(value), Preferences::GetInt("EnergyAmount")});
    });
    engine::Subscription multiplier(PlayerData::CurrentMultiplierChanged, [&](int value) {
        raised.push_back({"multiplier " + std::to_string(value), Preferences::GetInt("CurrentMultiplier")});
    });
    // All three values differ from their defaults of 80, 5 and 1; an unchanged value would raise
    // nothing.
    PlayerData::SetCoinAmount(120);
    PlayerData::SetEnergyAmount(3);
    PlayerData::SetCurrentMultiplier(2);
    // Each pair holds the same number twice: the value handed over and the one already stored. The
    // vector also fixes that events come in the order of the setter calls.
    EXPECT_EQ(raised, (std::vector<Raised>{{"coins 120", 120}, {"energy 3", 3}, {"multiplier 2", 2}}));
}

TEST(PlayerData, FreeUsageCountsRaiseAfterEveryStoreChangedOrNot) {
    struct Case {
        std::string_view key;
        void (*set)(int);
        // A reference to the event itself, because subscribing to a copy would not hear the
        // setter's raise.
        engine::Event<>& changed;
    };
    const std::vector<Case> cases{
        {"UndoFreeUsages", &PlayerData::SetUndoFreeUsages, PlayerData::UndoUsageCountChanged},
        {"PopOneFreeUsages", &PlayerData::SetPopOneFreeUsages, PlayerData::PopOneUsageCountChanged},
        {"RainbowBallFreeUsages", &PlayerData::SetRainbowBallFreeUsages,
         PlayerData::RainbowBallUsageCountChanged},
        {"DiscoBallFreeUsages", &PlayerData::SetDiscoBallFreeUsages, PlayerData::DiscoBallUsageCountChanged},
        {"DynamiteBallFreeUsages", &PlayerData::SetDynamiteBallFreeUsages,
         PlayerData::DynamiteBallUsageCountChanged},
    };
    for (const Case& c : cases) {
        std::vector<int> storedAtRaise;
        // Made anew for each case and ended with it. It is declared after the vector it fills, so
        // it is gone before the vector is.
        engine::Subscription s(c.changed, [&] { storedAtRaise.push_back(Preferences::GetInt(c.key, -1)); });
        c.set(2);
        // Without the key, the second call with the same 2 must store again before it raises;
        // otherwise the handler would record -1.
        Preferences::DeleteKey(c.key);
        c.set(2);
        EXPECT_EQ(storedAtRaise, (std::vector<int>{2, 2})) << c.key;
    }
}

TEST(PlayerData, LevelChangeIsRaisedBeforeTheStoreWrite) {
    // Stored before the first read, so that the level starts at 4 and not at its default of 1.
    Preferences::SetInt("PlayerLevel", 4);
    std::vector<std::vector<int>> raised;  // new level, difference, property, stored
    engine::Subscription s(PlayerData::PlayerLevelChanged, [&](int level, int difference) {
        // The third entry reads the level back through PlayerData, the fourth reads the store, to
        // catch the moment at which the two differ.
        raised.push_back({level, difference, PlayerData::PlayerLevel(), Preferences::GetInt("PlayerLevel")});
    });
    PlayerData::SetPlayerLevel(6);
    PlayerData::SetPlayerLevel(2);
    // Going from 4 to 6 reports a difference of 2 while the store still has 4. Going from 6 to 2
    // reports -4 while the store has 6. In both, the getter already gives the new level.
    EXPECT_EQ(raised, (std::vector<std::vector<int>>{{6, 2, 6, 4}, {2, -4, 2, 6}}));
    EXPECT_EQ(Preferences::GetInt("PlayerLevel"), 2);
}

TEST(PlayerData, SessionResetAndInterstitialCount) {
    // The count starts at 1, before any session reset in this test.
    EXPECT_EQ(PlayerData::InterstitialCount, 1);
    int resets = 0;
    engine::Subscription s(PlayerData::SessionReset, [&] { ++resets; });
    PlayerData::ResetSession();
    EXPECT_EQ(resets, 1);
}

TEST(PlayerData, VibrationSettingHandsTheInstanceToTheController) {
    // The controller has no data until the setting is first written, so the order of these lines
    // matters.
    EXPECT_EQ(VibrationController::Data(), nullptr);
    PlayerData::Instance().SetVibration(false);
    // The address is compared, so the controller must be given the shared instance and not a copy
    // of its data.
    EXPECT_EQ(VibrationController::Data(), &PlayerData::Instance());
    EXPECT_FALSE(VibrationController::Data()->Vibration());
}

TEST(PlayerData, PowerUpMigrationConvertsUsedCountsOnce) {
    struct Case {
        bool firstSession;
        bool migrated;
        std::vector<int> expected;  // pop-one, rainbow, undo free counts
    };
    // Only the first row converts. Its results fit one use given of each kind: 1 against 3 used
    // makes 2, 1 against 0 makes 1, and 1 against 1 makes 0. A first session or an earlier
    // migration leaves the 9s as they were.
    const std::vector<Case> cases{
        {false, false, {2, 1, 0}},
        {true, false, {9, 9, 9}},
        {false, true, {9, 9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.firstSession << c.migrated);
        // The cases share one store, so each starts by clearing the marks of the one before, the
        // migration flag among them.
        Preferences::DeleteAll();
        // No conversion here gives 9, so a 9 left at the end means that the count was not touched.
        for (auto key : {"PopOneFreeUsages", "RainbowBallFreeUsages", "UndoFreeUsages"})
            Preferences::SetInt(key, 9);
        Preferences::SetInt("PopOneUsageCount", 3);  // more used than given: the difference's size
        Preferences::SetInt("RainbowBallUsageCount", 0);
        Preferences::SetInt("UndoUsageCount", 1);
        if (c.migrated) Preferences::SetInt("PowerUpMigration", 1);
        auto config = std::make_unique<OstGmConfig>(1, "");
        // Set before the configuration is handed over, since the move below leaves this pointer
        // empty.
        config->IsFirstSession = c.firstSession;
        OstGm::SetConfig(std::move(config));

        // The names are collected in one list to check the order of the raises as well as their
        // number.
        std::vector<std::string> order;
        engine::Subscription pop(PlayerData::PopOneUsageCountChanged, [&] { order.push_back("PopOne"); });
        engine::Subscription rainbow(PlayerData::RainbowBallUsageCountChanged,
                                     [&] { order.push_back("Rainbow"); });
        engine::Subscription undo(PlayerData::UndoUsageCountChanged, [&] { order.push_back("Undo"); });

        // True in all three rows: it says that the migration is settled, not that counts were
        // converted by this call.
        EXPECT_TRUE(PlayerData::PowerUpMigration());
        EXPECT_EQ(Preferences::GetInt("PowerUpMigration"), 1);
        const auto counts = [] {
            return std::vector<int>{PlayerData::PopOneFreeUsages(), PlayerData::RainbowBallFreeUsages(),
                                    PlayerData::UndoFreeUsages()};
        };
        EXPECT_EQ(counts(), c.expected);
        // Events are expected for the converting row alone, one for each kind; the other rows must
        // stay silent.
        const bool converted = !c.firstSession && !c.migrated;
        const std::vector<std::string> expectedOrder{"PopOne", "Rainbow", "Undo"};
        EXPECT_EQ(order, converted ? expectedOrder : std::vector<std::string>());

        // A repeated conversion would put 2, 1 and 0 back over the 7s.
        for (auto key : {"PopOneFreeUsages", "RainbowBallFreeUsages", "UndoFreeUsages"})
            Preferences::SetInt(key, 7);
        EXPECT_TRUE(PlayerData::PowerUpMigration());
        EXPECT_EQ(counts(), (std::vector<int>{7, 7, 7}));  // a second read changes no count
    }
}

TEST(PlayerData, PowerUpMigrationWaitsForTheClientConfiguration) {
    test::LogCapture log;
    Preferences::SetInt("UndoUsageCount", 1);
    // No client configuration has been set yet, so it is not known whether this is a first
    // session. The call reports false and leaves both the flag and the counts unwritten, which
    // lets a later call do the work.
    EXPECT_FALSE(PlayerData::PowerUpMigration());
    EXPECT_FALSE(Preferences::HasKey("PowerUpMigration"));
    EXPECT_FALSE(Preferences::HasKey("UndoFreeUsages"));
    // Checked before the configuration arrives, so the single warning belongs to the refused call.
    EXPECT_EQ(log.Count(engine::LogChannel::Warning), 1u);

    auto config = std::make_unique<OstGmConfig>(1, "");
    config->IsFirstSession = false;
    OstGm::SetConfig(std::move(config));
    // The same call now goes through, which shows that the earlier refusal was not remembered.
    EXPECT_TRUE(PlayerData::PowerUpMigration());
    EXPECT_EQ(PlayerData::UndoFreeUsages(), 0);
    // No pop-one usage was stored, which counts as none used, so the one given remains; the undo
    // use stored above takes its own count to 0.
    EXPECT_EQ(PlayerData::PopOneFreeUsages(), 1);
}

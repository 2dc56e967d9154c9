#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/IVibrationData.h"
#include "core/ScientificFloat.h"
#include "engine/Event.h"
#include "gamedata/BallSetID.h"
#include "gamedata/ProfileData.h"

// The player's persisted progress and economy values over the preference store. Every write reaches
// the store at once; "held" values are read from the store once per run and then served from memory.
class PlayerData final : public IVibrationData {
public:
    // The record stored under "UnlockedSets".
    struct UnlockedBallSets {
        std::vector<BallSetID> SetIds;
    };

    static inline engine::Event<std::optional<int>> CoinAmountChanged;
    static inline engine::Event<int> EnergyAmountChanged;
    static inline engine::Event<> UndoUsageCountChanged;
    static inline engine::Event<> PopOneUsageCountChanged;
    static inline engine::Event<> RainbowBallUsageCountChanged;
    static inline engine::Event<> DiscoBallUsageCountChanged;
    static inline engine::Event<> DynamiteBallUsageCountChanged;
    // (new level, new minus old); raised before the new level is stored.
    static inline engine::Event<int, int> PlayerLevelChanged;
    static inline engine::Event<int> CurrentMultiplierChanged;
    static inline engine::Event<> SessionReset;

    // Not stored: 1 at every launch.
    static inline int InterstitialCount = 1;

    // The settings object handed to the vibration controller.
    static PlayerData& Instance();

    static void ResetSession() { SessionReset.Raise(); }

    // Held.
    static int CoinAmount();
    static void SetCoinAmount(int value);

    static int EnergyAmount();
    static void SetEnergyAmount(int value);
    static std::string FullEnergyDate();
    static void SetFullEnergyDate(const std::string& value);
    static std::string InfiniteEnergyEndDate();
    static void SetInfiniteEnergyEndDate(const std::string& value);

    static int UndoFreeUsages();
    static void SetUndoFreeUsages(int value);
    static int PopOneFreeUsages();
    static void SetPopOneFreeUsages(int value);
    static int RainbowBallFreeUsages();
    static void SetRainbowBallFreeUsages(int value);
    static int DiscoBallFreeUsages();
    static void SetDiscoBallFreeUsages(int value);
    static int DynamiteBallFreeUsages();
    static void SetDynamiteBallFreeUsages(int value);

    // Held.
    static bool IsPlayedFirstTime();
    static void SetIsPlayedFirstTime(bool value);
    static bool IsTutorial();
    static void SetIsTutorial(bool value);
    static int PlayerLevel();
    static void SetPlayerLevel(int value);
    static const ScientificFloat& Score();
    static void SetScore(const ScientificFloat& value);
    static int CurrentMultiplier();
    static void SetCurrentMultiplier(int value);

    static std::string BonusEndTime();
    static void SetBonusEndTime(const std::string& value);
    static std::string BalloonBonusEndTime();
    static void SetBalloonBonusEndTime(const std::string& value);
    static std::string SpecialOfferEndTime();
    static void SetSpecialOfferEndTime(const std::string& value);
    static float SpecialOfferCooldown();
    static void SetSpecialOfferCooldown(float value);
    static bool SpecialOfferBought();
    static void SetSpecialOfferBought(bool value);

    static float RandomUnlockPrice();
    static void SetRandomUnlockPrice(float value);
    static int RandomUnlockPriceMultiplierAfterBuy();
    static void SetRandomUnlockPriceMultiplierAfterBuy(int value);
    static float SkinShopGetCoinAmount();
    static void SetSkinShopGetCoinAmount(float value);

    // Held.
    static BallSetID SelectedSet();
    static void SetSelectedSet(BallSetID value);
    // Held; the list handed out is the memory copy: write it back to store a change made to it.
    static std::vector<BallSetID>& UnlockedSets();
    static void SetUnlockedSets(const std::vector<BallSetID>& value);

    static int CurrentLevelRewardIndex();
    static void SetCurrentLevelRewardIndex(int value);
    static int CurrentStarRewardIndex();
    static void SetCurrentStarRewardIndex(int value);

    static bool ChangedProfileNameOnce();
    static void SetChangedProfileNameOnce(bool value);
    // Held.
    static const ::ProfileData& ProfileData();
    static void SetProfileData(const ::ProfileData& value);

    // Reading converts, once, the used counts of the older scheme into free counts.
    static bool PowerUpMigration();
    static void SetPowerUpMigration(bool value);

    bool Vibration() const override;
    // Stores the setting, then hands the settings to the vibration controller again.
    void SetVibration(bool value) override;

private:
    PlayerData() = default;

    static inline std::optional<int> _coinAmount;
    static inline int _lastEnergyAmount = 0;
    static inline std::optional<std::string> _lastFullEnergyDate;
    static inline std::optional<std::string> _lastInfiniteEnergyEndDate;
    static inline std::optional<bool> _isPlayedFirstTime;
    static inline std::optional<bool> _isTutorial;
    static inline std::optional<int> _playerLevel;
    static inline std::optional<ScientificFloat> _score;
    static inline std::optional<int> _currentMultiplier;
    static inline std::optional<BallSetID> _selectedSet;
    static inline std::optional<std::vector<BallSetID>> _unlockedSets;
    static inline std::optional<::ProfileData> _profileData;
};

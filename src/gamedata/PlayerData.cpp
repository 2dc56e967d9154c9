/*
 * Keeps the player's progress, economy values and settings in the preference store, one key per
 * value. Some getters load a value once and then answer from a static memory copy; others go to
 * the store at each call. Setters update the memory copy, where there is one, before the store,
 * and several also raise an event for listeners. Records such as the score and the profile are
 * stored as JSON text, with a default in place of unreadable text. Reading the power-up migration
 * flag can also rewrite three of the free counts.
 */
#include "gamedata/PlayerData.h"

#include <cstdlib>
#include <exception>
#include <nlohmann/json.hpp>
#include <variant>

#include <fmt/format.h>

#include "core/VibrationController.h"
#include "engine/Log.h"
#include "gamedata/GameConfig.h"
#include "platform/Preferences.h"
#include "services/OstGm.h"

using platform::Preferences;

// The JSON library finds this pair by argument-dependent lookup, so both have to stay in the
// global namespace beside PlayerData; inside the unnamed namespace below they would not be found.
void to_json(nlohmann::json& json, const PlayerData::UnlockedBallSets& record) {
    json = nlohmann::json{{"SetIds", record.SetIds}};
}

void from_json(const nlohmann::json& json, PlayerData::UnlockedBallSets& record) {
    // Without the key the list reads as empty. JSON that is not an object makes value() throw,
    // which ReadRecord turns into its default.
    record.SetIds = json.value("SetIds", std::vector<BallSetID>{});
}

namespace {

// The keys are part of the saved data: changing one, even only its case, cuts off the stored
// value, and its getter falls back to the default.
constexpr std::string_view kCoinAmount = "CoinAmount";
constexpr std::string_view kEnergyAmount = "EnergyAmount";
constexpr std::string_view kFullEnergyDate = "FullEnergyDate";
constexpr std::string_view kInfiniteEnergyEndDate = "InfiniteEnergyEndDate";
constexpr std::string_view kUndoFreeUsages = "UndoFreeUsages";
constexpr std::string_view kPopOneFreeUsages = "PopOneFreeUsages";
constexpr std::string_view kRainbowBallFreeUsages = "RainbowBallFreeUsages";
constexpr std::string_view kDiscoBallFreeUsages = "DiscoBallFreeUsages";
constexpr std::string_view kDynamiteBallFreeUsages = "DynamiteBallFreeUsages";
constexpr std::string_view kIsPlayedFirstTime = "IsPlayedFirstTime";
constexpr std::string_view kIsTutorial = "IsTutorial";
constexpr std::string_view kPlayerLevel = "PlayerLevel";
constexpr std::string_view kScore = "Score";
constexpr std::string_view kCurrentMultiplier = "CurrentMultiplier";
constexpr std::string_view kBonusEndTime = "BonusEndTime";
// Starts with a small letter, unlike its neighbours; the spelling has to stay, as values are saved
// under it.
constexpr std::string_view kBalloonBonusEndTime = "balloonBonusEndTime";
constexpr std::string_view kSpecialOfferEndTime = "SpecialOfferEndTime";
constexpr std::string_view kSpecialOfferCooldown = "SpecialOfferCooldown";
constexpr std::string_view kSpecialOfferBought = "SpecialOfferBought";
constexpr std::string_view kRandomUnlockPrice = "RandomUnlockPrice";
constexpr std::string_view kRandomUnlockPriceMultiplierAfterBuy = "RandomUnlockPriceMultiplierAfterBuy";
constexpr std::string_view kSkinShopGetCoinAmount = "SkinShopGetCoinAmount";
constexpr std::string_view kSelectedSet = "SelectedSet";
constexpr std::string_view kUnlockedSets = "UnlockedSets";
constexpr std::string_view kCurrentLevelRewardIndex = "CurrentLevelRewardIndex";
constexpr std::string_view kCurrentStarRewardIndex = "CurrentStarRewardIndex";
constexpr std::string_view kChangedProfileNameOnce = "ChangedProfileNameOnce";
constexpr std::string_view kProfileData = "ProfileData";
constexpr std::string_view kVibration = "Vibration";
constexpr std::string_view kPowerUpMigration = "PowerUpMigration";
// Used counts of the older power-up scheme, only read by the migration.
constexpr std::string_view kPopOneUsageCount = "PopOneUsageCount";
constexpr std::string_view kRainbowBallUsageCount = "RainbowBallUsageCount";
constexpr std::string_view kUndoUsageCount = "UndoUsageCount";

const GameConfig& Config() {
    return GameConfig::Instance();
}

bool ReadYesNo(std::string_view key, bool defaultValue) {
    // Only a stored 1 counts as yes: a stored 2 reads as no, whatever the default.
    return Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void WriteYesNo(std::string_view key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

// Calls load only while nothing is held, then hands out the same static copy, so a reference kept
// by a caller shows later changes. A default returned by load is held too, but not written to the
// store.
template <typename T, typename Load>
T& Held(std::optional<T>& held, Load load) {
    if (!held) held = load();
    return *held;
}

// Takes the new value unless the memory copy already holds it.
template <typename T>
bool ChangeHeld(std::optional<T>& held, const T& value) {
    // An empty copy counts as a change: a first set before any read goes through even if the store
    // already has that value.
    if (held && *held == value) return false;
    held = value;
    return true;
}

// A record stored as JSON text; an absent key, or a text that is not a valid record, gives the
// default, which is not written back.
template <typename T>
T ReadRecord(std::string_view key, T defaultValue) {
    // The raw read tells an absent key, which gives the default without a warning, from a value
    // stored with another type.
    const auto stored = Preferences::Store().Read(key);
    if (!stored) return defaultValue;
    const auto* text = std::get_if<std::string>(&*stored);
    if (!text) {
        engine::Log::Warning(fmt::format("PlayerData: \"{}\" holds no text, the default is used", key));
        return defaultValue;
    }
    try {
        // parse() throws on malformed text and get() on JSON of the wrong shape; both end in the
        // handler below.
        return nlohmann::json::parse(*text).get<T>();
    } catch (const std::exception& error) {
        engine::Log::Warning(fmt::format("PlayerData: \"{}\" holds no valid record, the default is used ({})",
                                         key, error.what()));
        return defaultValue;
    }
}

template <typename T>
void WriteRecord(std::string_view key, const T& record) {
    Preferences::SetString(key, nlohmann::json(record).dump());
}

// Texts that are written only when they differ from the last one read or written.
std::string ReadRemembered(std::string_view key, std::optional<std::string>& last) {
    // Goes to the store at every read. An absent key is remembered as "", so writing "" after such
    // a read is skipped and the key stays absent.
    last = Preferences::GetString(key, "");
    return *last;
}

void WriteRemembered(std::string_view key, std::optional<std::string>& last, const std::string& value) {
    // With nothing remembered yet there is nothing to compare with, so the value is written.
    if (last && *last == value) return;
    last = value;
    Preferences::SetString(key, value);
}

// Stores before raising, because the event carries no value and listeners have to read the count
// back. There is no comparison: setting the same count again raises the event again.
void WriteCount(std::string_view key, int value, const engine::Event<>& changed) {
    Preferences::SetInt(key, value);
    changed.Raise();
}

}  // namespace

// Created at the first call. The object has no data members of its own, since they are all static;
// it lets the vibration setting be passed on as an IVibrationData.
PlayerData& PlayerData::Instance() {
    static PlayerData instance;
    return instance;
}

// Without a stored amount the configured start amount is taken at the first read and held, so a
// later update of that setting does not alter the coins in this run.
int PlayerData::CoinAmount() {
    return Held(_coinAmount, [] {
        return Preferences::GetInt(kCoinAmount, static_cast<int>(Config().InitialCoinAmount.Value()));
    });
}

void PlayerData::SetCoinAmount(int value) {
    if (!ChangeHeld(_coinAmount, value)) return;
    // Memory and store both have the new amount before listeners run, so a listener that calls
    // CoinAmount() gets the value it was sent.
    Preferences::SetInt(kCoinAmount, value);
    CoinAmountChanged.Raise(value);
}

// Reads the store at each call and remembers the result, which SetEnergyAmount compares with to
// skip unchanged amounts. Without a stored amount the energy is full.
int PlayerData::EnergyAmount() {
    _lastEnergyAmount = Preferences::GetInt(kEnergyAmount, Config().MaxEnergyAmount);
    return _lastEnergyAmount;
}

void PlayerData::SetEnergyAmount(int value) {
    if (value == _lastEnergyAmount) return;
    _lastEnergyAmount = value;
    Preferences::SetInt(kEnergyAmount, value);
    EnergyAmountChanged.Raise(value);
}

std::string PlayerData::FullEnergyDate() {
    return ReadRemembered(kFullEnergyDate, _lastFullEnergyDate);
}

void PlayerData::SetFullEnergyDate(const std::string& value) {
    WriteRemembered(kFullEnergyDate, _lastFullEnergyDate, value);
}

std::string PlayerData::InfiniteEnergyEndDate() {
    return ReadRemembered(kInfiniteEnergyEndDate, _lastInfiniteEnergyEndDate);
}

void PlayerData::SetInfiniteEnergyEndDate(const std::string& value) {
    WriteRemembered(kInfiniteEnergyEndDate, _lastInfiniteEnergyEndDate, value);
}

int PlayerData::UndoFreeUsages() {
    return Preferences::GetInt(kUndoFreeUsages, 0);
}

void PlayerData::SetUndoFreeUsages(int value) {
    WriteCount(kUndoFreeUsages, value, UndoUsageCountChanged);
}

int PlayerData::PopOneFreeUsages() {
    return Preferences::GetInt(kPopOneFreeUsages, 0);
}

void PlayerData::SetPopOneFreeUsages(int value) {
    WriteCount(kPopOneFreeUsages, value, PopOneUsageCountChanged);
}

int PlayerData::RainbowBallFreeUsages() {
    return Preferences::GetInt(kRainbowBallFreeUsages, 0);
}

void PlayerData::SetRainbowBallFreeUsages(int value) {
    WriteCount(kRainbowBallFreeUsages, value, RainbowBallUsageCountChanged);
}

int PlayerData::DiscoBallFreeUsages() {
    return Preferences::GetInt(kDiscoBallFreeUsages, 0);
}

void PlayerData::SetDiscoBallFreeUsages(int value) {
    WriteCount(kDiscoBallFreeUsages, value, DiscoBallUsageCountChanged);
}

int PlayerData::DynamiteBallFreeUsages() {
    return Preferences::GetInt(kDynamiteBallFreeUsages, 0);
}

void PlayerData::SetDynamiteBallFreeUsages(int value) {
    WriteCount(kDynamiteBallFreeUsages, value, DynamiteBallUsageCountChanged);
}

bool PlayerData::IsPlayedFirstTime() {
    return Held(_isPlayedFirstTime, [] { return ReadYesNo(kIsPlayedFirstTime, false); });
}

void PlayerData::SetIsPlayedFirstTime(bool value) {
    _isPlayedFirstTime = value;
    WriteYesNo(kIsPlayedFirstTime, value);
}

bool PlayerData::IsTutorial() {
    // The tutorial counts as on until a no is stored, while IsPlayedFirstTime starts as no.
    return Held(_isTutorial, [] { return ReadYesNo(kIsTutorial, true); });
}

void PlayerData::SetIsTutorial(bool value) {
    _isTutorial = value;
    WriteYesNo(kIsTutorial, value);
}

int PlayerData::PlayerLevel() {
    return Held(_playerLevel, [] { return Preferences::GetInt(kPlayerLevel, 1); });
}

// The held level is compared first, without loading it. If nothing is held yet, setting the level
// already stored still raises the event, with a difference of 0.
void PlayerData::SetPlayerLevel(int value) {
    if (_playerLevel && *_playerLevel == value) return;
    // Has to come before the copy is overwritten, and loads the level if it was not read yet:
    // going from 4 to 6 raises (6, 2).
    const int oldLevel = PlayerLevel();
    _playerLevel = value;
    // Handlers read the new level through the property while the store still holds the old one.
    PlayerLevelChanged.Raise(value, value - oldLevel);
    Preferences::SetInt(kPlayerLevel, value);
}

// The reference points at the held copy, so it shows the result of a later SetScore; copy the
// score to compare before and after.
const ScientificFloat& PlayerData::Score() {
    return Held(_score, [] { return ReadRecord(kScore, ScientificFloat::Zero); });
}

void PlayerData::SetScore(const ScientificFloat& value) {
    if (!ChangeHeld(_score, value)) return;
    // The score raises no event, so whoever displays it has to read it again.
    WriteRecord(kScore, value);
}

int PlayerData::CurrentMultiplier() {
    return Held(_currentMultiplier, [] { return Preferences::GetInt(kCurrentMultiplier, 1); });
}

void PlayerData::SetCurrentMultiplier(int value) {
    if (!ChangeHeld(_currentMultiplier, value)) return;
    Preferences::SetInt(kCurrentMultiplier, value);
    CurrentMultiplierChanged.Raise(value);
}

// This and the other end times are plain text here: they are neither held nor checked, and ""
// means that none is stored.
std::string PlayerData::BonusEndTime() {
    return Preferences::GetString(kBonusEndTime, "");
}

void PlayerData::SetBonusEndTime(const std::string& value) {
    Preferences::SetString(kBonusEndTime, value);
}

std::string PlayerData::BalloonBonusEndTime() {
    return Preferences::GetString(kBalloonBonusEndTime, "");
}

void PlayerData::SetBalloonBonusEndTime(const std::string& value) {
    Preferences::SetString(kBalloonBonusEndTime, value);
}

std::string PlayerData::SpecialOfferEndTime() {
    return Preferences::GetString(kSpecialOfferEndTime, "");
}

void PlayerData::SetSpecialOfferEndTime(const std::string& value) {
    Preferences::SetString(kSpecialOfferEndTime, value);
}

float PlayerData::SpecialOfferCooldown() {
    // Until a cooldown is stored, each read follows the current configuration; once stored, the
    // player's own value wins over later configuration updates. The shop prices below work the
    // same way.
    return Preferences::GetFloat(kSpecialOfferCooldown, Config().SpecialOfferCooldown.Value());
}

void PlayerData::SetSpecialOfferCooldown(float value) {
    Preferences::SetFloat(kSpecialOfferCooldown, value);
}

bool PlayerData::SpecialOfferBought() {
    return ReadYesNo(kSpecialOfferBought, false);
}

void PlayerData::SetSpecialOfferBought(bool value) {
    WriteYesNo(kSpecialOfferBought, value);
}

float PlayerData::RandomUnlockPrice() {
    return Preferences::GetFloat(kRandomUnlockPrice, Config().RandomUnlockPrice.Value());
}

void PlayerData::SetRandomUnlockPrice(float value) {
    Preferences::SetFloat(kRandomUnlockPrice, value);
}

int PlayerData::RandomUnlockPriceMultiplierAfterBuy() {
    return Preferences::GetInt(kRandomUnlockPriceMultiplierAfterBuy,
                               Config().RandomUnlockPriceMultiplierAfterBuy.Value());
}

void PlayerData::SetRandomUnlockPriceMultiplierAfterBuy(int value) {
    Preferences::SetInt(kRandomUnlockPriceMultiplierAfterBuy, value);
}

float PlayerData::SkinShopGetCoinAmount() {
    return Preferences::GetFloat(kSkinShopGetCoinAmount, Config().SkinShopGetCoinAmount.Value());
}

void PlayerData::SetSkinShopGetCoinAmount(float value) {
    Preferences::SetFloat(kSkinShopGetCoinAmount, value);
}

// The set is saved as its number, so the values of BallSetID must not be reassigned, or stored
// choices would point at other sets.
BallSetID PlayerData::SelectedSet() {
    return Held(_selectedSet, [] {
        return static_cast<BallSetID>(
            Preferences::GetInt(kSelectedSet, static_cast<int>(BallSetID::Colored)));
    });
}

void PlayerData::SetSelectedSet(BallSetID value) {
    _selectedSet = value;
    Preferences::SetInt(kSelectedSet, static_cast<int>(value));
}

std::vector<BallSetID>& PlayerData::UnlockedSets() {
    // Only the list is held; the record around it exists just for the JSON form. No stored record
    // gives an empty list.
    return Held(_unlockedSets, [] { return ReadRecord(kUnlockedSets, UnlockedBallSets{}).SetIds; });
}

// Writes without comparing. A caller may have changed the list from UnlockedSets() in place and
// pass it back; it would then equal the held copy, and a check like ChangeHeld would leave the
// store out of date.
void PlayerData::SetUnlockedSets(const std::vector<BallSetID>& value) {
    _unlockedSets = value;
    WriteRecord(kUnlockedSets, UnlockedBallSets{value});
}

int PlayerData::CurrentLevelRewardIndex() {
    return Preferences::GetInt(kCurrentLevelRewardIndex, 0);
}

void PlayerData::SetCurrentLevelRewardIndex(int value) {
    Preferences::SetInt(kCurrentLevelRewardIndex, value);
}

int PlayerData::CurrentStarRewardIndex() {
    return Preferences::GetInt(kCurrentStarRewardIndex, 0);
}

void PlayerData::SetCurrentStarRewardIndex(int value) {
    Preferences::SetInt(kCurrentStarRewardIndex, value);
}

bool PlayerData::ChangedProfileNameOnce() {
    return ReadYesNo(kChangedProfileNameOnce, false);
}

void PlayerData::SetChangedProfileNameOnce(bool value) {
    WriteYesNo(kChangedProfileNameOnce, value);
}

const ProfileData& PlayerData::ProfileData() {
    // Inside the class the plain name means this method, so the record's type needs the leading
    // colons.
    return Held(_profileData, [] { return ReadRecord(kProfileData, ::ProfileData{}); });
}

void PlayerData::SetProfileData(const ::ProfileData& value) {
    _profileData = value;
    WriteRecord(kProfileData, value);
}

// Returns false only while the client configuration is absent, leaving the flag unset so that a
// later call tries again. Otherwise the flag is set and the result is true, whether or not any
// counts were converted.
bool PlayerData::PowerUpMigration() {
    if (!ReadYesNo(kPowerUpMigration, false)) {
        const OstGmConfig* gmConfig = OstGm::Config();
        // Without the client configuration the first run cannot be told apart: try again later.
        if (!gmConfig) {
            engine::Log::Warning(
                "PlayerData: the power-up migration waits for the game-manager configuration");
            return false;
        }
        // In a first session the free counts stay as they are and the migration is only marked as
        // done.
        if (!gmConfig->IsFirstSession) {
            // The distance between the configured free count and the used count: 3 given and 1
            // used leave 2.
            const auto freeCount = [](const RemoteInt& given, std::string_view usedKey) {
                return std::abs(given.Value() - Preferences::GetInt(usedKey, 0));
            };
            // Replaces any free count stored so far, and each setter raises its own event.
            SetPopOneFreeUsages(freeCount(Config().FreePopOneCount, kPopOneUsageCount));
            SetRainbowBallFreeUsages(freeCount(Config().FreeRainbowBallCount, kRainbowBallUsageCount));
            SetUndoFreeUsages(freeCount(Config().FreeUndoCount, kUndoUsageCount));
        }
    }
    // Set after the counts: if the run stops in between, the next call converts again from the
    // used counts, which are left untouched. When the flag was already set, this writes the same
    // value once more.
    WriteYesNo(kPowerUpMigration, true);
    return true;
}

void PlayerData::SetPowerUpMigration(bool value) {
    WriteYesNo(kPowerUpMigration, value);
}

bool PlayerData::Vibration() const {
    // Vibration is on until the player's choice is stored.
    return ReadYesNo(kVibration, true);
}

void PlayerData::SetVibration(bool value) {
    // Stored first, so that a read of Vibration() during the call below already gives the new
    // value.
    WriteYesNo(kVibration, value);
    VibrationController::Initialize(&Instance());
}

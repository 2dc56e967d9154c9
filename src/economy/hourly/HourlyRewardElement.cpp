/*
 * Runs a timed coin reward: a free claim once the stored time has passed, or a video claim while
 * it has not. SetState compares the stored time with the clock and decides which button shows;
 * Update then counts _dif down between such readings. A free claim moves the stored time forward,
 * a video claim leaves it, and both pay through Claim. The stored time follows the device's local
 * clock.
 */
#include "economy/hourly/HourlyRewardElement.h"

#include <fmt/format.h>

#include "economy/shop/MovingCrystalAnimator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "platform/Preferences.h"
#include "services/OstGm.h"
#include "services/OstRemoteSettingsProvider.h"

void HourlyRewardElement::SetSceneValues(const SceneValues& values) {
    _claimButton = values.claimButton;
    _rewardedClaimButton = values.rewardedClaimButton;
    _remainingTimeText = values.remainingTimeText;
    _rewardCoinText = values.rewardCoinText;
    _container = values.container;
    _coinIcon = values.coinIcon;
}

DateTime HourlyRewardElement::ClaimDateTime() {
    // Without a stored time the answer is now, so a new player has practically no wait.
    if (!platform::Preferences::HasKey(ClaimDateTimeKey)) return DateTime::Now();
    return DateTime::FromTicks(platform::Preferences::GetInt64(ClaimDateTimeKey), DateTimeKind::Local);
}

void HourlyRewardElement::SetClaimDateTime(DateTime time) {
    platform::Preferences::SetInt64(ClaimDateTimeKey, time.Ticks());
}

void HourlyRewardElement::Awake() {
    // Hidden until the remote settings tell whether the reward is on.
    if (_container) _container->SetActive(false);
    OstGm::RemoteSettings().DoAfterInitialized(engine::WhileAlive(*this, [this] {
        if (_container) _container->SetActive(GameConfig::Instance().HourlyRewardEnabled.Value());
    }));
    GameController::DoAfterDataLoaded(*this, [this] {
        if (_claimButton)
            _claimClicked = engine::Subscription(_claimButton->OnClick, [this] { OnClaimClicked(); });
        if (_rewardedClaimButton)
            _rewardedClicked =
                engine::Subscription(_rewardedClaimButton->OnClick, [this] { OnRewardedClicked(); });
    });
}

void HourlyRewardElement::OnEnable() {
    if (_rewardCoinText)
        _rewardCoinText->SetText(std::to_string(GameConfig::Instance().HourlyRewardAmount.Value()));
    SetState();
}

void HourlyRewardElement::OnDestroy() {
    _claimClicked.Reset();
    _rewardedClicked.Reset();
    RewardedClaimElement::OnDestroy();
}

void HourlyRewardElement::SetState() {
    const TimeSpan left = ClaimDateTime() - DateTime::Now();
    _dif = static_cast<float>(static_cast<double>(left.count()) / DateTime::TicksPerSecond);
    _canClaim = _dif <= 0.0f;
    HourlyRewardStateChanged.Raise(_canClaim);
    if (_remainingTimeText) _remainingTimeText->gameObject().SetActive(!_canClaim);
    if (_rewardedClaimButton) _rewardedClaimButton->gameObject().SetActive(!_canClaim);
    if (_claimButton) _claimButton->gameObject().SetActive(_canClaim);
}

void HourlyRewardElement::Update() {
    if (_canClaim) return;
    // Unscaled time keeps the countdown going while the game's time scale is 0. At the end
    // SetState reads the clock again, and any time still left is counted further.
    _dif -= engine::Time::UnscaledDeltaTime();
    if (_dif <= 0.0f) {
        SetState();
        return;
    }
    ShowRemainingTime();
}

void HourlyRewardElement::ShowRemainingTime() {
    if (!_remainingTimeText) return;
    // Fractions are dropped and hours are not split off: 125.7 gives "2M 5S" and 3700 gives "61M
    // 40S".
    const int seconds = static_cast<int>(_dif);
    _remainingTimeText->SetText(seconds >= 60
                                    ? fmt::format("REWARD IN: {0}M {1}S", seconds / 60, seconds % 60)
                                    : fmt::format("REWARD IN: {0}S", seconds));
}

void HourlyRewardElement::OnClaimClicked() {
    // The new time must be stored before SetState, which would otherwise still find the reward
    // ready.
    SetClaimDateTime(DateTime::Now().AddMinutes(GameConfig::Instance().HourlyRewardDuration.Value()));
    Claim();
    SetState();
}

void HourlyRewardElement::OnRewardedClicked() {
    RequestVideo([this] { Claim(); });
}

void HourlyRewardElement::Claim() {
    // The balance is read when the credit runs, so coins gained in the meantime are kept; without
    // an animator it runs at once.
    const auto credit = [] {
        PlayerData::SetCoinAmount(PlayerData::CoinAmount() +
                                  GameConfig::Instance().HourlyRewardAmount.Value());
    };
    MovingCrystalAnimator* animator = MovingCrystalAnimator::Instance();
    if (!animator) {
        credit();
        return;
    }
    if (_coinIcon) animator->transform().SetPosition(_coinIcon->transform().Position());
    animator->Move(credit, {});
}

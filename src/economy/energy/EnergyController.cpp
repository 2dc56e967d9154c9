/*
 * Keeps the player's energy count and one countdown, shared by the refill and by infinite energy,
 * with _isEnergyInfinite telling which of them the seconds belong to. Changes made here go through
 * ChangeRemainingEnergy into PlayerData, whose change event comes back to OnEnergyAmountChanged,
 * which starts or ends the counter and stores the full date. GetAnyFilledEnergy rebuilds the state
 * from the stored dates after start-up or a pause. Code that needs a certain countdown sets it
 * before changing the energy, because the handler starts one from _remainingTime when none runs.
 */
#include "economy/energy/EnergyController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "core/CoroutineController.h"
#include "core/DateTimeText.h"
#include "economy/energy/BuyEnergyPopupParams.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/LevelBehaviour.h"
#include "navigation/CarouselPage.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/NewCarouselSlider.h"
#include "navigation/PanelManager.h"
#include "navigation/PopupManager.h"
#include "services/OstFacebookController.h"
#include "services/OstGm.h"
#include "services/OstGmControllerBase.h"
#include "services/OstRemoteSettingsProvider.h"

void EnergyController::SetSceneValues(const SceneValues& values) {
    _carouselSlider = values.carouselSlider;
    _shopPage = values.shopPage;
    _topbarEnergyPopupButton = values.topbarEnergyPopupButton;
}

void EnergyController::OnAwake() {
    _gameOver = engine::Subscription(LevelBehaviour::GameOver, [this](bool success) { OnGameOver(success); });
    if (PanelManager* panels = Nav::Panel())
        _panelOpened =
            engine::Subscription(panels->Opened, [this](const std::string& type) { OnPanelOpened(type); });
    _energyChanged = engine::Subscription(PlayerData::EnergyAmountChanged,
                                          [this](int energy) { OnEnergyAmountChanged(energy); });
    _pauseChanged = engine::Subscription(OstGmControllerBase::PauseStateChanged,
                                         [this](bool paused) { OnPauseStateChanged(paused); });
    OstGm::RemoteSettings().DoAfterInitialized(engine::WhileAlive(*this, [this] {
        const OstGmConfig* config = OstGm::Config();
        // A first session starts at exactly the cap: with a cap of 5 and 2 held, the change is 3.
        if (config && config->IsFirstSession) ChangeRemainingEnergy(Cap() - PlayerData::EnergyAmount());
        GetAnyFilledEnergy();
        Initialized.Raise();
    }));
}

void EnergyController::OnDestroy() {
    SaveFullEnergyDate();
    _gameOver.Reset();
    _panelOpened.Reset();
    _energyChanged.Reset();
    _pauseChanged.Reset();
}

void EnergyController::OnApplicationQuit() {
    if (IsInGamePanelActive()) UseEnergy();
}

void EnergyController::Initialization() {
    GetAnyFilledEnergy();
    ToggleTopbarEnergyButton(PlayerData::EnergyAmount() < Cap());
    // Initialized can come twice, from here and from the settings callback in OnAwake, so its
    // listeners must bear a repeat.
    CoroutineController::DoAfterFixedUpdate([] { Initialized.Raise(); });
}

// Passing costs nothing here; the unit is taken on defeat. With the shop off, a level may start at
// 0 energy as well.
bool EnergyController::CheckForSufficientEnergy() {
    if (!GameConfig::Instance().ShopEnabled || PlayerData::EnergyAmount() > 0 || _isEnergyInfinite)
        return true;
    OpenBuyEnergyPopup();
    return false;
}

void EnergyController::AddEnergy(int amount) {
    ChangeRemainingEnergy(amount);
    if (PlayerData::EnergyAmount() >= Cap() && _isCountdownActive && !_isEnergyInfinite) TerminateCounter();
}

void EnergyController::OpenBuyEnergyPopup() {
    PopupManager* popups = Nav::Popup();
    if (!popups) {
        engine::Log::Warning("No popup manager for the buy-energy popup.");
        return;
    }
    // The price covers all missing units: 3 missing at a unit price of 20 cost 60.
    const int missing = Missing();
    const GameConfig& config = GameConfig::Instance();
    popups->Register(std::make_shared<BuyEnergyPopupParams>(
        missing, config.EnergyPopupAdRewardAmount.Value(), config.UnitEnergyPrice.Value() * missing,
        _remainingTime, ShopItemType::Energy, ContentTypes::BuyEnergyPopup, NavigationType::Queue));
}

void EnergyController::OpenShopPage() {
    if (_carouselSlider && _shopPage) _carouselSlider->OpenPage(_shopPage.Get());
}

std::string EnergyController::GetRemainingValue() const {
    return TimeSpanToText(std::chrono::seconds(_remainingTime));
}

void EnergyController::OnInfiniteEnergyUsed(int seconds) {
    if (seconds == 0) seconds = GameConfig::Instance().InfiniteEnergyDuration;
    ToggleInfiniteEnergy(true, seconds, true);
}

// Extends from the stored end, not from now: 10 minutes left and a reward of 600 seconds give 20
// minutes. The end is written back in the format it was read in, and GetAnyFilledEnergy then
// starts the counter again with the longer time.
void EnergyController::OnInfiniteEnergyRewarded(int seconds) {
    if (!_isEnergyInfinite) {
        ToggleInfiniteEnergy(true, seconds, true);
        return;
    }
    const std::string stored = PlayerData::InfiniteEnergyEndDate();
    DateTime end;
    if (DateTimeText::TryParseInvariant(stored, end))
        PlayerData::SetInfiniteEnergyEndDate(DateTimeText::ToInvariantString(end.AddSeconds(seconds)));
    else if (DateTimeText::TryParseCurrentCulture(stored, end))
        PlayerData::SetInfiniteEnergyEndDate(DateTimeText::ToCurrentCultureString(end.AddSeconds(seconds)));
    else
        PlayerData::SetInfiniteEnergyEndDate(DateTimeText::ToInvariantString(Now().AddSeconds(seconds)));
    TerminateCounter();
    GetAnyFilledEnergy();
}

void EnergyController::CountCompleted() {
    if (_isEnergyInfinite) {
        ToggleInfiniteEnergy(false, 0, false);
        return;
    }
    TerminateCounter();
    // The next interval must start before the unit is added. After a finished count _remainingTime
    // stands at 0, and the change handler would otherwise start a counter of 0 seconds.
    if (PlayerData::EnergyAmount() + 1 < Cap()) StartCounter(AddSeconds(), false);
    ChangeRemainingEnergy(1);
}

void EnergyController::InfiniteEnergyEnded() {
    // Cleared first: GetAnyFilledEnergy would otherwise find the past date, switch infinite energy
    // off again and come back here without end.
    PlayerData::SetInfiniteEnergyEndDate("");
    TerminateCounter();
    GetAnyFilledEnergy();
}

void EnergyController::UseEnergy() {
    if (_isEnergyInfinite) return;
    // With no counter running, the change handler starts one from _remainingTime, so a leftover
    // value must not shorten the interval; a running countdown goes on untouched.
    if (!_isCountdownActive) _remainingTime = AddSeconds();
    ChangeRemainingEnergy(-1);
}

// 3725 seconds give "01:02:05" and 65 give "01:05".
std::string EnergyController::TimeSpanToText(TimeSpan time) {
    const auto total = std::chrono::duration_cast<std::chrono::seconds>(time).count();
    const auto hours = total / 3600 % 24;
    const std::string text = fmt::format("{:02}:{:02}", total / 60 % 60, total % 60);
    return hours > 0 ? fmt::format("{:02}:", hours) + text : text;
}

int EnergyController::Cap() {
    return GameConfig::Instance().MaxEnergyAmount;
}

int EnergyController::AddSeconds() {
    const RemoteInt& add = GameConfig::Instance().EnergyAddTimeInSeconds;
    return add.Value() > 0 ? add.Value() : add.DefaultValue();
}

int EnergyController::Missing() {
    return Cap() - PlayerData::EnergyAmount();
}

DateTime EnergyController::Now() {
    return OstGm::ServerTimeNow();
}

std::optional<DateTime> EnergyController::ParseDate(const std::string& text) {
    DateTime date;
    if (DateTimeText::TryParse(text, date)) return date;
    return std::nullopt;
}

void EnergyController::GetAnyFilledEnergy() {
    const std::string infiniteEnd = PlayerData::InfiniteEnergyEndDate();
    if (!infiniteEnd.empty()) {
        const std::optional<DateTime> end = ParseDate(infiniteEnd);
        if (!end) engine::Log::Warning("Unreadable infinite energy end date cleared: " + infiniteEnd);
        if (end && *end > Now()) {
            const auto left = std::chrono::duration_cast<std::chrono::seconds>(*end - Now()).count();
            ToggleInfiniteEnergy(true, static_cast<int>(left), false);
        } else {
            ToggleInfiniteEnergy(false, 0, false);
        }
        // An ended or unreadable period still reaches the refill below, through
        // InfiniteEnergyEnded, which calls this method again once the date is cleared.
        return;
    }
    const int energy = PlayerData::EnergyAmount();
    if (energy >= Cap()) {
        TimeUpdated.Raise(FullText);
    } else {
        const std::string fullDate = PlayerData::FullEnergyDate();
        const std::optional<DateTime> full = fullDate.empty() ? std::nullopt : ParseDate(fullDate);
        if (!fullDate.empty() && !full) {
            // Left in place it would stop every later refill.
            engine::Log::Warning("Unreadable full energy date cleared: " + fullDate);
            PlayerData::SetFullEnergyDate("");
        }
        if (!full) {
            StartCounter(AddSeconds(), true);
        } else {
            const auto left = std::chrono::duration_cast<std::chrono::seconds>(*full - Now()).count();
            const int missing = Missing();
            if (left <= 0) {
                PlayerData::SetFullEnergyDate("");
                ChangeRemainingEnergy(missing);
            } else {
                const int add = AddSeconds();
                // Intervals still ahead, rounded up, are units not yet earned: with 250 seconds
                // left, 100 per unit and 5 missing, 3 are still to come, 2 are granted now and the
                // counter gets 50.
                const auto count =
                    static_cast<long long>(std::ceil(static_cast<float>(left) / static_cast<float>(add)));
                // A date further off than the missing units explain, as after the interval was
                // shortened, gives 0 instead of taking energy away.
                const int gain = static_cast<int>(std::clamp<long long>(missing - count, 0, missing));
                // Started before the energy changes, so that the change handler finds it running
                // and leaves its seconds alone.
                StartCounter(static_cast<int>(left % add), true);
                ChangeRemainingEnergy(gain);
            }
        }
    }
    EnergyUpdated.Raise(std::to_string(PlayerData::EnergyAmount()));
}

void EnergyController::ChangeRemainingEnergy(int amount) {
    const int energy = PlayerData::EnergyAmount() + amount;
    // Reported only when a change lands on 0; a change by 0 at 0 energy sends nothing.
    if (energy == 0 && amount != 0) OstFacebookController::SendCustomEvent(EnergyDepletedEvent, std::nullopt);
    PlayerData::SetEnergyAmount(energy);
    ToggleTopbarEnergyButton(energy < Cap());
}

void EnergyController::OnEnergyAmountChanged(int energy) {
    EnergyUpdated.Raise(std::to_string(energy));
    ToggleTopbarEnergyButton(energy < Cap());
    if (energy >= Cap()) {
        if (!_isEnergyInfinite) TerminateCounter();
        PlayerData::SetFullEnergyDate("");
        return;
    }
    if (_isEnergyInfinite) return;
    // Leaves a running countdown alone; otherwise it resumes from _remainingTime, which
    // TerminateCounter does not reset.
    StartCounter(_remainingTime, false);
    SaveFullEnergyDate();
}

void EnergyController::SaveFullEnergyDate() {
    // The counter's seconds belong to the refill only while it runs for the next unit.
    if (!_isCountdownActive || _isEnergyInfinite) return;
    const int missing = Missing();
    if (missing <= 0) return;
    // The running unit needs _remainingTime and each further one a whole interval: 3 missing, 600
    // per unit and 120 left give 2 * 600 + 120 = 1320 seconds from now. The double keeps the
    // product from overflowing an int.
    const DateTime full = Now().AddSeconds(static_cast<double>(missing - 1) * AddSeconds() + _remainingTime);
    PlayerData::SetFullEnergyDate(DateTimeText::ToInvariantString(full));
}

void EnergyController::StartCounter(int seconds, bool replace) {
    if (_isCountdownActive && !replace) return;
    StopRoutine(_counterRoutine);
    _isCountdownActive = true;
    _counterRoutine = StartRoutine(StartTimer(std::max(seconds, 0)));
    ToggleTopbarEnergyButton(true);
}

void EnergyController::TerminateCounter() {
    _isCountdownActive = false;
    TimeUpdated.Raise(FullText);
    StopRoutine(_counterRoutine);
    _counterRoutine = {};
}

engine::Routine EnergyController::StartTimer(int seconds) {
    // Counts down to 0 inclusive: a start at 3 shows 3, 2, 1 and 0, each for a second.
    for (int t = seconds; t > -1; --t) {
        _remainingTime = t;
        TimeUpdated.Raise(TimeSpanToText(std::chrono::seconds(t)));
        co_yield engine::WaitForSecondsRealtime{1.0};
    }
    TimeUpdated.Raise(FullText);
    // This routine ends here; the tick may start the next one.
    _counterRoutine = {};
    // With the handle cleared, TerminateCounter has nothing to stop while this routine is still
    // finishing.
    CountCompleted();
}

void EnergyController::ToggleInfiniteEnergy(bool on, int seconds, bool restart) {
    // The flag is set first, because StartCounter asks for the top bar button and
    // ApplyTopbarEnergyButton must already know that infinite energy is on to refuse it.
    _isEnergyInfinite = on;
    if (!on) {
        InfiniteEnergyEnded();
        return;
    }
    TerminateCounter();
    if (restart)
        PlayerData::SetInfiniteEnergyEndDate(DateTimeText::ToInvariantString(Now().AddSeconds(seconds)));
    StartCounter(seconds, true);
    EnergyUpdated.Raise(InfiniteText);
    ToggleTopbarEnergyButton(false);
}

void EnergyController::ToggleTopbarEnergyButton(bool show) {
    PanelManager* panels = Nav::Panel();
    if (panels && panels->ActivePanelView()) {
        ApplyTopbarEnergyButton(show);
        return;
    }
    engine::Log::Warning("ActivePanel is null. Routine started!!");
    // The button waits for an active panel and then gets the value asked for now, not one computed
    // afresh.
    CoroutineController::DoAfterCondition(
        *this,
        [] {
            PanelManager* current = Nav::Panel();
            return current && current->ActivePanelView();
        },
        [this, show] { ApplyTopbarEnergyButton(show); });
}

void EnergyController::ApplyTopbarEnergyButton(bool show) {
    // Only showing is held back; a request to hide goes through during a level and infinite energy
    // too.
    if (show && (IsInGamePanelActive() || _isEnergyInfinite)) return;
    if (!_topbarEnergyPopupButton) {
        engine::Log::Warning("Topbar Energy Popup Button is null!!");
        return;
    }
    _topbarEnergyPopupButton->SetActive(show);
}

void EnergyController::OnGameOver(bool success) {
    if (!success) UseEnergy();
}

void EnergyController::OnPanelOpened(const std::string& contentType) {
    ToggleTopbarEnergyButton(contentType == ContentTypes::MainMenuPanel &&
                             PlayerData::EnergyAmount() < Cap());
}

void EnergyController::OnPauseStateChanged(bool paused) {
    // A pause stops the ticking without touching the stored dates, so on resume they bring in the
    // time that passed.
    if (paused)
        TerminateCounter();
    else
        GetAnyFilledEnergy();
}

bool EnergyController::IsInGamePanelActive() {
    const PanelManager* panels = Nav::Panel();
    const PanelView* active = panels ? panels->ActivePanelView() : nullptr;
    return active && active->ContentType == ContentTypes::InGamePanel;
}

/*
 * Carries the game from start-up through the menu and a level to the end panels. OnAwake prepares
 * the scene and leaves the rest to CompleteStartUp, which raises Initialized and so releases the
 * callbacks queued by DoAfterDataLoaded. LoadLevel picks a level and announces it through
 * PlayLevel, LoadGame builds the level object and keeps it in CurrentLevel, and ToMainMenu clears
 * that again; a second level is refused while one is running. A change of ball set is only
 * flagged, and the next LoadLevel carries it out.
 */
#include "gameplay/GameController.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include <fmt/format.h>

#include "ads/OstAdController.h"
#include "ads/StartInterstitialResult.h"
#include "core/CoroutineController.h"
#include "core/DateTime.h"
#include "core/DeepCopyExtension.h"
#include "core/ListExtensions.h"
#include "core/VibrationController.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/BallFactoryContainer.h"
#include "gameplay/BallObjectFactory.h"
#include "gameplay/DatabaseController.h"
#include "gameplay/IGameEconomy.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/LevelOrderText.h"
#include "gameplay/level/LevelContent.h"
#include "gameplay/panels/ConfettiBehaviour.h"
#include "gameplay/score/ScoreController.h"
#include "gameplay/victory/VictoryPanelParams.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/NewCarouselSlider.h"
#include "navigation/PanelManager.h"
#include "navigation/PopupManager.h"
#include "services/OstFacebookController.h"
#include "services/OstGm.h"
#include "services/OstGmControllerBase.h"
#include "services/OstRateUsController.h"

namespace {

constexpr const char* kGameOverSource = "GameOver";

void ChangePanel(const std::string& contentType) {
    if (PanelManager* panels = Nav::Panel())
        panels->ChangePanel(contentType, NavigationType::Queue, PanelTransitionType::None);
}

}  // namespace

// The levels must be here before CompleteStartUp runs, because DecomposeLevelOrder keeps only ids
// found among them; otherwise the order stays empty and LoadLevel falls back on random picks.
void GameController::SetSceneValues(SceneValues values) {
    _levelPrefab = values.levelPrefab;
    _loadingView = values.loadingView;
    _cursor = values.cursor;
    _slider = values.slider;
    _levelDatas = std::move(values.levelDatas);
}

GameController* GameController::Find() {
    return engine::FindObjectOfType<GameController>();
}

void GameController::OnAwake() {
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetVSyncCount(0);
    engine::Input::SetMultiTouchEnabled(false);
    ChangePanel(ContentTypes::MainMenuPanel);
    VibrationController::Initialize(&PlayerData::Instance());
    if (OstAdController* ads = OstAdController::Instance()) ads->StartBanner();
    _subscriptions.emplace_back(LevelBehaviour::GameOver, [this](bool success) { OnGameOver(success); });
    _subscriptions.emplace_back(OstGmControllerBase::UpdateRequired, [this] { OnUpdateRequired(); });
    // This callback is not held in _subscriptions, so OnDestroy cannot drop it; WhileAlive ties it
    // to this object instead.
    OstGmControllerBase::DoAfterInitialized(engine::WhileAlive(*this, [this] { CompleteStartUp(); }));
}

// The handlers capture this and the events outlive the controller, so each subscription has to go
// before the object does.
void GameController::OnDestroy() {
    _subscriptions.clear();
    _adStarted.Reset();
    _confettiEnd.Reset();
}

void GameController::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Space)) return;
    if (engine::GameObject* cursor = _cursor.Get()) cursor->SetActive(!cursor->ActiveSelf());
}

void GameController::CompleteStartUp() {
    GameConfig& config = GameConfig::Instance();
    const OstGmConfig* gm = OstGm::Config();
    // Without a configuration the session counts as a later one and no gifts are given. The free
    // uses are added to what the player already holds.
    if (gm && gm->IsFirstSession) {
        PlayerData::SetUndoFreeUsages(PlayerData::UndoFreeUsages() + config.FreeUndoCount.Value());
        PlayerData::SetPopOneFreeUsages(PlayerData::PopOneFreeUsages() + config.FreePopOneCount.Value());
        PlayerData::SetRainbowBallFreeUsages(PlayerData::RainbowBallFreeUsages() +
                                             config.FreeRainbowBallCount.Value());
        // The number comes from a setting, so it is checked before the cast to BallSetID; an
        // unknown one is replaced by the built-in default.
        int set = config.DefaultBallSet.Value();
        if (!IsBallSet(set)) {
            engine::Log::Warning(fmt::format(
                "GameController: the default ball set {} does not exist; using the built-in one", set));
            set = config.DefaultBallSet.Default();
        }
        SetActiveBallSetID(static_cast<BallSetID>(set));
    }
    if (IGameEconomy* economy = IGameEconomy::Current()) economy->OnGameDataLoaded();
    DecomposeLevelOrder();
    ToggleLoadingView(false);
    // Set before the event is raised, so a listener that calls DoAfterDataLoaded takes the direct
    // path and does not wait for an event already under way.
    IsInitialized = true;
    Initialized.Raise();
    // Makes the first LoadLevel build the ball factory and load the icons even when the stored set
    // was never changed, since SetActiveBallSetID raises the flag only for a different set.
    _activeBallSetChanged = true;
}

// Once the data is loaded the callback still goes through a routine and not straight from this
// call; before that it waits for Initialized and runs once. The owner bounds its life in the
// waiting case.
void GameController::DoAfterDataLoaded(const engine::Object& owner, std::function<void()> callback) {
    if (IsInitialized)
        CoroutineController::DoAfterFixedUpdate(owner, std::move(callback));
    else
        Initialized.Once(engine::WhileAlive(owner, std::move(callback)));
}

// Unreadable entries and ids without a level are dropped and the later ones move up: with levels 1
// and 2 known, the entries 1, 9, 2 become 1, 2, so player level 2 plays level 2. Repeated ids
// stay.
void GameController::DecomposeLevelOrder() {
    _levelOrder.clear();
    for (const std::optional<std::int32_t>& id :
         LevelOrderText::Entries(GameConfig::Instance().LevelOrder.Value()))
        if (id && std::any_of(_levelDatas.begin(), _levelDatas.end(),
                              [&](const GameInfo& level) { return level.levelId == *id; }))
            _levelOrder.push_back(*id);
}

void GameController::LoadLevel() {
    if (CurrentLevel) {
        engine::Log::Error("GameController: a level is already running; the new one is not started");
        return;
    }
    IGameEconomy* economy = IGameEconomy::Current();
    if (economy && !economy->CanStartLevel()) return;
    // Has to come before PlayLevel is raised, so that the new level finds the factory and icons of
    // the set chosen since the last one.
    if (_activeBallSetChanged) ChangeActiveBallSet();
    std::optional<GameInfo> level = PickLevel();
    if (!level) {
        engine::Log::Error("GameController: the level list holds no repeatable level to play");
        // From a routine, so it follows the panel change the play button asks for after this call.
        DoAfterDataLoaded(*this, [this] { ToMainMenu(); });
        return;
    }
    PlayLevel.Raise(std::move(*level));
}

std::optional<GameInfo> GameController::PickLevel() const {
    // Player levels count from 1, so level 1 takes index 0. A level of 0 would give -1, which
    // turns into a huge unsigned index and, like a level past the end of the order, leads to a
    // random pick.
    const std::size_t index = static_cast<std::size_t>(PlayerData::PlayerLevel() - 1);
    if (index >= _levelOrder.size()) return RandomLevel();
    const std::int32_t id = _levelOrder[index];
    for (const GameInfo& level : _levelDatas)
        if (level.levelId == id) return DeepCopyExtension::DeepCopy(level);
    engine::Log::Warning("There is no such a level with the given ID!!!");
    return RandomLevel();
}

std::optional<GameInfo> GameController::RandomLevel() const {
    const std::vector<GameInfo> levels = GetLevelList();
    // A filtered pick never draws for ever, and one player level always gives the same level.
    std::optional<GameInfo> pick =
        ListExtensions::GetRandomElement(levels, static_cast<std::uint64_t>(PlayerData::PlayerLevel()),
                                         [](const GameInfo& level) { return level.IsRepeatable; });
    if (!pick) return std::nullopt;
    return DeepCopyExtension::DeepCopy(*pick);
}

void GameController::LoadGame() {
    GameController* game = Find();
    // The scene's own template goes first and the registered one is the fallback, so a level can
    // also be built in a scene without a GameController.
    const engine::ObjectTemplate* prefab = game ? game->_levelPrefab : nullptr;
    if (!prefab) prefab = engine::Resources::FindTemplate(LevelContent::kLevelPath);
    if (!prefab) {
        engine::Log::Error("GameController: the level template is not registered");
        return;
    }
    engine::GameObject& object = engine::Engine::Current()->GetScene().Instantiate(*prefab);
    LevelBehaviour* level = object.GetComponent<LevelBehaviour>();
    // Stored before Initialize, so code that runs during the set-up already finds the current
    // level.
    CurrentLevel = level;
    if (level) level->Initialize();
    if (!game) return;
    DoAfterDataLoaded(*game, [game] { game->SwitchCarousel(); });
}

void GameController::SwitchCarousel() {
    NewCarouselSlider* slider = _slider.Get();
    if (!slider) return;
    const GameConfig& config = GameConfig::Instance();
    // The slider needs both settings. Turning the slide animation off also disables the slider's
    // animations, and nothing here turns them back on.
    slider->SetEnabled(config.UseSlideAnimation && config.SwipeSliderEnabled);
    if (!config.UseSlideAnimation) slider->DisableAnimations = true;
}

void GameController::FinishGame() {
    // With nobody listening to LaunchBegin, no burst would run to raise LaunchEnd, and a panel
    // waiting for it would not open.
    if (!ConfettiBehaviour::SceneHasConfetti()) {
        OpenVictoryPanel();
        return;
    }
    // Subscribed before Launch, so an end raised during that call is not missed. The handler drops
    // its own subscription, so a later burst does not open the panel again.
    _confettiEnd = engine::Subscription(ConfettiBehaviour::LaunchEnd, [this] {
        _confettiEnd.Reset();
        OpenVictoryPanel();
    });
    ConfettiBehaviour::Launch();
}

void GameController::OpenVictoryPanel() {
    PanelManager* panels = Nav::Panel();
    if (!panels) return;
    const ScoreController* score = ScoreController::Instance();
    // The panel gets the player level less one, so 4 is passed as 3. Without a score controller it
    // still opens, with a default-built score.
    panels->ChangePanel(std::make_shared<VictoryPanelParams>(PlayerData::PlayerLevel() - 1,
                                                             score ? score->LevelScore() : ScientificFloat(),
                                                             ContentTypes::VictoryPanel),
                        PanelTransitionType::None);
}

void GameController::FinishGameWithFailure() {
    ChangePanel(ContentTypes::DefeatPanel);
}

void GameController::ToMainMenu() {
    if (LevelBehaviour* level = CurrentLevel.Get()) {
        level->Abandon();
        engine::Destroy(&level->gameObject());
    }
    // Cleared by hand, so LoadLevel accepts a new level without depending on when the destruction
    // takes effect. With no level running, only the panel changes.
    CurrentLevel.Reset();
    ChangePanel(ContentTypes::MainMenuPanel);
}

// Wins and losses are treated alike. The first-play flag is stored before the event is sent, so
// later games do not send it again.
void GameController::OnGameOver(bool) {
    if (!PlayerData::IsPlayedFirstTime()) {
        PlayerData::SetIsPlayedFirstTime(true);
        OstFacebookController::SendLevelReachedEvent(1);
    }
    PlayerData::ResetSession();
    TryShowingInterstitial(false, kGameOverSource);
}

void GameController::OnUpdateRequired() {
    if (PopupManager* popups = Nav::Popup())
        popups->Register(ContentTypes::UpdateRequiredPopup, NavigationType::Stack);
}

// Gives up while a popup is open or queued, then lets a special offer take the ad's place, and
// only then asks for the ad. The cooldown is checked here only for calls after a merge.
void GameController::TryShowingInterstitial(bool afterMerge, std::optional<std::string> source) {
    PopupManager* popups = Nav::Popup();
    if (popups && !popups->IsQueueStackEmpty()) return;
    OstAdController* ads = OstAdController::Instance();
    if (!ads) return;
    const GameConfig& config = GameConfig::Instance();
    if (afterMerge) {
        const double elapsed =
            std::chrono::duration<double>(DateTime::UtcNow() - ads->InterstitialLastShownAt).count();
        // The setting is a percentage on top of the current cooldown: with 50 and a cooldown of 30
        // seconds the factor is 1.5, so more than 45 seconds must have passed.
        const float factor = config.InterstitialAfterMergeCooldown.Value() / 100.0f + 1.0f;
        if (!(elapsed > static_cast<double>(factor * static_cast<float>(ads->CurrentInterstitialCooldown))))
            return;
    }
    IGameEconomy* economy = IGameEconomy::Current();
    if (economy && economy->OpenSpecialOfferInsteadOfInterstitial()) {
        // The offer counts as the interstitial: its time is stored as the last one shown, so the
        // wait after a merge starts again from here.
        PlayerData::InterstitialCount = 1;
        ads->InterstitialLastShownAt = DateTime::UtcNow();
        return;
    }
    // Subscribed before the ad is requested, because AdStarted may be raised within that call. The
    // first ad to start ends the subscription, and only an interstitial raises the count.
    _adStarted = engine::Subscription(OstAdController::AdStarted, [this](AdFormat format) {
        _adStarted.Reset();
        if (format == AdFormat::Interstitial) ++PlayerData::InterstitialCount;
    });
    if (ads->StartInterstitial() == StartInterstitialResult::AdStarted) return;
    // No ad started, so the handler is dropped; otherwise it would count an interstitial begun
    // later by another request.
    _adStarted.Reset();
    // The rating prompt fills the gap only after a finished game. A call without a source does not
    // match, as an empty optional is unequal to a text.
    if (source == kGameOverSource) OstRateUsController::ShowRateUs();
}

std::vector<GameInfo> GameController::GetLevelList() const {
    return {_levelDatas.begin(), _levelDatas.end()};
}

void GameController::ToggleLoadingView(bool visible) {
    if (engine::GameObject* view = _loadingView.Get()) view->SetActive(visible);
}

void GameController::ChangeActiveBallSet() {
    const BallSetID set = ActiveBallSetID();
    BallFactoryContainer::SetObjectFactory(std::make_unique<BallObjectFactory>(set));
    if (DatabaseController* database = DatabaseController::Instance()) database->LoadSetSprites(set);
    // Cleared last, so if loading the sprites throws, the flag stays up and the next LoadLevel
    // tries again.
    _activeBallSetChanged = false;
}

BallSetID GameController::ActiveBallSetID() const {
    return PlayerData::SelectedSet();
}

void GameController::SetActiveBallSetID(BallSetID value) {
    // Compared before the new value is stored, since afterwards the two would be equal. Choosing
    // the set already in use causes no reload.
    if (value != PlayerData::SelectedSet()) _activeBallSetChanged = true;
    PlayerData::SetSelectedSet(value);
}

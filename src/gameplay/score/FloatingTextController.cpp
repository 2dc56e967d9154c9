/*
 * Spawns the floating texts and the star bursts. While enabled it listens for combos, a started
 * multiplier, danger warnings and completed quests, and each handler builds its text through
 * CreateText; points and shuffling feedback have no subscription here and rely on direct calls.
 * Templates and parents come from SetSceneValues, and a text whose template or parent is missing
 * is skipped. Stars are pooled and fly to the score icon, or to the scene's own target if there is
 * no icon.
 */
#include "gameplay/score/FloatingTextController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/ObjectPoolExtensions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/world/Camera.h"
#include "gamedata/GameConfig.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/level/LoseGameCondition.h"
#include "gameplay/score/ComboFloatingText.h"
#include "gameplay/score/DangerFloatingText.h"
#include "gameplay/score/FloatingStar.h"
#include "gameplay/score/MultiplierController.h"
#include "gameplay/score/MultiplierFloatingText.h"
#include "gameplay/score/QuestsCompletedFloatingText.h"
#include "gameplay/score/ScoreController.h"
#include "gameplay/score/ScoreTextBehaviour.h"
#include "gameplay/score/ShufflingFloatingText.h"

namespace {

engine::GameObject* ObjectOf(engine::Transform* transform) {
    return transform ? &transform->gameObject() : nullptr;
}

}  // namespace

void FloatingTextController::SetSceneValues(const SceneValues& values) {
    _comboTextPrefab = values.comboTextPrefab;
    _floatingStarPrefab = values.floatingStarPrefab;
    _multiplyTextPrefab = values.multiplyTextPrefab;
    _dangerTextPrefab = values.dangerTextPrefab;
    _questCompletedTextPrefab = values.questCompletedTextPrefab;
    _shufflingTextPrefab = values.shufflingTextPrefab;
    _comboTextParent = ObjectOf(values.comboTextParent);
    _infoTextsParent = ObjectOf(values.infoTextsParent);
    // Fills the target only when it is still empty, so an icon already found by OnAwake is kept.
    // If OnAwake runs later, it overwrites this value with the icon, so the icon wins in either
    // order.
    if (!_starTarget.Get()) _starTarget = ObjectOf(values.starTarget);
}

void FloatingTextController::OnAwake() {
    if (ScoreTextBehaviour* score = engine::FindObjectOfType<ScoreTextBehaviour>())
        if (engine::GameObject* icon = ObjectOf(score->IconPosition())) _starTarget = icon;
    _mainCamera = engine::Camera::Main();
}

void FloatingTextController::OnEnable() {
    _subscriptions.emplace_back(ScoreController::OnComboMerge, [this](int combo) { ShowComboText(combo); });
    _subscriptions.emplace_back(MultiplierController::MultiplierStarted, [this] { ShowMultiplyText(); });
    _subscriptions.emplace_back(
        LoseGameCondition::Danger,
        [this](bool dangerous, DangerType type, int amount) { ShowDangerText(dangerous, type, amount); });
    _subscriptions.emplace_back(LevelBehaviour::QuestsCompleted, [this] { ShowQuestCompletedText(); });
}

void FloatingTextController::Start() {
    // The thresholds are read only once the data is loaded. Until then both lists are empty, so no
    // danger text can appear.
    GameController::DoAfterDataLoaded(*this, [this] {
        const GameConfig& config = GameConfig::Instance();
        _dangerousRemainingTimes = {config.RemainingTimeDangerThreshold.Value()};
        _dangerousRemainingMoves = {config.RemainingMoveDangerThreshold.Value()};
    });
}

void FloatingTextController::OnDisable() {
    _subscriptions.clear();
}

void FloatingTextController::ShowPointsText(const ScientificFloat& pointsGained, glm::vec3 position) {
    engine::Log::Info(fmt::format("<color=Yellow>Star spawn position ({:.2f}, {:.2f}, {:.2f})</color>",
                                  position.x, position.y, position.z));
    const double points = std::trunc(static_cast<double>(pointsGained));
    // Gains below one whole point give no stars: 0.9 truncates to 0. The negated test also turns
    // away NaN, which fails every comparison.
    if (!(points >= 1.0)) return;
    // The cap is applied while the value is still a double, because converting one too large for
    // an int is undefined. A gain of 7.8 gives 7 stars, and 1e12 gives 50.
    const int count = static_cast<int>(std::min(points, static_cast<double>(MaxStarsAtOnce)));
    engine::Transform* target = StarTarget();
    engine::Camera* camera = _mainCamera.Get();
    const glm::vec3 start = camera ? camera->WorldToScreenPoint(position) : position;
    for (int i = 0; i < count; ++i) {
        FloatingStar* star = ObjectPoolExtensions::SpawnComponent<FloatingStar>(_floatingStarPrefab, target);
        if (!star) return;
        // The order matters: the first tween leaves from the star's current position and
        // SetSequence reads the camera passed to Setup, so both must be set before the sequence
        // starts.
        star->transform().SetPosition(start);
        star->Setup(target, camera);
        star->SetSequence();
    }
}

void FloatingTextController::ShowComboText(int comboNumber) {
    if (auto* text = CreateText<ComboFloatingText>(_comboTextPrefab, _comboTextParent))
        text->Setup(fmt::format("  {}X COMBO", comboNumber));
}

void FloatingTextController::ShowMultiplyText() {
    if (auto* text = CreateText<MultiplierFloatingText>(_multiplyTextPrefab, _comboTextParent))
        text->Setup("EARNING X2");
}

void FloatingTextController::ShowDangerText(bool isDangerous, DangerType dangerType, int amount) {
    if (!isDangerous) return;
    // The amount must equal a threshold exactly, so the text marks one moment rather than the
    // whole countdown. With a move threshold of 5, an amount of 5 shows the text and 4 shows
    // nothing. A MaxBall danger never gets a text here.
    const auto listed = [amount](const std::vector<int>& amounts) {
        return std::find(amounts.begin(), amounts.end(), amount) != amounts.end();
    };
    std::string message;
    if (dangerType == DangerType::RemainingBall && listed(_dangerousRemainingMoves))
        message = fmt::format("LAST {} MOVES", amount);
    else if (dangerType == DangerType::RemainingTime && listed(_dangerousRemainingTimes))
        message = fmt::format("LAST {} SECONDS", amount);
    else
        return;
    if (auto* text = CreateText<DangerFloatingText>(_dangerTextPrefab, _infoTextsParent))
        text->Setup(message);
}

void FloatingTextController::ShowQuestCompletedText() {
    if (auto* text = CreateText<QuestsCompletedFloatingText>(_questCompletedTextPrefab, _infoTextsParent))
        text->Setup("QUESTS COMPLETED");
}

void FloatingTextController::ShowShufflingText(int) {
    if (auto* text = CreateText<ShufflingFloatingText>(_shufflingTextPrefab, _comboTextParent))
        text->Setup("Shuffling");
}

// The result is also null when the built object carries no Text component, so callers test it
// before Setup. Being defined here, the template can be used only by this file's handlers.
template <typename Text>
Text* FloatingTextController::CreateText(const engine::ObjectTemplate* prefab,
                                         const engine::ObjectRef<engine::GameObject>& parent) {
    engine::GameObject* holder = parent.Get();
    if (!prefab || !holder) return nullptr;
    return gameObject().GetScene().Instantiate(*prefab, &holder->transform()).template GetComponent<Text>();
}

// Null once the target object is gone; a star set up with null still bursts and is then recycled.
engine::Transform* FloatingTextController::StarTarget() const {
    engine::GameObject* target = _starTarget.Get();
    return target ? &target->transform() : nullptr;
}

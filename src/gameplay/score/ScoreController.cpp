/*
 * Scores matches and passes a won level's points on to the stored total. Each match goes through
 * AddScore, which adds the combo bonus before the multiplier, so the multiplier applies to both.
 * The points stay in _levelScore until either the closing victory screen or an application quit
 * adds them to PlayerData.
 */
#include "gameplay/score/ScoreController.h"

#include <cmath>

#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/score/FloatingTextController.h"
#include "services/OstGmControllerBase.h"

ScientificFloat ScoreController::AddScore(int ballCount) {
    ScientificFloat points(GameConfig::Instance().BasePoint.Value() * static_cast<float>(ballCount));
    points = points + CheckForCombo(points);
    points = points * ScientificFloat(PlayerData::CurrentMultiplier());
    _levelScore = _levelScore + points;
    OnPointsGained.Raise(MergeData(points, glm::vec3(0.0f)));
    // The stored total does not contain the running level yet, so the displayed value is the sum
    // of both.
    ScoreChanged.Raise(PlayerData::Score() + _levelScore);
    return points;
}

ScientificFloat ScoreController::CheckForCombo(const ScientificFloat& score) {
    _comboCounter += 1.0f;
    if (!(_comboCounter > 1.0f)) return ScientificFloat::Zero;
    OnComboMerge.Raise(static_cast<int>(std::lround(_comboCounter)));
    // The third match in a row has the counter at 3, so 100 points earn (3 - 1) * 0.2 = 0.4 of
    // them, a bonus of 40.
    return score * ScientificFloat((_comboCounter - 1.0f) * 0.2f);
}

void ScoreController::ComboFinish() {
    _comboCounter = 0.0f;
}

void ScoreController::OnBallsMatched(int matchCount, glm::vec3 position) {
    const ScientificFloat points = AddScore(matchCount);
    if (FloatingTextController* texts = FloatingTextController::Instance())
        texts->ShowPointsText(points, position);
}

void ScoreController::OnGameOver(bool success) {
    if (!success) return;
    // Armed for a won level only; VictoryScreenClosing disarms it, so a later quit does not add
    // the score twice.
    _quitHandOver = engine::Subscription(OstGmControllerBase::ApplicationQuit, [this] { ApplicationQuit(); });
}

void ScoreController::ApplicationQuit() {
    // Disarmed first, so a repeated quit event adds nothing more.
    _quitHandOver.Reset();
    PlayerData::SetScore(PlayerData::Score() + _levelScore);
}

void ScoreController::VictoryScreenClosing(const ScientificFloat& score) {
    PlayerData::SetScore(PlayerData::Score() + score);
    LevelScoreAdded.Raise(score);
    ScoreChanged.Raise(PlayerData::Score());
    _quitHandOver.Reset();
}

void ScoreController::OnEnable() {
    _levelScore = ScientificFloat::Zero;
    _subscriptions.emplace_back(BallSortingController::BallsMatched,
                                [this](int count, glm::vec3 position) { OnBallsMatched(count, position); });
    _subscriptions.emplace_back(LevelBehaviour::GameOver, [this](bool success) { OnGameOver(success); });
    _subscriptions.emplace_back(BallSortingController::MatchActionsCompleted, [this] { ComboFinish(); });
}

void ScoreController::OnDisable() {
    _subscriptions.clear();
}

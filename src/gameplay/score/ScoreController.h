#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "core/ScientificFloat.h"
#include "core/SingletonBehaviour.h"
#include "engine/Event.h"
#include "gameplay/score/MergeData.h"

// The level score and its combos, and the hand-over of a won level's score to the player's total.
// Enabled anew at the start of every level, which resets the level score.
class ScoreController : public SingletonBehaviour<ScoreController> {
public:
    using PointsGainedDelegate = std::function<void(const MergeData&)>;

    // The total to display.
    static inline engine::Event<ScientificFloat> ScoreChanged;
    // A won level's score, once added to the player's score as the victory screen closes.
    static inline engine::Event<const ScientificFloat&> LevelScoreAdded;
    // The second or a later match of one resolution, with its number.
    static inline engine::Event<int> OnComboMerge;
    engine::Event<const MergeData&> OnPointsGained;

    // Points of the running level.
    const ScientificFloat& LevelScore() const { return _levelScore; }

    // The points of one match of ballCount balls, added to the level score.
    ScientificFloat AddScore(int ballCount);
    // The combo bonus of the match just scored.
    ScientificFloat CheckForCombo(const ScientificFloat& score);
    void ComboFinish();
    void OnBallsMatched(int matchCount, glm::vec3 position);
    void OnGameOver(bool success);
    // The quit hand-over armed by a won level.
    void ApplicationQuit();
    // Called by the victory panel as it closes, with the amount it shows.
    void VictoryScreenClosing(const ScientificFloat& score);

protected:
    void OnAwake() override {}
    void OnEnable() override;
    void OnDisable() override;

private:
    float _comboCounter = 0.0f;
    ScientificFloat _levelScore;
    std::vector<engine::Subscription> _subscriptions;
    engine::Subscription _quitHandOver;
};

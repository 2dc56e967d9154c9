#pragma once

#include "leaderboards/LeaderboardElementOmbra.h"

// A tab with column headers: a league shows the reward and the score columns, the other
// leaderboards the score alone.
class LeaderboardElementPellis : public LeaderboardElementOmbra {
public:
    static constexpr const char* RewardHeader = "Reward";
    static constexpr const char* ScoreHeader = "Score";

    // Set with the scene.
    void SetHeaders(engine::ui::Text* scoreText, engine::ui::Text* rewardsText);

    void Initialize(const std::optional<LeaderboardParams>& data) override;

protected:
    void OnEnable() override;

private:
    void Redraw();

    engine::ObjectRef<engine::ui::Text> _scoreText;
    engine::ObjectRef<engine::ui::Text> _rewardsText;
    bool _initialized = false;
};

#pragma once

#include "engine/GameObject.h"
#include "leaderboards/LeaderboardPlayerCellElementOmbra.h"

namespace engine::ui {
class Text;
}

// A league row: with the coins its rank would earn when the league ends, or a note that it earns
// none.
class LeaderboardPlayerCellElementOmbraRewardedLeague : public LeaderboardPlayerCellElementOmbra {
public:
    // Set with the scene.
    void SetRewardViews(engine::ui::Text* rewardText, engine::GameObject* rewardIndicator,
                        engine::GameObject* notRewarded);

protected:
    void HandleView(int index, bool isPlayer) override;

private:
    engine::ObjectRef<engine::ui::Text> _rewardText;
    engine::ObjectRef<engine::GameObject> _rewardIndicator;
    engine::ObjectRef<engine::GameObject> _notRewarded;
};

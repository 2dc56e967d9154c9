#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "leaderboards/LeaderboardCellElementBase.h"
#include "leaderboards/LeaderboardEntryModel.h"

namespace engine::ui {
class Text;
}

// A leaderboard row of one player: rank, name and score, in the player's own look on the player's
// row. A tap opens the player info overlay, unless the list is flying past.
class LeaderboardPlayerCellElement : public LeaderboardCellElementBase {
public:
    static constexpr float kLargeScoreFont = 25.0f;
    static constexpr float kSmallScoreFont = 20.0f;
    // Scores from here on are drawn in the small font.
    static constexpr float kSmallScoreFrom = 100000.0f;

    // Set with the scene.
    struct SceneValues {
        engine::ui::Text* rankText = nullptr;
        engine::ui::Text* scoreText = nullptr;
        engine::ui::Text* nameText = nullptr;
        std::shared_ptr<const engine::Sprite> backgroundSpritePlayer;
        std::shared_ptr<const engine::Sprite> backgroundSpriteOthers;
    };
    void SetSceneValues(SceneValues values);

    bool IsPlayer() const { return _isPlayer; }
    const std::shared_ptr<LeaderboardEntryModel>& Data() const { return _data; }

    // A missing entry (a zone slot) is logged and leaves the row as it was.
    void SetData(LeaderboardScrollWrapper& scrollerController, std::shared_ptr<LeaderboardEntryModel> data,
                 int index);
    void OnClick();

protected:
    virtual void HandleView(int index, bool isPlayer);

private:
    engine::ObjectRef<engine::ui::Text> _rankText;
    engine::ObjectRef<engine::ui::Text> _scoreText;
    engine::ObjectRef<engine::ui::Text> _nameText;
    std::shared_ptr<const engine::Sprite> _backgroundSpritePlayer;
    std::shared_ptr<const engine::Sprite> _backgroundSpriteOthers;
    std::shared_ptr<LeaderboardEntryModel> _data;
    bool _isPlayer = false;
};

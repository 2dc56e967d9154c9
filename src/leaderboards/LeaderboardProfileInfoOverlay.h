#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "leaderboards/LeaderboardEntryModel.h"
#include "navigation/OverlayView.h"

namespace engine::ui {
class Text;
}

// One player's name, score and rank, opened by a tap on a leaderboard row. Its buttons close it;
// they show once the opening has played, in place of a close button.
class LeaderboardProfileInfoOverlay : public OverlayView {
public:
    using OverlayView::Open;

    // Set with the scene.
    struct SceneValues {
        engine::ui::Text* nameText = nullptr;
        engine::ui::Text* scoreText = nullptr;
        engine::ui::Text* rankText = nullptr;
        engine::GameObject* buttonContainer = nullptr;
    };
    void SetSceneValues(const SceneValues& values);

    void Open(std::shared_ptr<::OverlayParams> params) override;
    void SetCloseButtonVisibility(bool willBeOpened) override;

    // A score in the general number form of seven digits ("9999999", "1E+07").
    static std::string ScoreText(float score);

protected:
    virtual void HandleView(const LeaderboardEntryModel& data);

private:
    engine::ObjectRef<engine::ui::Text> _nameText;
    engine::ObjectRef<engine::ui::Text> _scoreText;
    engine::ObjectRef<engine::ui::Text> _rankText;
    engine::ObjectRef<engine::GameObject> _buttonContainer;
};

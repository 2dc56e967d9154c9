#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/RecyclingListCell.h"
#include "leaderboards/LeaderboardParams.h"

namespace engine::ui {
class Text;
}

class LeaderboardScrollWrapper;
class RemainingTimeElement;

// One tab of the leaderboard screens: a leaderboard's ranking list under its countdown, or the
// try-again text while the leaderboard has ended or has no ranking yet.
class LeaderboardElement : public engine::Component {
public:
    // Set with the scene; the countdown may be absent.
    struct SceneValues {
        engine::ui::Text* tryAgainText = nullptr;
        LeaderboardScrollWrapper* scrollerController = nullptr;
        RemainingTimeElement* remainingTimeElement = nullptr;
        engine::GameObject* topTextContainer = nullptr;
        const engine::ui::ListCellTemplate* cell = nullptr;
    };
    void SetSceneValues(const SceneValues& values);

    engine::ui::Text* TryAgainText() const { return _tryAgainText.Get(); }
    engine::GameObject* TopTextContainer() const { return _topTextContainer.Get(); }
    LeaderboardScrollWrapper* Scroller() const { return _scrollerController.Get(); }
    const std::optional<LeaderboardParams>& Data() const { return _data; }
    // Present, live and ranked.
    bool IsAvailable() const;

    virtual void Initialize(const std::optional<LeaderboardParams>& data);
    virtual const engine::ui::ListCellTemplate* GetCell() const { return _cell; }

    // Scrolls to the player when the leaderboard is available.
    void OnTabOpened();
    void InitPlayerCellClone();

protected:
    void OnDisable() override;

    void SetData(const std::optional<LeaderboardParams>& data) { _data = data; }
    // Shows the list or the try-again text for Data.
    void Draw();
    RemainingTimeElement* Countdown() const { return _remainingTimeElement.Get(); }

private:
    engine::ObjectRef<engine::ui::Text> _tryAgainText;
    engine::ObjectRef<LeaderboardScrollWrapper> _scrollerController;
    engine::ObjectRef<RemainingTimeElement> _remainingTimeElement;
    engine::ObjectRef<engine::GameObject> _topTextContainer;
    const engine::ui::ListCellTemplate* _cell = nullptr;
    std::optional<LeaderboardParams> _data;
};

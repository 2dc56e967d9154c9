#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/OstLog.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RecyclingListCell.h"
#include "leaderboards/LeaderboardParams.h"
#include "leaderboards/LeaderboardScrollWrapper.h"

class Leaderboard;
class LeaderboardPlayerCellElement;
namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

// The climb of the player's row in the league: the list in its old order, the player's row lifted,
// slid up to its new place while the rows it passes slide down one row (two across a zone row),
// set down, and the list redrawn in its new order.
class LeaderboardProgressElement : public engine::Component {
public:
    // Runs for the whole animation: a second start while it runs is refused.
    static inline const std::string AnimationCoroutineKey = "AnimationCoroutine";

    // Set with the scene, before the element wakes.
    struct SceneValues {
        LeaderboardScrollWrapper* scroller = nullptr;
        const engine::ui::ListCellTemplate* cellElement = nullptr;
        // Plays the player when the old row is off screen; its height is the move step.
        LeaderboardPlayerCellElement* dummyPlayerCellElement = nullptr;
        // Where the stand-alone row enters, above and below the list.
        engine::GameObject* dummyCellDefaultPositionUp = nullptr;
        engine::GameObject* dummyCellDefaultPositionDown = nullptr;
        engine::ui::Text* remainingTimeText = nullptr;
        // Game seconds before the rows move.
        float delay = 0.5f;
        glm::vec3 scaleAmount{1.08f, 1.08f, 1.0f};
        float scaleDuration = 0.2f;
        engine::Ease scaleEase = engine::Ease::OutQuad;
        float movementDuration = 0.8f;
        engine::Ease movementEase = engine::Ease::InOutQuad;
    };
    void SetSceneValues(const SceneValues& values);

    // Takes the league's view data: the rows in their new order, the player's new index and rank
    // before the climb.
    void Set(const LeaderboardParams& data);
    // Draws the old order and, one fixed step later, starts the climb; refused while one is under way.
    void Animate();
    // Moves the entry at oldIndex to newIndex (the end when past it) and numbers the entries from
    // the first one's rank, zone slots skipped.
    void SwapPlayerRank(int oldIndex, int newIndex);
    // Puts the zone slots a move from oldIndex to newIndex pushed aside back at their indexes.
    void SwapPromotionAreas(int oldIndex, int newIndex);

    // "Remaining: 2 Days 5 Hours", "Remaining:  05:09:01", "Remaining:  09:01".
    static std::string RemainingText(TimeSpan span);

    const LeaderboardScrollWrapper::Rows& LeaderboardData() const { return _leaderboardData; }
    int PlayerNewIndex() const { return _playerNewIndex; }
    int PlayerPreviousIndex() const { return _playerPreviousIndex; }
    bool IsAnimating() const { return _animating; }

protected:
    void OnDisable() override;
    void Update() override;

    // Nothing in this game calls it.
    virtual void OnFailedToLoadData();
    virtual void OnAnimationComplete();
    virtual void OnOkayButtonClicked() {}

    const OstLog Log{"LeaderboardProgressElement", DebugLevels::Debug};

private:
    using Completion = std::function<void()>;

    engine::Routine CloseDistanceAnimationRoutine(Completion onComplete);
    engine::Routine FarDistanceAnimationRoutine(Completion onComplete);
    // Lifts, moves and sets down the row, then runs the finish steps and the completion.
    void Climb(LeaderboardPlayerCellElement& playerCell, glm::vec3 end, Completion afterSetDown);
    void MoveCells(int direction, LeaderboardPlayerCellElement& playerCell, glm::vec3 end, int previousIndex,
                   Completion onComplete);
    void ScaleCell(LeaderboardPlayerCellElement& cell, glm::vec3 endScale, Completion onComplete);
    void Finish();
    // The list in its new order again, unfrozen.
    void HandBackList();
    void OnLeaderboardExpired(Leaderboard& leaderboard);
    int Direction() const;
    float MoveStep();

    engine::ObjectRef<LeaderboardScrollWrapper> _scroller;
    const engine::ui::ListCellTemplate* _cellElement = nullptr;
    engine::ObjectRef<LeaderboardPlayerCellElement> _dummyPlayerCellElement;
    engine::ObjectRef<engine::GameObject> _dummyCellDefaultPositionUp;
    engine::ObjectRef<engine::GameObject> _dummyCellDefaultPositionDown;
    engine::ObjectRef<engine::ui::Text> _remainingTimeText;
    SceneValues _timing;

    LeaderboardParams _data;
    int _playerNewIndex = 0;
    int _playerPreviousIndex = 0;
    int _promotionRank = -1;
    int _relegationRank = -1;
    LeaderboardScrollWrapper::Rows _leaderboardData;
    TimeSpan _remainingTimeSpan{};
    // In the old order, from the first swap until the finish steps put the new order back.
    bool _inOldOrder = false;
    bool _animating = false;
    // Tells a delayed start that the element was closed or started again since.
    int _run = 0;
    std::vector<engine::TweenHandle> _tweens;
    // The row lifted last and the scale it is set down to, also when the climb is cut short.
    engine::ObjectRef<LeaderboardPlayerCellElement> _liftedCell;
    glm::vec3 _restingScale{1.0f};
    engine::Subscription _leaderboardExpired;
};

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "gameplay/BallId.h"
#include "gameplay/GameInfo.h"
#include "gameplay/StateUpdateMode.h"

// Owns the running level's record from its start until the next level replaces it: draws the random
// ball colours, keeps the undo history (a snapshot staged at each throw, committed once the ring is
// refilled) and announces every state change through Updated.
class GameStateController : public engine::Component {
public:
    using StateEvent = std::function<void(::GameInfo& info, StateUpdateMode mode)>;

    static inline engine::Event<::GameInfo&, StateUpdateMode> Updated;

    // The cached scene instance, looked up again once destroyed; null when the scene has none.
    static GameStateController* Instance();

    // Adopts the record, keeps its play state as InitialState, builds the colour pool, draws the
    // random balls and announces Initialize.
    void InitializeState(::GameInfo info);
    // Adopts the record as it stands, without drawing colours, and announces Initialize: a record that
    // was played before shows as it was left.
    void RestoreState(::GameInfo info);
    // Calls the callback at once with the running record (when there is one) and Initialize, then
    // keeps it on Updated until the returned handle goes.
    [[nodiscard]] engine::Subscription Subscribe(StateEvent callback);
    // Stages a copy of the current play state (at a throw).
    void StageState();
    // Commits the staged copy to the undo history, if there is one, and announces CacheAndForward.
    void OverwriteState();
    // Restores the newest snapshot and announces Initialize; nothing when the history is empty.
    void UndoState();
    void UpdateState(StateUpdateMode mode);

    // The running record; null before the first level.
    ::GameInfo* GameInfo() { return _info ? &*_info : nullptr; }
    const GameState& InitialState() const { return _initialState; }
    void SetInitialState(GameState state) { _initialState = std::move(state); }
    const std::vector<BallId>& RandomBallIDs() const { return _randomBallIds; }
    void SetRandomBallIDs(std::vector<BallId> ids) { _randomBallIds = std::move(ids); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Adopt(::GameInfo info);
    void ResolveRandomBalls(GameState& state);
    void Announce(StateUpdateMode mode);

    static inline engine::ObjectRef<GameStateController> _instance;

    std::optional<::GameInfo> _info;
    std::optional<GameState> _cachedState;
    GameState _initialState;
    std::vector<BallId> _randomBallIds;
    engine::Subscription _undoUsed;
};

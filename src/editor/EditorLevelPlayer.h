#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "gameplay/BallState.h"
#include "gameplay/StateUpdateMode.h"

struct GameInfo;
class LevelBehaviour;

// Plays the edited level on the game's ring: every change of the editor's record shows on the level
// being played, and each throw played there comes back into the record with its history, so undo
// and redo walk through what was played. The editor's ball factory builds the balls it shows. While
// a throw is being resolved the editor is locked.
class EditorLevelPlayer : public engine::Component {
public:
    // For the editor being opened: it takes the level being played when that is not the one it
    // shows; with no level being played it shows its own record.
    void TakeRunningLevel();
    // The level being played is the editor's.
    bool ShowsRunningLevel() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // On the running level when it can take the change at rest, else on a new level object.
    void Show(const GameInfo& info);
    // The level object shown can take a new record in place: at rest, on the in-game panel.
    bool CanShowInPlace() const;
    void OnBallUpdated(const std::string& id, const BallState& state);
    void OnPlayStepped(const GameInfo& info, StateUpdateMode mode);
    void TakeBack(const GameInfo& info);
    void Restore(GameInfo info);
    void SetLocked(bool locked);
    static void InstallEditorFactory();

    engine::ObjectRef<LevelBehaviour> _shownLevel;
    bool _levelEnded = false;
    // The record comes back from play: not to be shown again.
    bool _takingBack = false;
    // The record goes to play: not to be taken back.
    bool _showing = false;
    std::vector<engine::Subscription> _subscriptions;
};

/*
 * Carries one level record both ways between the editor and the game. A change of the editor's
 * record arrives through InfoUpdated or BallUpdated and goes into GameStateController, on the
 * running level when that is at rest, else on a newly loaded one. A step of play arrives through
 * GameStateController::Updated and goes back with EditLevel, which raises InfoUpdated again. Two
 * flags keep this from going round in circles: _takingBack mutes the way to play, _showing the way
 * back. The record is deep-copied on each crossing, so editor and game can change theirs apart.
 */
#include "editor/EditorLevelPlayer.h"

#include <algorithm>
#include <memory>

#include "core/DeepCopyExtension.h"
#include "editor/EditorDataController.h"
#include "editor/EditorViewController.h"
#include "editor/RuntimeEditorBallObjectFactory.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "gameplay/BallFactoryContainer.h"
#include "gameplay/GameController.h"
#include "gameplay/GameInfo.h"
#include "gameplay/GameStateController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/ring/BallSpawnController.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "navigation/PanelView.h"

namespace {

bool OnTheInGamePanel() {
    PanelManager* panels = Nav::Panel();
    const PanelView* view = panels ? panels->ActivePanelView() : nullptr;
    return view && view->ContentType == ContentTypes::InGamePanel;
}

// Only the first ball with the id is replaced; an id not in the list leaves it as it is.
void ReplaceById(std::vector<BallState>& balls, const std::string& id, const BallState& state) {
    auto found = std::find_if(balls.begin(), balls.end(),
                              [&](const BallState& ball) { return ball.InstanceId == id; });
    if (found != balls.end()) *found = state;
}

}  // namespace

void EditorLevelPlayer::OnEnable() {
    _subscriptions.emplace_back(EditorDataController::InfoUpdated, [this](const GameInfo& info) {
        if (!_takingBack) Show(info);
    });
    _subscriptions.emplace_back(
        EditorDataController::BallUpdated,
        [this](const std::string& id, const BallState& state) { OnBallUpdated(id, state); });
    _subscriptions.emplace_back(
        GameStateController::Updated,
        [this](const GameInfo& info, StateUpdateMode mode) { OnPlayStepped(info, mode); });
    // Locking asks whether the thrown ball belongs to the shown level, but unlocking does not ask:
    // a level that ends or is destroyed in the middle of a throw must not leave the editor
    // blocked.
    _subscriptions.emplace_back(ThrowingBallBehaviour::BallThrown, [this] {
        if (ShowsRunningLevel()) SetLocked(true);
    });
    _subscriptions.emplace_back(BallSpawnController::RingFilled, [this] { SetLocked(false); });
    _subscriptions.emplace_back(LevelBehaviour::GameOver, [this](bool) {
        if (ShowsRunningLevel()) _levelEnded = true;
        SetLocked(false);
    });
    _subscriptions.emplace_back(LevelBehaviour::Destroyed, [this] { SetLocked(false); });
}

void EditorLevelPlayer::OnDisable() {
    _subscriptions.clear();
}

bool EditorLevelPlayer::ShowsRunningLevel() const {
    const LevelBehaviour* level = GameController::CurrentLevel.Get();
    return level && level == _shownLevel.Get();
}

// A running level the editor does not show yet is adopted: its record replaces the editor's. The
// level already shown is left alone while it lasts. When it has ended, or none runs, the editor's
// own record is put into play.
void EditorLevelPlayer::TakeRunningLevel() {
    EditorDataController* data = EditorDataController::Instance();
    if (!data) return;
    LevelBehaviour* level = GameController::CurrentLevel.Get();
    GameStateController* state = GameStateController::Instance();
    if (level && !ShowsRunningLevel() && state && state->GameInfo()) {
        _shownLevel = level;
        _levelEnded = false;
        TakeBack(*state->GameInfo());
        return;
    }
    if (ShowsRunningLevel() && !_levelEnded) return;
    // The record the scene starts with holds no ball: the first look at it deals a new level.
    const GameState& record = data->Info().CurrentState;
    if (record.Balls.empty() && record.CentralBalls.empty() && !data->IsPlaying()) data->Initialize();
    Show(data->Info());
}

// ShowsRunningLevel must come first: it proves the level is not null before the last test
// dereferences it.
bool EditorLevelPlayer::CanShowInPlace() const {
    const LevelBehaviour* level = GameController::CurrentLevel.Get();
    return ShowsRunningLevel() && !_levelEnded && OnTheInGamePanel() && LevelDriver::IsReadyToThrow(*level);
}

void EditorLevelPlayer::Show(const GameInfo& info) {
    GameStateController* state = GameStateController::Instance();
    if (!state) return;
    // The factory has to be in place before the record is restored, since the balls shown are to
    // be built by it.
    InstallEditorFactory();
    if (CanShowInPlace()) {
        Restore(DeepCopyExtension::DeepCopy(info));
        return;
    }
    // The old level object goes and CurrentLevel is emptied before the record is restored, so
    // LoadGame starts from the new state and not beside the old level.
    if (LevelBehaviour* previous = GameController::CurrentLevel.Get())
        engine::Destroy(&previous->gameObject());
    GameController::CurrentLevel.Reset();
    Restore(DeepCopyExtension::DeepCopy(info));
    // Restore has lowered the flag on its way out, so it is raised again: steps reported during
    // loading are not play to be taken back.
    _showing = true;
    GameController::LoadGame();
    _showing = false;
    _shownLevel = GameController::CurrentLevel;
    _levelEnded = false;
    if (PanelManager* panels = Nav::Panel(); panels && !OnTheInGamePanel())
        panels->ChangePanel(ContentTypes::InGamePanel);
}

// The played balls keep the colours they were dealt: the change goes into the record being played.
void EditorLevelPlayer::OnBallUpdated(const std::string& id, const BallState& ball) {
    GameStateController* state = GameStateController::Instance();
    if (!state || !state->GameInfo() || !CanShowInPlace()) {
        // With no level at rest to patch, the whole record is shown, which may load a new level.
        if (const EditorDataController* data = EditorDataController::Instance()) Show(data->Info());
        return;
    }
    GameInfo played = DeepCopyExtension::DeepCopy(*state->GameInfo());
    ReplaceById(played.CurrentState.Balls, id, ball);
    ReplaceById(played.CurrentState.CentralBalls, id, ball);
    InstallEditorFactory();
    Restore(std::move(played));
}

void EditorLevelPlayer::Restore(GameInfo info) {
    GameStateController* state = GameStateController::Instance();
    if (!state) return;
    // The flag is plain, not counted: it is false after this call even if it was true before.
    _showing = true;
    state->RestoreState(std::move(info));
    _showing = false;
}

void EditorLevelPlayer::OnPlayStepped(const GameInfo& info, StateUpdateMode) {
    // The game's own undo as much as a throw.
    if (_showing || !ShowsRunningLevel()) return;
    const EditorDataController* data = EditorDataController::Instance();
    // An equal record is not taken back, which spares the editor an InfoUpdated that changes
    // nothing.
    if (data && !(info == data->Info())) TakeBack(info);
}

void EditorLevelPlayer::TakeBack(const GameInfo& info) {
    EditorDataController* data = EditorDataController::Instance();
    if (!data) return;
    // EditLevel raises InfoUpdated while the flag is up, so other listeners refresh but Show does
    // not restore the state that was just played.
    _takingBack = true;
    data->EditLevel(DeepCopyExtension::DeepCopy(info));
    _takingBack = false;
}

void EditorLevelPlayer::SetLocked(bool locked) {
    EditorViewController* editor = engine::FindObjectOfType<EditorViewController>(true);
    if (!editor) return;
    if (locked)
        editor->LockEditor();
    else
        editor->UnlockEditor();
}

void EditorLevelPlayer::InstallEditorFactory() {
    const GameController* game = GameController::Instance();
    const BallSetID set = game ? game->ActiveBallSetID() : BallSetID::Colored;
    // The cast gives null for any other kind of factory, so a new one is installed when the kind
    // or the ball set differs, and an equal one is kept.
    const auto* installed =
        dynamic_cast<const RuntimeEditorBallObjectFactory*>(&BallFactoryContainer::GetObjectFactory());
    if (installed && installed->CurrentBallSetID == set) return;
    BallFactoryContainer::SetObjectFactory(std::make_unique<RuntimeEditorBallObjectFactory>(set));
}

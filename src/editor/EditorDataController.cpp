#include "editor/EditorDataController.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/DeepCopyExtension.h"
#include "editor/EditorUtility.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {

// False, with an error line, when the index names no entry (or, to insert, not the end either).
bool Fits(long long index, std::size_t size, bool inserting, const char* operation) {
    const long long limit = static_cast<long long>(size) + (inserting ? 1 : 0);
    if (index >= 0 && index < limit) return true;
    engine::Log::Error(
        fmt::format("EditorDataController: {} has no index {} in a list of {}", operation, index, size));
    return false;
}

template <typename T>
bool InsertAt(std::vector<T>& list, long long index, T value, const char* operation) {
    if (!Fits(index, list.size(), true, operation)) return false;
    list.insert(list.begin() + index, std::move(value));
    return true;
}

template <typename T>
bool ReplaceAt(std::vector<T>& list, long long index, T value, const char* operation) {
    if (!Fits(index, list.size(), false, operation)) return false;
    list[static_cast<std::size_t>(index)] = std::move(value);
    return true;
}

template <typename T>
bool RemoveAt(std::vector<T>& list, long long index, const char* operation) {
    if (!Fits(index, list.size(), false, operation)) return false;
    list.erase(list.begin() + index);
    return true;
}

// The first ball with that id replaced; false when there is none.
bool ReplaceById(std::vector<BallState>& balls, const std::string& id, const BallState& state) {
    auto found = std::find_if(balls.begin(), balls.end(),
                              [&](const BallState& ball) { return ball.InstanceId == id; });
    if (found == balls.end()) return false;
    *found = state;
    return true;
}

}  // namespace

EditorDataController* EditorDataController::Instance() {
    if (EditorDataController* held = _instance.Get()) return held;
    _instance = engine::FindObjectOfType<EditorDataController>();
    return _instance.Get();
}

std::vector<BallState> EditorDataController::ScreenBalls() const {
    const std::vector<BallState>& balls = _info.CurrentState.Balls;
    const std::size_t count = std::min(balls.size(), static_cast<std::size_t>(std::max(UpcomingStart(), 0)));
    return {balls.begin(), balls.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::vector<BallState> EditorDataController::UpcomingBalls() const {
    const std::vector<BallState>& balls = _info.CurrentState.Balls;
    const std::size_t start = std::min(balls.size(), static_cast<std::size_t>(std::max(UpcomingStart(), 0)));
    return {balls.begin() + static_cast<std::ptrdiff_t>(start), balls.end()};
}

void EditorDataController::SetLoseCondition(LoseConditionTypes value) {
    _info.LoseCondition = value;
}

void EditorDataController::SetTimeInSeconds(int value) {
    if (value == _info.TimeInSeconds) return;
    _info.TimeInSeconds = value;
    if (!IsPlaying()) _info.CurrentState.TimeInSeconds = value;
}

void EditorDataController::SetRemainingBalls(int value) {
    if (value == _info.BallCounts) return;
    _info.BallCounts = value;
    if (!IsPlaying()) _info.CurrentState.RemainingBalls = value;
}

void EditorDataController::SetPlacedBallCount(int value) {
    if (value == _info.PlacedBallCount) return;
    _info.PlacedBallCount = value;
    if (!IsPlaying()) _info.CurrentState.PlacedBallCount = value;
}

void EditorDataController::SetIsRepeatable(bool value) {
    _info.IsRepeatable = value;
}

void EditorDataController::InsertUpcomingBall(int index, BallState state) {
    if (index >= 0 && InsertAt(Balls(), static_cast<long long>(index) + UpcomingStart(), std::move(state),
                               "InsertUpcomingBall"))
        Changed();
}

void EditorDataController::InsertCentralBall(int index, BallState state) {
    if (InsertAt(_info.CurrentState.CentralBalls, index, std::move(state), "InsertCentralBall")) Changed();
}

void EditorDataController::AddQuest(int index, QuestState state) {
    if (InsertAt(_info.CurrentState.Quests, index, std::move(state), "AddQuest")) Changed();
}

void EditorDataController::SetScreenBall(int index, BallState state) {
    if (ReplaceAt(Balls(), index, std::move(state), "SetScreenBall")) Changed();
}

void EditorDataController::SetUpcomingBall(int index, BallState state) {
    if (index >= 0 && ReplaceAt(Balls(), static_cast<long long>(index) + UpcomingStart(), std::move(state),
                                "SetUpcomingBall"))
        Changed();
}

void EditorDataController::SetCentralBall(int index, BallState state) {
    if (ReplaceAt(_info.CurrentState.CentralBalls, index, std::move(state), "SetCentralBall")) Changed();
}

void EditorDataController::SetQuest(int index, QuestState state) {
    if (ReplaceAt(_info.CurrentState.Quests, index, std::move(state), "SetQuest")) Changed();
}

void EditorDataController::DeleteScreenBall(int index) {
    if (RemoveAt(Balls(), index, "DeleteScreenBall")) Changed();
}

void EditorDataController::DeleteUpcomingBall(int index) {
    if (index >= 0 &&
        RemoveAt(Balls(), static_cast<long long>(index) + UpcomingStart(), "DeleteUpcomingBall"))
        Changed();
}

void EditorDataController::DeleteCentralBall(int index) {
    if (RemoveAt(_info.CurrentState.CentralBalls, index, "DeleteCentralBall")) Changed();
}

void EditorDataController::DeleteQuest(int index) {
    if (RemoveAt(_info.CurrentState.Quests, index, "DeleteQuest")) Changed();
}

void EditorDataController::DeleteAllUpcomingBalls() {
    Balls() = ScreenBalls();
    Changed();
}

void EditorDataController::DeleteAllCentralBalls() {
    std::vector<BallState>& central = _info.CurrentState.CentralBalls;
    if (central.size() > 1) central.erase(central.begin() + 1, central.end());
    Changed();
}

void EditorDataController::DeleteAllQuests() {
    _info.CurrentState.Quests.clear();
    Changed();
}

bool EditorDataController::SetBall(const std::string& ballId, BallState state) {
    const bool inRing = ReplaceById(Balls(), ballId, state);
    const bool inCentre = ReplaceById(_info.CurrentState.CentralBalls, ballId, state);
    if (!inRing && !inCentre) return false;
    BallUpdated.Raise(ballId, state);
    return true;
}

void EditorDataController::EditNewLevel() {
    EditorUtility::InitializeAsEmptyLevel(_info);
    Changed();
}

void EditorDataController::EditLevel(GameInfo info) {
    _info = std::move(info);
    Changed();
}

void EditorDataController::Initialize() {
    EditorUtility::InitializeAsEmptyLevel(_info);
}

GameInfo EditorDataController::ExportWithState() const {
    return DeepCopyExtension::DeepCopy(_info);
}

void EditorDataController::UpdateInfo() {
    Changed();
}

void EditorDataController::Undo() {
    if (_info.UndoStack.Count() == 0) return;
    _redoStack.Push(_info.CurrentState);
    _info.CurrentState = _info.UndoStack.Pop();
    Changed();
}

void EditorDataController::Redo() {
    if (_redoStack.Count() == 0) return;
    _info.UndoStack.Push(_info.CurrentState);
    _info.CurrentState = _redoStack.Pop();
    Changed();
}

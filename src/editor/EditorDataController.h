#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "gameplay/GameInfo.h"
#include "gameplay/LoseConditionTypes.h"
#include "gameplay/UndoStack.h"

// Holds the level record the editor works on and makes every change to it: list edits of the balls
// and quests, the five settings, a new empty level, another record, and undo and redo over the
// record's play history. The ring and the waiting balls share one list, split by the record's
// PlacedBallCount. An index outside its list is the caller's fault: it changes nothing.
class EditorDataController : public engine::Component {
public:
    // After every list edit, a new or loaded record, an undo, a redo and UpdateInfo.
    static inline engine::Event<const GameInfo&> InfoUpdated;
    // After SetBall found the ball: its instance id and its new record.
    static inline engine::Event<const std::string&, const BallState&> BallUpdated;

    // The cached scene instance, looked up again once destroyed; null when the scene has none.
    static EditorDataController* Instance();

    const GameInfo& Info() const { return _info; }

    // The first PlacedBallCount balls (all of them when there are fewer).
    std::vector<BallState> ScreenBalls() const;
    // The balls after the first PlacedBallCount.
    std::vector<BallState> UpcomingBalls() const;
    const std::vector<BallState>& CentralBalls() const { return _info.CurrentState.CentralBalls; }
    const std::vector<QuestState>& Quests() const { return _info.CurrentState.Quests; }
    // The record carries play history.
    bool IsPlaying() const { return _info.UndoStack.Count() > 0; }
    bool CanUndo() const { return IsPlaying(); }
    bool CanRedo() const { return _redoStack.Count() > 0; }

    // The setters store a new value in the record; the marked ones (time, moves, ring size) also go
    // into the play state while the record has no history. They raise nothing.
    LoseConditionTypes LoseCondition() const { return _info.LoseCondition; }
    void SetLoseCondition(LoseConditionTypes value);
    int TimeInSeconds() const { return _info.TimeInSeconds; }
    void SetTimeInSeconds(int value);
    // The record's BallCounts.
    int RemainingBalls() const { return _info.BallCounts; }
    void SetRemainingBalls(int value);
    int PlacedBallCount() const { return _info.PlacedBallCount; }
    void SetPlacedBallCount(int value);
    bool IsRepeatable() const { return _info.IsRepeatable; }
    void SetIsRepeatable(bool value);

    // The level-editor tab last selected; its first value comes with the scene.
    const std::string& CurrentTab() const { return _currentTab; }
    void SetCurrentTab(std::string tab) { _currentTab = std::move(tab); }

    // Upcoming indexes count from the first waiting ball.
    void InsertUpcomingBall(int index, BallState state);
    void InsertCentralBall(int index, BallState state);
    void AddQuest(int index, QuestState state);
    void SetScreenBall(int index, BallState state);
    void SetUpcomingBall(int index, BallState state);
    void SetCentralBall(int index, BallState state);
    void SetQuest(int index, QuestState state);
    void DeleteScreenBall(int index);
    void DeleteUpcomingBall(int index);
    void DeleteCentralBall(int index);
    void DeleteQuest(int index);
    void DeleteAllUpcomingBalls();
    // Keeps the first centre ball.
    void DeleteAllCentralBalls();
    void DeleteAllQuests();

    // Replaces the first ring (or waiting) ball and the first centre ball with that instance id and
    // raises BallUpdated; false, raising nothing, when neither list holds one.
    bool SetBall(const std::string& ballId, BallState state);
    void EditNewLevel();
    // Takes the record over as it is.
    void EditLevel(GameInfo info);
    // An empty level, without an event.
    void Initialize();
    GameInfo ExportWithState() const;
    void UpdateInfo();
    // The newest snapshot of the history becomes the play state; the state it replaces is kept for Redo.
    void Undo();
    // The newest state Undo kept becomes the play state; the state it replaces joins the history.
    void Redo();

private:
    std::vector<BallState>& Balls() { return _info.CurrentState.Balls; }
    int UpcomingStart() const { return _info.PlacedBallCount; }
    void Changed() { InfoUpdated.Raise(_info); }

    static inline engine::ObjectRef<EditorDataController> _instance;

    GameInfo _info;
    UndoStack _redoStack;
    std::string _currentTab;
};

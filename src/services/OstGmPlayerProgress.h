/*
 * Declares a tracker whose steps move from running to finalized, with a waiting list for those
 * that finish during a request. The overloads without a level use the stored level counter, and
 * those with a level turn it into a step name for the string overloads.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/OstLog.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "services/PlayerProgress.h"
#include "services/PlayerProgressDictionary.h"

// Times the player's level steps and reports them to the game-manager server.
class OstGmPlayerProgress {
public:
    // These four keys name entries in Preferences; changing one cuts the link to values saved by
    // earlier runs.
    static constexpr const char* PlayerProgressKey = "gmPlayerProgress";
    static constexpr const char* NonFinalizedPlayerProgressKey = "gmNonFinalizedPlayerProgress";
    static constexpr const char* GameStartTrackedKey = "gmProgressGameStart";
    static constexpr const char* ProgressLevelKey = "gmProgressLevel";
    // These two keys name scheduled work in CoroutineController, not stored values.
    static constexpr const char* RetrySendProgressKey = "gmRetrySendProgress";
    static constexpr const char* SendProgressKey = "gmSendProgress";
    static constexpr const char* GameStartStepName = "GameStart";
    static constexpr double RetryInterval = 10.0;

    // Persistent mode also stores running steps on pause and restores them here in the next run.
    explicit OstGmPlayerProgress(bool persistentProgressEnabled);
    // Callbacks and event handlers capture this, so the object must stay at one address.
    OstGmPlayerProgress(const OstGmPlayerProgress&) = delete;
    OstGmPlayerProgress& operator=(const OstGmPlayerProgress&) = delete;

    // The step name of a level: "L" and at least three digits.
    static std::string LevelStepName(int level);

    void StartProgress(const std::string& stepName);
    void StartProgress();
    void StartProgress(int level);
    // status 0 failed, 1 passed, 2 failed but the level counter still advances.
    void StopProgress(const std::string& stepName, int status);
    void StopProgress(int status);
    void StopProgress(int level, int status);
    void PauseProgress(const std::string& stepName);
    void PauseProgress();
    void PauseProgress(int level);
    void ResumeProgress(const std::string& stepName);
    void ResumeProgress();
    void ResumeProgress(int level);

    // Sends the whole finalized dictionary, while the overload below first adds one step or queues
    // it.
    void SendProgress();
    void SendProgress(const PlayerProgress& progress);
    // Posts the given text as it is, without looking at the finalized dictionary.
    void SendProgress(const std::string& playerProgress);

    // Null (after two warnings) when the step is not running.
    PlayerProgress* GetNonFinalizedProgress(const std::string& stepName, const char* caller);
    std::vector<PlayerProgress> GetPlayerProgressList() const;
    void AddProgressToNonFinalizedDictionary(PlayerProgress progress);
    // Adds count and duration to a record that has the same key.
    void AddProgressToFinalizedDictionary(const PlayerProgress& progress);
    void PauseAllProgresses();
    void ResumeAllProgresses();
    void SaveProgress();
    void SaveNonFinalizedProgress();
    void DeleteProgress();

    void OnPauseStateChanged(bool isPaused);
    void OnFocusStateChanged(bool isFocused);

    static int ProgressLevel();
    const PlayerProgressDictionary& NonFinalizedProgress() const { return _nonFinalizedProgressDictionary; }
    const PlayerProgressDictionary& FinalizedProgress() const { return _finalizedPlayerProgressDictionary; }
    const std::vector<PlayerProgress>& WaitingProgress() const { return _waitingToBeSentProgressList; }

private:
    engine::Routine SendProgressRoutine(std::string playerProgress);
    void LoadStoredProgress();

    OstLog _log;
    // Keyed by step name, whereas the finalized dictionary is keyed by PlayerProgress::Key().
    PlayerProgressDictionary _nonFinalizedProgressDictionary;
    PlayerProgressDictionary _finalizedPlayerProgressDictionary;
    std::vector<PlayerProgress> _waitingToBeSentProgressList;
    bool _isTrackProgressActive = false;
    bool _isPersistent;
    // Callbacks and the send routine hold this weakly to notice that the object is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // The subscriptions are declared last and so are destroyed first, before the dictionaries
    // their handlers use.
    engine::Subscription _pauseSubscription;
    engine::Subscription _focusSubscription;
};

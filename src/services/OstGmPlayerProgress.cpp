/*
 * Measures how long named steps run and posts the finished ones as a JSON array. A started step
 * sits in the running dictionary until StopProgress finalizes it, copies it out and passes it to
 * SendProgress, which merges it into the finalized dictionary and starts the request routine.
 * Steps that finish while that routine runs wait in a list and are merged once the answer is
 * handled. A rejected or too early attempt leaves the finalized dictionary in Preferences, and the
 * next attempt builds its payload from that dictionary again.
 */
#include "services/OstGmPlayerProgress.h"

#include <utility>

#include <fmt/format.h>

#include "core/CoroutineController.h"
#include "platform/FormBody.h"
#include "platform/HttpResponse.h"
#include "platform/Preferences.h"
#include "services/OstGm.h"
#include "services/OstGmControllerBase.h"
#include "services/OstGmHelper.h"
#include "services/OstGmHttp.h"

using platform::Preferences;

namespace {

constexpr double RequestTimeOutSeconds = 30.0;
constexpr const char* LevelTooLowMessage = "Level can NOT be lower than 1!";

}  // namespace

OstGmPlayerProgress::OstGmPlayerProgress(bool persistentProgressEnabled)
    : _log("OstGm", DebugLevels::Debug), _isPersistent(persistentProgressEnabled) {
    // The callback could run after this object is gone, so it tests the weak pointer before it
    // touches a member.
    std::weak_ptr<bool> alive = _alive;
    // The flag stays false until this callback runs, which is why the send routine checks for
    // initialization before it reads the flag.
    OstGm::DoAfterInitialized([this, alive] {
        if (!alive.expired()) _isTrackProgressActive = OstGm::GameSettings().TrackProgress();
    });
    _pauseSubscription = engine::Subscription(OstGmControllerBase::PauseStateChanged,
                                              [this](bool paused) { OnPauseStateChanged(paused); });
    _focusSubscription = engine::Subscription(OstGmControllerBase::FocusStateChanged,
                                              [this](bool focused) { OnFocusStateChanged(focused); });
    // GameStart runs from construction until the first StartProgress(int) call with a valid level
    // stores the flag; a run that ends before that starts it again next time.
    if (Preferences::GetInt(GameStartTrackedKey, 0) != 1) StartProgress(std::string(GameStartStepName));
    LoadStoredProgress();
}

// A stored map that cannot be read is left in the store untouched and reported.
void OstGmPlayerProgress::LoadStoredProgress() {
    // Finished steps left by an earlier run are sent at once. If the service is not initialized
    // yet, the routine stores them again and waits.
    if (Preferences::HasKey(PlayerProgressKey)) {
        try {
            _finalizedPlayerProgressDictionary =
                PlayerProgressDictionary::FromJsonText(Preferences::GetString(PlayerProgressKey));
            SendProgress();
        } catch (const std::exception&) {
            _log.Error("Stored player progress cannot be read: " + Preferences::GetString(PlayerProgressKey));
        }
    }
    // Running steps are restored but not sent. A later StartProgress with the same name finds the
    // entry and resumes it.
    if (_isPersistent && Preferences::HasKey(NonFinalizedPlayerProgressKey)) {
        try {
            _nonFinalizedProgressDictionary =
                PlayerProgressDictionary::FromJsonText(Preferences::GetString(NonFinalizedPlayerProgressKey));
        } catch (const std::exception&) {
            _log.Error("Stored running player progress cannot be read: " +
                       Preferences::GetString(NonFinalizedPlayerProgressKey));
        }
    }
}

std::string OstGmPlayerProgress::LevelStepName(int level) {
    // Level 7 gives "L007" and level 1234 gives "L1234". The width is a minimum, so large levels
    // are not cut.
    return fmt::format("L{:03}", level);
}

int OstGmPlayerProgress::ProgressLevel() {
    // With no stored counter the player is on level 1, the lowest level the int overloads accept.
    return Preferences::GetInt(ProgressLevelKey, 1);
}

void OstGmPlayerProgress::StartProgress(const std::string& stepName) {
    _log.Debug("Progress Started: " + stepName);
    AddProgressToNonFinalizedDictionary(PlayerProgress(stepName));
}

void OstGmPlayerProgress::StartProgress() {
    StartProgress(ProgressLevel());
}

void OstGmPlayerProgress::StartProgress(int level) {
    if (level <= 0) {
        _log.Error(LevelTooLowMessage);
        return;
    }
    // The first level start ends GameStart as passed. That name has no capital L, so stopping it
    // leaves the level counter alone.
    if (Preferences::GetInt(GameStartTrackedKey, 0) != 1) {
        Preferences::SetInt(GameStartTrackedKey, 1);
        StopProgress(std::string(GameStartStepName), 1);
    }
    StartProgress(LevelStepName(level));
}

void OstGmPlayerProgress::AddProgressToNonFinalizedDictionary(PlayerProgress progress) {
    // Step names are unique among running steps, so a second start never replaces the first entry.
    PlayerProgress* running = _nonFinalizedProgressDictionary.Find(progress.stepName);
    if (!running) {
        // The name is copied out first because progress is moved in the same call, and the
        // evaluation order of arguments is not fixed.
        std::string name = progress.stepName;
        _nonFinalizedProgressDictionary.Add(std::move(name), std::move(progress));
    } else if (_isPersistent) {
        running->Resume();
    } else {
        _log.Warning("Same progress with key: " + progress.stepName + "is ALREADY being tracked!");
    }
}

PlayerProgress* OstGmPlayerProgress::GetNonFinalizedProgress(const std::string& stepName,
                                                             const char* caller) {
    PlayerProgress* progress = _nonFinalizedProgressDictionary.Find(stepName);
    if (!progress) {
        const std::string message = "Player progress with key " + stepName + " does NOT exist!";
        _log.Warning(message, "GetNonFinalizedProgress");
        _log.Warning(message, caller);
    }
    return progress;
}

// Unknown steps end here with warnings and change nothing. A status outside 0 to 2 is not refused
// by this overload: it is recorded as 0 and does not advance the level.
void OstGmPlayerProgress::StopProgress(const std::string& stepName, int status) {
    PlayerProgress* running = GetNonFinalizedProgress(stepName, "StopProgress");
    if (!running) return;
    _log.Debug(fmt::format("Progress Stopped.Name:{0} Status:{1}", stepName, status));
    // Status 2 is recorded as a failure, the same as 0; it differs only in the counter step below.
    running->Finalize(status == 1 ? 1 : 0);
    // running points into the dictionary, so the record is copied before Remove takes the entry
    // away.
    const PlayerProgress finished = *running;
    _nonFinalizedProgressDictionary.Remove(stepName);
    SendProgress(finished);
    // The capital L marks level steps. The stored counter goes up by one from its own value, not
    // from the number in the name: with the counter at 4, passing "L002" makes it 5.
    if ((status == 1 || status == 2) && stepName.find('L') != std::string::npos)
        Preferences::SetInt(ProgressLevelKey, ProgressLevel() + 1);
}

void OstGmPlayerProgress::StopProgress(int status) {
    // The level is read before the stop advances it. With the counter at 4, status 1 stops "L004"
    // and leaves 5, so a following StartProgress() starts "L005".
    StopProgress(ProgressLevel(), status);
}

void OstGmPlayerProgress::StopProgress(int level, int status) {
    if (status < 0 || status > 2) {
        _log.Error(
            "Stop progress could not be initiated. Please send one of the following options as status "
            "parameter:\n- 0: Player failed the level.\n- 1: Player succeeded the level.\n- 2: Player failed "
            "the "
            "level, but still increase the player's level in GM.");
        return;
    }
    if (level <= 0) {
        _log.Error(LevelTooLowMessage);
        return;
    }
    StopProgress(LevelStepName(level), status);
}

void OstGmPlayerProgress::PauseProgress(const std::string& stepName) {
    PlayerProgress* running = GetNonFinalizedProgress(stepName, "PauseProgress");
    if (!running) return;
    _log.Debug("Progress paused:" + stepName);
    running->Pause();
}

void OstGmPlayerProgress::PauseProgress() {
    PauseProgress(ProgressLevel());
}

void OstGmPlayerProgress::PauseProgress(int level) {
    if (level <= 0) {
        _log.Warning(LevelTooLowMessage);
        return;
    }
    PauseProgress(LevelStepName(level));
}

void OstGmPlayerProgress::ResumeProgress(const std::string& stepName) {
    PlayerProgress* running = GetNonFinalizedProgress(stepName, "ResumeProgress");
    if (!running) return;
    _log.Debug("Progress resumed:" + stepName);
    running->Resume();
}

void OstGmPlayerProgress::ResumeProgress() {
    ResumeProgress(ProgressLevel());
}

void OstGmPlayerProgress::ResumeProgress(int level) {
    if (level <= 0) {
        _log.Error(LevelTooLowMessage);
        return;
    }
    ResumeProgress(LevelStepName(level));
}

void OstGmPlayerProgress::OnPauseStateChanged(bool isPaused) {
    if (isPaused)
        PauseAllProgresses();
    else
        ResumeAllProgresses();
}

void OstGmPlayerProgress::OnFocusStateChanged(bool isFocused) {
    // Lost focus counts as a pause and regained focus as a resume, so one switch away from the app
    // can reach the handler through both events.
    OnPauseStateChanged(!isFocused);
}

void OstGmPlayerProgress::PauseAllProgresses() {
    // Saved before the loop, so the stored text is made from the steps as they stood before Pause.
    if (_isPersistent) SaveNonFinalizedProgress();
    for (auto& [name, progress] : _nonFinalizedProgressDictionary.Entries()) progress.Pause();
}

void OstGmPlayerProgress::ResumeAllProgresses() {
    for (auto& [name, progress] : _nonFinalizedProgressDictionary.Entries()) progress.Resume();
}

void OstGmPlayerProgress::SaveNonFinalizedProgress() {
    // SaveDuration runs on each step before the dictionary is turned into text, so the text is
    // built from the updated records.
    for (auto& [name, progress] : _nonFinalizedProgressDictionary.Entries()) progress.SaveDuration();
    Preferences::SetString(NonFinalizedPlayerProgressKey, _nonFinalizedProgressDictionary.ToJsonText());
}

void OstGmPlayerProgress::SaveProgress() {
    Preferences::SetString(PlayerProgressKey, _finalizedPlayerProgressDictionary.ToJsonText());
}

// Clears only the stored copies. Steps still running stay in memory, and in persistent mode the
// next pause stores them again.
void OstGmPlayerProgress::DeleteProgress() {
    Preferences::DeleteKey(PlayerProgressKey);
    if (_isPersistent) Preferences::DeleteKey(NonFinalizedPlayerProgressKey);
}

// Steps with an equal key become one record: a count of 1 and duration of 20 joined by a count of
// 1 and duration of 35 gives 2 and 55. The other fields keep the first record's values.
void OstGmPlayerProgress::AddProgressToFinalizedDictionary(const PlayerProgress& progress) {
    const std::string key = progress.Key();
    if (PlayerProgress* finished = _finalizedPlayerProgressDictionary.Find(key)) {
        finished->stepCount += progress.stepCount;
        finished->stepDuration += progress.stepDuration;
    } else {
        _finalizedPlayerProgressDictionary.Add(key, progress);
    }
}

std::vector<PlayerProgress> OstGmPlayerProgress::GetPlayerProgressList() const {
    std::vector<PlayerProgress> list;
    for (const auto& [key, progress] : _finalizedPlayerProgressDictionary.Entries()) list.push_back(progress);
    return list;
}

void OstGmPlayerProgress::SendProgress(const PlayerProgress& progress) {
    // The running request already has its payload, and acceptance clears the finalized dictionary.
    // A step added there now would be cleared without being sent, so it waits in the list.
    if (CoroutineController::IsCoroutineRunning(SendProgressKey)) {
        _waitingToBeSentProgressList.push_back(progress);
        return;
    }
    AddProgressToFinalizedDictionary(progress);
    SendProgress();
}

void OstGmPlayerProgress::SendProgress() {
    const std::vector<PlayerProgress> list = GetPlayerProgressList();
    // Nothing is posted for an empty dictionary. A delayed retry can also end here when another
    // send has delivered the steps in the meantime.
    if (list.empty()) {
        _log.Error("PlayerProgressCollection is EMPTY", "SendProgress");
        return;
    }
    // The request carries the bare array of step records.
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const PlayerProgress& progress : list) records.push_back(progress.ToJson());
    SendProgress(records.dump());
}

void OstGmPlayerProgress::SendProgress(const std::string& playerProgress) {
    CoroutineController::StartCoroutine(SendProgressRoutine(playerProgress), SendProgressKey);
}

// The text is taken by value because the caller passes a temporary, which would be gone when the
// coroutine resumes.
engine::Routine OstGmPlayerProgress::SendProgressRoutine(std::string playerProgress) {
    std::weak_ptr<bool> alive = _alive;
    if (!OstGm::IsInitialized()) {
        _log.Warning("OstGm is NOT Initialized yet!");
        // The text of this attempt is dropped; the callback builds a new one from the finalized
        // dictionary, including steps that finish before it runs.
        OstGm::DoAfterInitialized([this, alive] {
            if (!alive.expired()) SendProgress();
        });
        // Steps that waited for this attempt are stored with the rest, or a restart would lose them.
        for (const PlayerProgress& waiting : _waitingToBeSentProgressList)
            AddProgressToFinalizedDictionary(waiting);
        _waitingToBeSentProgressList.clear();
        SaveProgress();
        co_return;
    }
    // With tracking off, finished, waiting and running steps are all discarded, together with
    // their stored copies.
    if (!_isTrackProgressActive) {
        _log.Warning("Player Progress is disabled in GM. Please enable it.");
        _waitingToBeSentProgressList.clear();
        _nonFinalizedProgressDictionary.Clear();
        _finalizedPlayerProgressDictionary.Clear();
        DeleteProgress();
        co_return;
    }

    platform::FormBody form = OstGm::CreateRequest();
    form.Add("playerId", std::to_string(OstGm::PlayerId()));
    form.Add("progress", playerProgress);
    const platform::HttpRequestHandle request =
        OstGmHttp::Post("updatePlayerProgress", form, RequestTimeOutSeconds);
    _log.Debug("Sending UpdatePlayerProgress request");
    engine::WaitUntil answered{[request] { return request.IsDone(); }};
    co_yield std::move(answered);
    // The object may have been destroyed during the wait, so no member is used before this test.
    if (alive.expired()) co_return;

    const platform::HttpResponse& response = request.Response();
    const std::string rejected =
        fmt::format("UpdatePlayerProgress REJECTED! responseCode: {0} errorCode: {1}", response.status,
                    platform::BodyForLog(response.body));
    // The body alone decides acceptance. A status that is not a success is logged below but does
    // not cause a retry.
    const bool accepted = OstGmHelper::IsNotRejected(response.body);
    if (!accepted) {
        _log.Warning(rejected);
        // The retry calls SendProgress without arguments, so it also carries the waiting steps
        // merged below.
        CoroutineController::DoAfterGivenTime(
            static_cast<float>(RetryInterval),
            [this, alive] {
                if (!alive.expired()) SendProgress();
            },
            std::string(RetrySendProgressKey), true);
    } else {
        if (!OstGmHelper::IsStatusSuccess(response.status)) _log.Warning(rejected);
        // Clearing loses no step that finished during the request, since those are in the waiting
        // list. The merge below must therefore stay after this line.
        _finalizedPlayerProgressDictionary.Clear();
        DeleteProgress();
    }

    for (const PlayerProgress& waiting : _waitingToBeSentProgressList) {
        _log.Debug("Adding Waiting Progress: " + waiting.Key() + " to Finalized Dictionary");
        AddProgressToFinalizedDictionary(waiting);
    }
    _waitingToBeSentProgressList.clear();
    // Kept with the steps that waited, for the retry or the next run.
    if (!accepted) SaveProgress();

    // Steps that waited need a request of their own. It is scheduled rather than started here
    // because this routine is still running under SendProgressKey.
    if (accepted && !_finalizedPlayerProgressDictionary.Empty()) {
        CoroutineController::DoAfterFixedUpdate([this, alive] {
            if (!alive.expired()) SendProgress();
        });
    }
}

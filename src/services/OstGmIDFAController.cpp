/*
 * Handles the tracking-permission request where no permission is needed.
 * TryToInitiateAuthorization stores the caller's action and runs it straight away, while
 * TriggerRequestAuthorization either raises the custom-screen event or goes on to
 * RequestAuthorization. What has been asked and counted is kept in the preferences, and remote
 * variables steer the choices.
 */
#include "services/OstGmIDFAController.h"

#include <utility>

#include "platform/Preferences.h"

using platform::Preferences;

void OstGmIDFAController::Initialize() {
    // Each call is made for its side effect: the first use builds the static variable inside the
    // accessor.
    IdfaAuthorizationInterval();
    IdfaAuthorizationInitialThreshold();
    IdfaAuthorizationEnabled();
    IdfaAuthorizationWithCustomUi();
}

bool OstGmIDFAController::IsAuthorizationNeeded() {
    Log().Debug("Request Authorization is ONLY avaliable in iOS");
    return false;
}

void OstGmIDFAController::TryToInitiateAuthorization(bool, bool, Action callback) {
    _callback = std::move(callback);
    IsAuthorizationNeeded();
    // Must follow the assignment above, since ExecuteCallback reads the action from _callback.
    ExecuteCallback();
}

void OstGmIDFAController::TriggerRequestAuthorization(bool atStart, bool isInitial) {
    // With the custom screen on, the event is all that happens here: the stored "requested" flag
    // stays unset until RequestAuthorization is called.
    if (!IdfaAuthorizationWithCustomUi().Value()) {
        RequestAuthorization(false, false);
        return;
    }
    IDFACustomUiAuthorizationInitiated.Raise(atStart, isInitial);
}

void OstGmIDFAController::RequestAuthorization(bool, bool) {
    // The flag set below is stored, so a later call, even in another run, stops here until the
    // flag is cleared.
    if (!IdfaAuthorizationEnabled().Value() || IDFAAuthorizationRequested()) return;
    SetIDFAAuthorizationRequested(true);
    IsAuthorizationNeeded();
}

void OstGmIDFAController::ExecuteCallback() {
    // Emptied before the call, so an action that starts a new authorization can store its own
    // callback without it being wiped afterwards.
    Action callback = std::exchange(_callback, nullptr);
    if (callback) callback();
}

bool OstGmIDFAController::IDFAAuthorizationRequested() {
    // Flags are stored as 1 or 0, and a missing key reads as not set.
    return Preferences::GetInt(_idfaAuthorizationRequestedKey, 0) == 1;
}

void OstGmIDFAController::SetIDFAAuthorizationRequested(bool value) {
    Preferences::SetInt(_idfaAuthorizationRequestedKey, value ? 1 : 0);
}

bool OstGmIDFAController::IDFAAuthorizationInGameInitialShown() {
    return Preferences::GetInt(_idfaAuthorizationInGameInitialShownKey, 0) == 1;
}

void OstGmIDFAController::SetIDFAAuthorizationInGameInitialShown(bool value) {
    Preferences::SetInt(_idfaAuthorizationInGameInitialShownKey, value ? 1 : 0);
}

int OstGmIDFAController::IDFAAuthorizationTotalTryCount() {
    return Preferences::GetInt(_idfaAuthorizationTotalTryCountKey, 0);
}

void OstGmIDFAController::SetIDFAAuthorizationTotalTryCount(int value) {
    Preferences::SetInt(_idfaAuthorizationTotalTryCountKey, value);
}

RemoteInt& OstGmIDFAController::IdfaAuthorizationInterval() {
    static RemoteInt variable("idfaAuthorizationInterval", 3);
    return variable;
}

RemoteInt& OstGmIDFAController::IdfaAuthorizationInitialThreshold() {
    static RemoteInt variable("idfaAuthorizationInitialThreshold", 1);
    return variable;
}

RemoteBool& OstGmIDFAController::IdfaAuthorizationEnabled() {
    static RemoteBool variable("idfaAuthorizationEnabled", true);
    return variable;
}

RemoteBool& OstGmIDFAController::IdfaAuthorizationWithCustomUi() {
    static RemoteBool variable("idfaAuthorizationWithCustomUi", false);
    return variable;
}

const OstLog& OstGmIDFAController::Log() {
    static const OstLog log("OstGmIDFAController", DebugLevels::Debug);
    return log;
}

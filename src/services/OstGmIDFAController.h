#pragma once

#include <functional>

#include "core/OstLog.h"
#include "engine/Event.h"
#include "services/IDFAAuthorizationStatus.h"
#include "services/RemoteVariable.h"

// Asks for permission to track the advertising id, and tells the other components the answer. This
// build follows the Android branch: no permission is needed, the status stays NotNecessary and the
// events are never raised, while the remote settings and counters of the prompt still exist.
class OstGmIDFAController {
public:
    using Action = std::function<void()>;

    // The user answered the prompt.
    static inline engine::Event<::IDFAAuthorizationStatus> AuthorizationStatusChanged;
    // (atStart, isInitial): raised in place of the request when the game's own screen is switched on.
    static inline engine::Event<bool, bool> IDFACustomUiAuthorizationInitiated;
    // (atStart, isInitial, count): the system prompt starts.
    static inline engine::Event<bool, bool, int> IDFANativeUiAuthorizationInitiated;

    // Creates the remote variables (a start-up hook).
    static void Initialize();
    static bool IsAuthorizationNeeded();
    // Ends at once here: the callback, when given, runs before it returns.
    static void TryToInitiateAuthorization(bool overrideInterval, bool atStart, Action callback);
    static void TriggerRequestAuthorization(bool atStart, bool isInitial);
    static void RequestAuthorization(bool atStart, bool isInitial);
    // Runs the stored action, if any, and forgets it.
    static void ExecuteCallback();

    static ::IDFAAuthorizationStatus IDFAAuthorizationStatus() { return _idfaAuthorizationStatus; }
    static bool IDFAAuthorizationRequested();
    static void SetIDFAAuthorizationRequested(bool value);
    static bool IDFAAuthorizationInGameInitialShown();
    static void SetIDFAAuthorizationInGameInitialShown(bool value);
    static int IDFAAuthorizationTotalTryCount();
    static void SetIDFAAuthorizationTotalTryCount(int value);

private:
    static constexpr const char* _idfaAuthorizationRequestedKey = "idfaAuthorizationRequested";
    static constexpr const char* _idfaAuthorizationTotalTryCountKey = "idfaAuthorizationTotalTryCount";
    static constexpr const char* _idfaAuthorizationInGameInitialShownKey =
        "idfaAuthorizationInGameInitialShown";

    static const OstLog& Log();
    // Made on first use, so they hold their defaults before Initialize.
    static RemoteInt& IdfaAuthorizationInterval();
    static RemoteInt& IdfaAuthorizationInitialThreshold();
    static RemoteBool& IdfaAuthorizationEnabled();
    static RemoteBool& IdfaAuthorizationWithCustomUi();

    static inline Action _callback;
    static inline ::IDFAAuthorizationStatus _idfaAuthorizationStatus =
        ::IDFAAuthorizationStatus::NotNecessary;
};

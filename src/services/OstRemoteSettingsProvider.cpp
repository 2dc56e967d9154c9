/*
 * Announces settings in two stages: RemoteSettingsReceived at once, Initialized after a fixed
 * update, so receivers can refresh their values before actions queued through DoAfterInitialized
 * run.
 */
#include "services/OstRemoteSettingsProvider.h"

#include <memory>
#include <utility>

#include "core/CoroutineController.h"

OstRemoteSettingsProvider::OstRemoteSettingsProvider()
    : _log("OstRemoteSettingsProvider", DebugLevels::Info) {}

void OstRemoteSettingsProvider::DoAfterInitialized(std::function<void()> action) {
    if (IsInitialized()) {
        action();
        return;
    }
    Initialized.Once([action = std::move(action)](bool) { action(); });
}

void OstRemoteSettingsProvider::SetRemoteSettingsReceived(bool isSuccess) {
    // Set before the event, because RemoteVariable's handler tests this flag.
    _isRemoteSettingsReceived = isSuccess;
    RemoteSettingsReceived.Raise(isSuccess);
    CoroutineController::DoAfterFixedUpdate(
        [this, isSuccess] {
            _isInitialized = true;
            Initialized.Raise(isSuccess);
        },
        kInitializationKey, false);
}

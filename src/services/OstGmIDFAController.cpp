#include "services/OstGmIDFAController.h"

#include <utility>

void OstGmIDFAController::TryToInitiateAuthorization(bool, bool, Action callback) {
    _callback = std::move(callback);
    ExecuteCallback();
}

void OstGmIDFAController::ExecuteCallback() {
    Action callback = std::exchange(_callback, nullptr);
    if (callback) callback();
}

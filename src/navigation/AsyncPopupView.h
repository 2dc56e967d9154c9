#pragma once

#include <memory>
#include <string>

#include "core/OstLog.h"
#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "navigation/AsyncPopupParams.h"
#include "navigation/PopupView.h"

// A popup whose content loads before it shows: it checks whether it may open, shows a loading
// overlay, loads its content within an optional time limit, then closes the overlay and scales in.
// It is the active popup from the moment the waiting list takes it.
class AsyncPopupView : public PopupView {
public:
    static constexpr double kWaitCheckSeconds = 0.1;

    // The record in use.
    std::shared_ptr<AsyncPopupParams> PopupParams;

    bool OpenPopup(std::shared_ptr<::PopupParams> params) override;
    void OnOpened() override;
    void ClosePopup() override;
    void CloseButtonClicked() override;

    void OnLoadingPopupClosed(const std::string& contentType);

protected:
    // Whether the popup may open; may open another screen when it may not. Given the caller's
    // record only when it already was an async one.
    virtual bool CheckRequiredConditions(std::shared_ptr<AsyncPopupParams> params);
    // Loads the content; the base form waits one frame.
    virtual engine::Routine InitializeContent();

    void OnDestroy() override;

private:
    void InitiateAsyncOperations();
    void OnContentInitialized();
    void StopAsyncOperations();
    engine::Routine WaitTimer();

    std::string _contentRoutineKey;
    std::string _waitTimerKey;
    bool _contentInitialized = false;
    bool _popupOpened = false;
    engine::WallTime _toBeClosedAt = engine::WallTime::max();
    OstLog _log{"AsyncPopupView", DebugLevels::Info};
    engine::Subscription _overlayClosed;
};

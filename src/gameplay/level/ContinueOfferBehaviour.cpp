/*
 * Shows the continue offer and applies its bonus. Run registers the popup and waits for the
 * manager's Opened report; OnPopupOpened then listens to the view's Closed report, and
 * OnPopupClosed changes the level's state and passes the answer on. Each step drops its own
 * subscription, so one offer gives one answer.
 */
#include "gameplay/level/ContinueOfferBehaviour.h"

#include <memory>
#include <utility>

#include "engine/Log.h"
#include "gamedata/GameConfig.h"
#include "gameplay/GameStateController.h"
#include "gameplay/level/ContinueOfferPopupParams.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"

ContinueOfferBehaviour::ContinueOfferBehaviour() = default;

ContinueOfferBehaviour::~ContinueOfferBehaviour() = default;

::GameInfo* ContinueOfferBehaviour::Info() const {
    GameStateController* controller = GameStateController::Instance();
    return controller ? controller->GameInfo() : nullptr;
}

void ContinueOfferBehaviour::Run(std::function<void(bool)> onComplete) {
    const ::GameInfo* info = Info();
    PopupManager* popups = Nav::Popup();
    if (!info || !popups) {
        engine::Log::Error("The continue offer needs a running level and the popup manager");
        return;
    }
    _onComplete = std::move(onComplete);
    // Kept so that closing applies the same kind of bonus as the popup offered.
    _loseCondition = info->LoseCondition;
    const bool moves = _loseCondition == LoseConditionTypes::RemainingBalls;
    const GameConfig& config = GameConfig::Instance();
    const int bonus = moves ? config.ContinueBallCount.Value() : config.ContinueTimeAmount.Value();
    // Subscribed before Register, so the report is caught even if the popup opens during that
    // call.
    _popupOpened =
        engine::Subscription(popups->Opened, [this](const std::string& type) { OnPopupOpened(type); });
    popups->Register(std::make_shared<ContinueOfferPopupParams>(
        bonus, moves ? ContinueOfferType::Move : ContinueOfferType::Time));
}

void ContinueOfferBehaviour::OnPopupOpened(const std::string& type) {
    // Another popup may open first; the subscription stays until the offer itself appears.
    if (type != ContentTypes::ContinueOfferPopup) return;
    _popupOpened.Reset();
    PopupManager* popups = Nav::Popup();
    ContentBase* view = popups ? popups->ActiveView() : nullptr;
    _continuePopup = view;
    if (view)
        _popupClosed = engine::Subscription(view->Closed, [this](bool accepted) { OnPopupClosed(accepted); });
}

void ContinueOfferBehaviour::OnPopupClosed(bool accepted) {
    // The popup reports Closed twice, as its closing starts and after the animation. Dropping the
    // subscription here keeps the bonus from being added twice.
    _popupClosed.Reset();
    if (accepted) {
        const GameConfig& config = GameConfig::Instance();
        // With an amount of 30 a countdown at -1 becomes -1 + 30 + 1 = 30, while moves at 0 with
        // an amount of 5 simply become 5.
        if (::GameInfo* info = Info()) {
            // A countdown that ran out stands at -1, so the extra second brings it to the amount shown.
            if (_loseCondition == LoseConditionTypes::RemainingBalls)
                info->CurrentState.RemainingBalls += config.ContinueBallCount.Value();
            else
                info->CurrentState.TimeInSeconds += config.ContinueTimeAmount.Value() + 1;
        }
    }
    // The member is emptied before the call, so the callback may store a new one through Run
    // without it being wiped afterwards.
    const auto onComplete = std::exchange(_onComplete, nullptr);
    if (onComplete) onComplete(accepted);
}

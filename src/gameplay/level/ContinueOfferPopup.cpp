/*
 * Fills the continue popup from its params and turns a claim into a successful close. Open
 * subscribes to the claim button and sets the texts, ClaimMoves marks success, and Close sends the
 * answer. Scene references are checked before use, so a popup without one of its parts still works
 * with the rest.
 */
#include "gameplay/level/ContinueOfferPopup.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/level/ContinueOfferPopupParams.h"
#include "gameplay/level/OutOfMovesClaimButtonElement.h"

void ContinueOfferPopup::SetSceneValues(const SceneValues& values) {
    _outOfMovesClaimButtonElement = values.outOfMovesClaimButtonElement;
    _timeIndicatorImage = values.timeIndicatorImage;
    _moveIndicatorImage = values.moveIndicatorImage;
    _headerText = values.headerText;
    _plusTextNumber = values.plusTextNumber;
    _offerText = values.offerText;
}

void ContinueOfferPopup::Open(std::shared_ptr<PopupParams> params) {
    // Clears the success of an earlier showing, so closing without a claim counts as a refusal.
    IsSuccess = false;
    if (OutOfMovesClaimButtonElement* claim = _outOfMovesClaimButtonElement.Get())
        _claimed = engine::Subscription(claim->OutOfMovesClaimed, [this] { ClaimMoves(); });
    // The cast comes first because params is moved away on the next line. Params of another type
    // give null and leave the texts as they are.
    const auto offer = std::dynamic_pointer_cast<ContinueOfferPopupParams>(params);
    PopupView::Open(std::move(params));
    if (offer) Initialize(*offer);
}

void ContinueOfferPopup::Initialize(const ContinueOfferPopupParams& params) {
    const bool moves = params.ContinueOfferType == ContinueOfferType::Move;
    const std::string amount = std::to_string(params.BonusAmount);
    if (engine::ui::Text* header = _headerText.Get())
        header->SetText(std::string("OUT OF ") + (moves ? "MOVES" : "TIME") + "!");
    if (engine::ui::Text* plus = _plusTextNumber.Get()) plus->SetText("+" + amount);
    // For 5 moves this reads "ADD 5 MOVES TO CONTINUE", and the number above it "+5".
    if (engine::ui::Text* offer = _offerText.Get())
        offer->SetText("ADD " + amount + " " + (moves ? "MOVES" : "SECONDS") + " TO CONTINUE");
    if (engine::ui::Image* move = _moveIndicatorImage.Get()) move->gameObject().SetActive(moves);
    if (engine::ui::Image* time = _timeIndicatorImage.Get()) time->gameObject().SetActive(!moves);
}

void ContinueOfferPopup::ClaimMoves() {
    // Set before closing, since the answer is sent as the closing starts.
    IsSuccess = true;
    ClosePopup();
}

void ContinueOfferPopup::Close() {
    // A claim raised during the closing animation no longer reaches ClaimMoves.
    _claimed.Reset();
    PopupView::Close();
    // The answer goes out as the closing starts; the end of the animation reports it again.
    ContentBase::OnClosed();
}

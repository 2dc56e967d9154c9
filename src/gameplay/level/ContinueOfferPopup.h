#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/Object.h"
#include "navigation/PopupView.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class ContinueOfferPopupParams;
class OutOfMovesClaimButtonElement;

// The continue offer: "OUT OF MOVES!" or "OUT OF TIME!" with the bonus and the claim button. It
// reports its answer when it starts closing.
class ContinueOfferPopup : public PopupView {
public:
    struct SceneValues {
        OutOfMovesClaimButtonElement* outOfMovesClaimButtonElement = nullptr;
        engine::ui::Image* timeIndicatorImage = nullptr;
        engine::ui::Image* moveIndicatorImage = nullptr;
        engine::ui::Text* headerText = nullptr;
        engine::ui::Text* plusTextNumber = nullptr;
        engine::ui::Text* offerText = nullptr;
    };
    void SetSceneValues(const SceneValues& values);

    using ContentBase::Initialize;
    using PopupView::Open;
    void Open(std::shared_ptr<PopupParams> params) override;
    void Close() override;
    void Initialize(const ContinueOfferPopupParams& params);
    void ClaimMoves();

private:
    engine::ObjectRef<OutOfMovesClaimButtonElement> _outOfMovesClaimButtonElement;
    engine::ObjectRef<engine::ui::Image> _timeIndicatorImage;
    engine::ObjectRef<engine::ui::Image> _moveIndicatorImage;
    engine::ObjectRef<engine::ui::Text> _headerText;
    engine::ObjectRef<engine::ui::Text> _plusTextNumber;
    engine::ObjectRef<engine::ui::Text> _offerText;
    engine::Subscription _claimed;
};

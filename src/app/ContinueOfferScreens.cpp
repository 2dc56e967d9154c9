/*
 * Builds the continue offer popup and wires its claim button to a rewarded video. The builder lays
 * out the card, gathers the widgets in a SceneValues and passes it to the view once every pointer
 * is set; texts left empty here are for the view to fill.
 */
#include "app/ContinueOfferScreens.h"

#include <memory>
#include <string>

#include "ads/RewardedAdTrigger.h"
#include "app/ContentRegistry.h"
#include "app/ScreenWidgets.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/IconArt.h"
#include "gameplay/level/ContinueOfferPopup.h"
#include "gameplay/level/OutOfMovesClaimButtonElement.h"
#include "navigation/ContentTypes.h"

namespace {

constexpr glm::vec2 kCardSize{860, 1000};

ContentBase& BuildContinueOfferPopup(engine::GameObject& object) {
    engine::GameObject& card = ScreenWidgets::Box(object, "Card", {0, 0}, kCardSize);
    ScreenWidgets::Fill(card, ScreenWidgets::kCardColor);
    ContinueOfferPopup& view = object.AddComponent<ContinueOfferPopup>();
    // Half the card is 430 by 500, so the centre lies at 370, 440 and the 100-unit button ends 10
    // units from the card's top and right edges.
    view.CloseButton =
        &ScreenWidgets::TextButton(card, "Close Button", "X", {kCardSize.x / 2 - 60, kCardSize.y / 2 - 60},
                                   {100, 100}, ScreenWidgets::kCloseColor);

    ContinueOfferPopup::SceneValues values;
    values.headerText = &ScreenWidgets::TextBox(card, "Header", {0, 380}, {660, 120}, "", 72);
    // Both indicators occupy the same spot, so only one should be visible at a time; the view gets
    // both.
    values.moveIndicatorImage =
        &ScreenWidgets::Icon(card, "Move Indicator", IconArt::Moves(), {-150, 170}, {180, 180});
    values.timeIndicatorImage =
        &ScreenWidgets::Icon(card, "Time Indicator", IconArt::Clock(), {-150, 170}, {180, 180});
    // Room for "+15" on one line.
    values.plusTextNumber = &ScreenWidgets::TextBox(card, "Plus Number", {110, 170}, {320, 160}, "", 110);
    values.plusTextNumber->SetWordWrap(false);
    values.offerText = &ScreenWidgets::TextBox(card, "Offer", {0, -30}, {760, 100}, "", 42);

    engine::ui::Button& claim = ScreenWidgets::TextButton(card, "Claim Button", "Watch video", {0, -280},
                                                          {560, 180}, ScreenWidgets::kVideoColor);
    OutOfMovesClaimButtonElement& element = claim.gameObject().AddComponent<OutOfMovesClaimButtonElement>();
    values.outOfMovesClaimButtonElement = &element;

    // The element needs its trigger before a click can ask for a video, so it is set before the
    // handler is added.
    element.SetRewardAdTrigger(
        ScreenWidgets::BlockingRewardedTrigger(object, ContinueOfferScreens::ContinueVideoReason));
    // Captured in place of a pointer and tested at each click, so a click without a living element
    // does nothing.
    engine::ObjectRef<OutOfMovesClaimButtonElement> claimRef(element);
    claim.OnClick.Add([claimRef] {
        if (claimRef) claimRef->OnClicked();
    });

    view.SetSceneValues(values);
    return view;
}

}  // namespace

void ContinueOfferScreens::RegisterScreens(ContentRegistry& registry) {
    registry.Register(ContentKind::Popup, ContentTypes::ContinueOfferPopup, &BuildContinueOfferPopup);
}

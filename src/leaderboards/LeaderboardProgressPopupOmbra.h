#pragma once

#include <memory>

#include "engine/Object.h"
#include "navigation/PopupView.h"

class LeaderboardProgressElement;

// The rank-progress popup: plays the player's climb in the league once it has opened.
class LeaderboardProgressPopupOmbra : public PopupView {
public:
    // Set with the scene.
    engine::ObjectRef<LeaderboardProgressElement> _element;

    using PopupView::Open;
    void Open(std::shared_ptr<PopupParams> params) override;
    // The climb starts one fixed step after the popup has opened.
    void OnOpened() override;
};

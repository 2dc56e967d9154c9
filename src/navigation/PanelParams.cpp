/*
 * Builds the record that describes one panel opening and copies it for callers who must not change
 * the stored one.
 */
#include "navigation/PanelParams.h"

#include <utility>

PanelParams::PanelParams(std::string contentType, ::NavigationType navigationType,
                         PanelTransitionType panelTransitionType)
    : ContentParams(std::move(contentType)),
      TransitionType(panelTransitionType),
      NavigationType(navigationType) {}

std::shared_ptr<PanelParams> PanelParams::CreateShallowCopy() const {
    return std::make_shared<PanelParams>(*this);
}

#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "navigation/ContentParams.h"
#include "navigation/NavigationType.h"
#include "navigation/PanelTransitionType.h"

class PanelParams : public ContentParams {
public:
    explicit PanelParams(std::string contentType, ::NavigationType navigationType = ::NavigationType::Queue,
                         PanelTransitionType panelTransitionType = PanelTransitionType::None);

    PanelTransitionType TransitionType = PanelTransitionType::None;
    // Carried with the record; the panel manager does not act on it.
    ::NavigationType NavigationType = ::NavigationType::Queue;
    // The full-screen image for cross-fades; the panel manager writes its own here on each opening.
    engine::ObjectRef<engine::ui::Image> TransitionImage;

    // Field by field: same callbacks, same image.
    std::shared_ptr<PanelParams> CreateShallowCopy() const;
};

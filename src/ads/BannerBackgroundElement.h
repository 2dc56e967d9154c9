#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class RectTransform;
}

// Hangs a background strip behind the banner from the bottom of the safe area, grown by the
// screen's unsafe margins.
class BannerBackgroundElement : public engine::Component {
public:
    void Initialize();

protected:
    void Start() override;

private:
    engine::ObjectRef<engine::ui::RectTransform> _rectTransform;
};

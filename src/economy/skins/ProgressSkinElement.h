#pragma once

#include <memory>

#include "economy/skins/SkinElement.h"

namespace engine::ui {
class Text;
}

// A progress set's tile: also the player level that unlocks the set.
class ProgressSkinElement : public SkinElement {
public:
    // Set with the scene.
    engine::ObjectRef<engine::ui::Text> _unlockText;

    void Initialize(std::shared_ptr<const ::SkinSetData> data) override;

private:
    int _elementUnlockedAtLevel = 0;
};

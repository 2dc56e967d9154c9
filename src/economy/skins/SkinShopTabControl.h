#pragma once

#include <vector>

#include "economy/skins/SkinShopTabButtonElement.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// The skin shop's two tabs: shows one page at a time and marks its button.
class SkinShopTabControl : public engine::Component {
public:
    // Set with the scene: the pages, the page shown first, and a button per page, in page order.
    std::vector<engine::ObjectRef<engine::GameObject>> _containerList;
    int _defaultTabIndex = 0;
    std::vector<engine::ObjectRef<SkinShopTabButtonElement>> _buttons;

    void OpenPage(engine::GameObject& page);
    void AnimateButton(SkinShopTabButtonElement& pressed);

protected:
    void Start() override;
};

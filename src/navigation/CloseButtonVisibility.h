#pragma once

#include <functional>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

// Shows or hides a view's close button with the elements that go with it; while shown, a click
// calls onClick (one listener at a time, kept in click).
class CloseButtonVisibility {
public:
    static void Apply(engine::ui::Button* button,
                      const std::vector<engine::ObjectRef<engine::GameObject>>& elements,
                      engine::Subscription& click, bool visible, std::function<void()> onClick) {
        if (!button) return;
        for (const auto& element : elements)
            if (element) element->SetActive(visible);
        button->gameObject().SetActive(visible);
        click.Reset();
        if (visible) click = engine::Subscription(button->OnClick, std::move(onClick));
    }
};

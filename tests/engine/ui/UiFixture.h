#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace test {

// A headless engine with a 1080x1920 screen, one root canvas and an event system.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        engine::Engine::Current()->Render().SetScreenSize({1080, 1920});
        canvas = &NewCanvas("Canvas", 0);
        app.GetScene().CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    }

    engine::ui::Canvas& NewCanvas(const std::string& name, int sortingOrder) {
        engine::GameObject& object = app.GetScene().CreateObject(name);
        engine::ui::RectTransform::Ensure(object);
        auto& created = object.AddComponent<engine::ui::Canvas>();
        created.SetSortingOrder(sortingOrder);
        return created;
    }

    // A rectangle of the given size whose centre sits at the given offset from its parent's centre.
    engine::GameObject& Box(const std::string& name, engine::GameObject& parent, glm::vec2 center,
                            glm::vec2 size) {
        engine::GameObject& object = app.GetScene().CreateObject(name, &parent.transform());
        auto& rect = engine::ui::RectTransform::Ensure(object);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        return object;
    }

    engine::GameObject& Root() { return canvas->gameObject(); }

    // Screen pixels: the canvas centre is (540, 960).
    void Click(glm::vec2 at) {
        engine::Input::InjectPointerDown(at);
        engine::Input::InjectPointerUp(at);
        app.Step();
    }

    engine::HeadlessApp app;
    engine::ui::Canvas* canvas = nullptr;
};

}  // namespace test

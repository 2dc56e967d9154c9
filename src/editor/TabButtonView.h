#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
}

// The button of one tab, coloured by whether its tab is the selected one.
class TabButtonView : public engine::Component {
public:
    // Set with the scene.
    void SetSceneValues(engine::ui::Image* image, engine::Color defaultColor, engine::Color selectedColor);

    void SetSelected(bool selected);

private:
    engine::ObjectRef<engine::ui::Image> _image;
    engine::Color _defaultColor;
    engine::Color _selectedColor;
};

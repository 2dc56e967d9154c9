/*
 * Paints a tab button's image in one of two stored colours; the image keeps its own colour until
 * SetSelected is first called.
 */
#include "editor/TabButtonView.h"

#include "engine/ui/Image.h"

void TabButtonView::SetSceneValues(engine::ui::Image* image, engine::Color defaultColor,
                                   engine::Color selectedColor) {
    _image = image;
    _defaultColor = defaultColor;
    _selectedColor = selectedColor;
}

void TabButtonView::SetSelected(bool selected) {
    if (engine::ui::Image* image = _image.Get()) image->SetColor(selected ? _selectedColor : _defaultColor);
}

/*
 * Writes the framed value into the text, when one is set.
 */
#include "economy/shop/ShopContentElement.h"

#include "engine/ui/Text.h"

void ShopContentElement::SetContentText(const std::string& value) {
    if (_contentText) _contentText->SetText(_prefix + value + _suffix);
}

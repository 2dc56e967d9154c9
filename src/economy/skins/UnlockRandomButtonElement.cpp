/*
 * Writes the price as text and switches the whole button object on or off from one data record; a
 * missing label skips only the price.
 */
#include "economy/skins/UnlockRandomButtonElement.h"

#include "core/NumberText.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

void UnlockRandomButtonElement::SetView(const UnlockRandomButtonElementData& data) {
    if (_priceText) _priceText->SetText(NumberText::General(data.PriceText));
    gameObject().SetActive(data.IsActive);
}

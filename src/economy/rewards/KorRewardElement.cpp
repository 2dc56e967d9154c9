/*
 * Writes an already formatted amount into the tile's text, if one is set.
 */
#include "economy/rewards/KorRewardElement.h"

#include "engine/ui/Text.h"

void KorRewardElement::Initialize(const std::string& text) {
    if (_amountText) _amountText->SetText(text);
}

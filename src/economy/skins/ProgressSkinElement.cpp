/*
 * Adds the required player level to the base tile's setup; data of another set type leaves the
 * level text untouched.
 */
#include "economy/skins/ProgressSkinElement.h"

#include <string>

#include "economy/skins/ProgressSkinSetData.h"
#include "engine/ui/Text.h"

void ProgressSkinElement::Initialize(std::shared_ptr<const ::SkinSetData> data) {
    SkinElement::Initialize(std::move(data));
    // Reads the member, since data was moved away above.
    const auto* progress = dynamic_cast<const ProgressSkinSetData*>(SkinSetData.get());
    if (!progress) return;
    _elementUnlockedAtLevel = progress->RequiredLevel;
    if (_unlockText) _unlockText->SetText(std::to_string(_elementUnlockedAtLevel));
}

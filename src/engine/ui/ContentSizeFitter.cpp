/*
 * Copies the layout group's preferred height into the rectangle each LateUpdate, keeping its
 * width; without either component it does nothing.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::LateUpdate() {
    const LayoutGroup* layout = GetComponent<LayoutGroup>();
    RectTransform* rect = GetComponent<RectTransform>();
    if (!layout || !rect) return;
    rect->SetSizeDelta({rect->SizeDelta().x, layout->Sizes(1).preferred});
}

}  // namespace engine::ui

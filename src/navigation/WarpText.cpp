/*
 * Moves the corners of each visible character onto a cylinder once per frame, turning horizontal
 * distance from the pivot into an angle.
 */
#include "navigation/WarpText.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void WarpText::Start() {
    Text = GetComponent<engine::ui::Text>();
}

void WarpText::LateUpdate() {
    if (Text && Text->IsActiveAndEnabled()) Warp();
}

void WarpText::Warp() {
    engine::TextLayout& layout = Text->ForceMeshUpdate();
    if (layout.Characters().empty()) return;
    // Characters are laid out from the box's bottom-left; the cylinder stands on the pivot.
    glm::vec2 pivot{0.0f};
    if (const engine::ui::RectTransform* rect = Text->Rect()) pivot = rect->Pivot() * rect->Size();
    const float base = RotateY * 3.14159265f / 180.0f;
    const float k = boldness / (2.0f * Radius);
    for (engine::TextCharacter& character : layout.Characters()) {
        if (!character.visible) continue;
        for (int i = 0; i < 4; ++i) {
            glm::vec2& corner = character.corners[i];
            // With the defaults k is pi/400, so a corner 100 units right of the pivot gets 180 +
            // 45 degrees, landing about 141 units right of it at depth -141; at the pivot itself
            // the depth is -200.
            const float angle = base + k * (corner.x - pivot.x);
            corner.x = Offset.x - std::sin(angle) * Radius + pivot.x;
            corner.y += Offset.y;
            character.depth[i] = std::cos(angle) * Radius + Offset.z;
        }
    }
}

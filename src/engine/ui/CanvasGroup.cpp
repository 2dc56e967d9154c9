/*
 * Combines the enabled groups from an object up to the root. One shared walk visits them, and each
 * query folds a different field over it; with no groups the result is alpha 1, interactable and
 * blocking.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine::ui {

template <typename Fold>
void CanvasGroup::ForEachGroupAbove(const GameObject& object, Fold fold) {
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            fold(*group);
            // The walk stops only after the object's remaining groups are counted too. An alpha of
            // 0.5 below another 0.5 gives 0.25, or 0.5 if the lower group ignores its parents.
            stop = stop || group->_ignoreParentGroups;
        }
        if (stop) return;
    }
}

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroupAbove(object, [&](const CanvasGroup& g) { alpha *= g._alpha; });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& g) { interactable = interactable && g._interactable; });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& g) { blocks = blocks && g._blocksRaycasts; });
    return blocks;
}

}  // namespace engine::ui

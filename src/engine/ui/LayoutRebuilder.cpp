/*
 * Walks a branch from the top down and applies enabled layout groups, so a parent sizes an inner
 * group before that group reads its own size.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

void RebuildBranch(GameObject& object) {
    // An inactive object ends the walk for its whole subtree.
    if (!object.ActiveSelf()) return;
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
        if (group->Enabled()) group->ApplyLayout();
    Transform& t = object.transform();
    for (size_t i = 0; i < t.ChildCount(); ++i) RebuildBranch(t.GetChild(i).gameObject());
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    RebuildBranch(root.gameObject());
}

}  // namespace engine::ui

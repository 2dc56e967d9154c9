#pragma once

namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
public:
    // Applies every layout group of the branch now, outer groups first.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine::ui

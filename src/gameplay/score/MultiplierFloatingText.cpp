/*
 * Fades the stars together with the label at the end of the rise; destroyed stars are skipped, and
 * only the label's fade leads to destruction.
 */
#include "gameplay/score/MultiplierFloatingText.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

void MultiplierFloatingText::SetStars(const std::vector<engine::ui::Image*>& stars) {
    _stars.assign(stars.begin(), stars.end());
}

void MultiplierFloatingText::FadeOut() {
    for (const engine::ObjectRef<engine::ui::Image>& star : _stars)
        if (engine::ui::Image* image = star.Get()) engine::ui::UiTweens::Fade(*image, 0.0f, fadeTime);
    FadeText();
}

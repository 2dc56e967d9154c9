#pragma once

#include <vector>

#include "gameplay/score/RisingFloatingText.h"

namespace engine::ui {
class Image;
}

// "EARNING X2" with its stars, when the score bonus starts.
class MultiplierFloatingText : public RisingFloatingText {
public:
    // Scene value.
    void SetStars(const std::vector<engine::ui::Image*>& stars);

protected:
    void FadeOut() override;

private:
    std::vector<engine::ObjectRef<engine::ui::Image>> _stars;
};

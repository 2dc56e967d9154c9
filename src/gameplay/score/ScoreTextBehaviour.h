#pragma once

#include "core/ScientificFloat.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The screen's total score: the stored total plus the running level score.
class ScoreTextBehaviour : public engine::Component {
public:
    // Scene values.
    void SetViews(engine::ui::Image* starIcon, engine::ui::Text* scoreText);

    // Where the floating stars fly to; null without a star icon.
    engine::Transform* IconPosition() const;
    void UpdateScore(const ScientificFloat& score);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ObjectRef<engine::ui::Image> _starIcon;
    engine::ObjectRef<engine::ui::Text> _scoreText;
    engine::Subscription _scoreChanged;
};

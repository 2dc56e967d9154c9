/*
 * Keeps a text in step with the total score: ScoreChanged events bring new totals while the
 * component is enabled, and enabling shows the stored one through the same UpdateScore.
 */
#include "gameplay/score/ScoreTextBehaviour.h"

#include "core/Extensions.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"
#include "gameplay/score/ScoreController.h"

void ScoreTextBehaviour::SetViews(engine::ui::Image* starIcon, engine::ui::Text* scoreText) {
    _starIcon = starIcon;
    _scoreText = scoreText;
}

engine::Transform* ScoreTextBehaviour::IconPosition() const {
    engine::ui::Image* icon = _starIcon.Get();
    return icon ? &icon->transform() : nullptr;
}

void ScoreTextBehaviour::UpdateScore(const ScientificFloat& score) {
    if (engine::ui::Text* text = _scoreText.Get()) text->SetText(Extensions::Beautify(score, 2));
}

void ScoreTextBehaviour::OnEnable() {
    _scoreChanged = engine::Subscription(ScoreController::ScoreChanged,
                                         [this](ScientificFloat score) { UpdateScore(score); });
    // Fills the text at once; the points of a running level come in with the next event.
    UpdateScore(PlayerData::Score());
}

void ScoreTextBehaviour::OnDisable() {
    _scoreChanged.Reset();
}

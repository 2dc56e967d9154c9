#include "editor/EditorBallStrip.h"

#include "editor/EditorDataController.h"

void EditorBallStrip::SetSceneValues(List list, engine::GameObject* contentRoot,
                                     engine::ObjectTemplate chipTemplate) {
    _list = list;
    _chips.SetTemplate(contentRoot, std::move(chipTemplate));
}

void EditorBallStrip::OnEnable() {
    _subscriptions.emplace_back(EditorDataController::InfoUpdated, [this](const GameInfo&) { Refresh(); });
    _subscriptions.emplace_back(EditorDataController::BallUpdated,
                                [this](const std::string&, const BallState&) { Refresh(); });
    Refresh();
}

void EditorBallStrip::OnDisable() {
    _subscriptions.clear();
}

void EditorBallStrip::Refresh() {
    _chips.Clear();
    const EditorDataController* data = EditorDataController::Instance();
    if (!data) return;
    const std::vector<BallState> balls =
        _list == List::Upcoming ? data->UpcomingBalls() : data->CentralBalls();
    for (const BallState& ball : balls)
        if (EditorBallChip* chip = _chips.Add()) chip->Set(ball);
}

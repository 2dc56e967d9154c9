#include "editor/EditorBallChip.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "editor/EditorBallPicker.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/DatabaseController.h"

namespace {

constexpr engine::Color kNoKindColor{0.55f, 0.57f, 0.65f, 1.0f};

bool Has(const BallState& ball, BallModifier id) {
    return std::any_of(ball.Modifiers.begin(), ball.Modifiers.end(),
                       [id](const Modifier& modifier) { return modifier.Id == id && modifier.Active; });
}

}  // namespace

void EditorBallChip::SetSceneValues(engine::ui::Image* image, engine::ui::Text* marks) {
    _image = image;
    _marks = marks;
}

void EditorBallChip::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>())
        _clicked = engine::Subscription(button->OnClick, [this] { EditorBallPicker::EditBall(_instanceId); });
}

void EditorBallChip::Set(const BallState& ball) {
    _instanceId = ball.InstanceId;
    if (engine::ui::Image* image = _image.Get()) {
        const DatabaseController* database = DatabaseController::Instance();
        SpritePtr icon;
        if (database && ball.BallId != BallId::Empty)
            icon = ball.Specialty() == BallSpecialty::None ? database->GetBallIcon(ball.BallId)
                                                           : database->GetSpecialBallIcon(ball.Specialty());
        image->SetSprite(icon);
        image->SetColor(icon ? engine::Color{1, 1, 1, 1} : kNoKindColor);
    }
    if (engine::ui::Text* marks = _marks.Get()) marks->SetText(Marks(ball));
}

std::string EditorBallChip::Marks(const BallState& ball) {
    std::vector<const char*> marks;
    switch (ball.IdDefinition) {
        case BallIdDefinition::Random:
            marks.push_back("?");
            break;
        case BallIdDefinition::Easy:
            marks.push_back("E");
            break;
        case BallIdDefinition::Hard:
            marks.push_back("H");
            break;
        default:
            break;
    }
    if (Has(ball, BallModifier::IceBall)) marks.push_back("I");
    if (Has(ball, BallModifier::LockedBall)) marks.push_back("L");
    return fmt::format("{}", fmt::join(marks, " "));
}

#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

// A label that shows the player's level and follows its changes.
class LevelTextBehaviour : public engine::Component {
public:
    void SetSceneValues(engine::ui::Text* levelText);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show(int level);

    engine::ObjectRef<engine::ui::Text> _levelText;
    engine::Subscription _levelChanged;
};

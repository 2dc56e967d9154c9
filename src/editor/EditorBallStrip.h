#pragma once

#include "editor/EditorBallChip.h"
#include "editor/TemplateItems.h"
#include "engine/Component.h"
#include "engine/Event.h"

// A row of chips for one list of the edited record that the ring does not show, kept up to date
// with every change of the record.
class EditorBallStrip : public engine::Component {
public:
    enum class List { Upcoming, Central };

    // Set with the scene: the template holds an EditorBallChip.
    void SetSceneValues(List list, engine::GameObject* contentRoot, engine::ObjectTemplate chipTemplate);

    void Refresh();
    const std::vector<engine::ObjectRef<EditorBallChip>>& Chips() const { return _chips.Items(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    List _list = List::Upcoming;
    TemplateItems<EditorBallChip> _chips;
    std::vector<engine::Subscription> _subscriptions;
};

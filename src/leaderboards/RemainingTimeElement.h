#pragma once

#include <string>

#include "core/DateTime.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

// The countdown to a leaderboard's end, on the server's clock, in days and hours while a day or more
// is left, then as a clock.
class RemainingTimeElement : public engine::Component {
public:
    static constexpr const char* RemainingPrefix = "Remaining: ";

    // Set with the scene.
    void SetSceneValues(engine::ui::Text* text, bool showRemainingText);

    // Counts down to the UTC date and shows the element.
    void Initialize(DateTime expireDate);

    // "1 DAYS 3 HOURS", "02:05:09", "00:59"; "00:00" once the time is up.
    static std::string RemainingText(TimeSpan span);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::ObjectRef<engine::ui::Text> _text;
    bool _showRemainingText = false;
    DateTime _expireDate;
    std::string _remainingTimeText;
};

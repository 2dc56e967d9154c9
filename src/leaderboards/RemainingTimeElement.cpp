/*
 * Rewrites a countdown label every frame from the gap between a stored end date and server time.
 * Enabling picks the prefix and each update appends the formatted span, so the scene values need
 * to be set before the element is enabled.
 */
#include "leaderboards/RemainingTimeElement.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "services/OstGm.h"

void RemainingTimeElement::SetSceneValues(engine::ui::Text* text, bool showRemainingText) {
    _text = text;
    _showRemainingText = showRemainingText;
}

void RemainingTimeElement::Initialize(DateTime expireDate) {
    _expireDate = expireDate;
    gameObject().SetActive(true);
}

std::string RemainingTimeElement::RemainingText(TimeSpan span) {
    using namespace std::chrono;
    const auto days = duration_cast<duration<std::int64_t, std::ratio<86400>>>(span).count();
    // The remainder leaves the hours within the day: 27 hours give 1 day and 3 hours.
    const auto hours = duration_cast<std::chrono::hours>(span).count() % 24;
    const auto minutes = duration_cast<std::chrono::minutes>(span).count() % 60;
    const auto seconds = duration_cast<std::chrono::seconds>(span).count() % 60;
    if (days >= 1) return fmt::format("{0} DAYS {1} HOURS", days, hours);
    if (hours >= 1) return fmt::format("{0:02}:{1:02}:{2:02}", hours, minutes, seconds);
    // The casts truncate toward zero, so the last partial second already shows 00:00.
    if (span > TimeSpan::zero()) return fmt::format("{0:02}:{1:02}", minutes, seconds);
    return fmt::format("{0:02}:{1:02}", 0, 0);
}

void RemainingTimeElement::OnEnable() {
    _remainingTimeText = _showRemainingText ? RemainingPrefix : "";
}

void RemainingTimeElement::OnDisable() {
    _remainingTimeText.clear();
}

void RemainingTimeElement::Update() {
    if (engine::ui::Text* text = _text.Get())
        text->SetText(_remainingTimeText + RemainingText(_expireDate - OstGm::ServerTimeNow()));
}

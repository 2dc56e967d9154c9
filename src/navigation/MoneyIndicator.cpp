/*
 * Advances a number animator by the frame time and writes its value to the text. A new amount only
 * moves the animator's target; the text follows in Update.
 */
#include "navigation/MoneyIndicator.h"

#include "core/NumberText.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

void MoneyIndicator::InitializeValue(int money) {
    // A fresh animator drops a roll still under way, so the amount shows at once.
    _numberAnimator.emplace();
    _numberAnimator->InitializeValue(money);
    if (_text) _text->SetText(NumberText::N0(_numberAnimator->CurrentValue()));
}

void MoneyIndicator::UpdateValue(int money) {
    if (!_numberAnimator) {
        InitializeValue(money);
        return;
    }
    _numberAnimator->UpdateValue(money, 0.5f);
}

void MoneyIndicator::Update() {
    if (!_text) return;
    if (!_numberAnimator) {
        _text->SetText("");
        return;
    }
    _numberAnimator->Step(engine::Time::DeltaTime());
    _text->SetText(NumberText::N0(_numberAnimator->CurrentValue()));
}

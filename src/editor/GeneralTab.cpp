/*
 * Ties a set of controls to the settings of the edited level, which stay in EditorDataController;
 * no copy is kept here. Awake subscribes a handler to each control, and a handler writes the new
 * value through to the controller. Initialize goes the other way and fills the controls without
 * raising their change events. Without a controller the getters return fallbacks, the setters do
 * nothing and the controls are locked.
 */
#include "editor/GeneralTab.h"

#include "editor/EditorDataController.h"
#include "editor/IntegerFieldRule.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace {

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

// Filling the field silently keeps the shown number from coming back through the change handler as
// if it had been typed.
void ShowNumber(const engine::ObjectRef<engine::ui::InputField>& field, std::int32_t number) {
    if (engine::ui::InputField* found = field.Get()) found->SetTextWithoutNotify(std::to_string(number));
}

template <typename Control>
void SetInteractable(const engine::ObjectRef<Control>& control, bool interactable) {
    if (Control* found = control.Get()) found->SetInteractable(interactable);
}

// What the data controller holds, or the fallback without one.
template <typename Value>
Value Read(Value (EditorDataController::*getter)() const, Value fallback) {
    // The controller is looked up on every call, so the tab holds no pointer that could outlive
    // it.
    const EditorDataController* data = EditorDataController::Instance();
    return data ? (data->*getter)() : fallback;
}

// Without a data controller the value is dropped.
template <typename Value>
void Write(void (EditorDataController::*setter)(Value), Value value) {
    if (EditorDataController* data = EditorDataController::Instance()) (data->*setter)(value);
}

}  // namespace

void GeneralTab::Awake() {
    // The record passed in is ignored because HandlePlayingState asks the controller itself. Only
    // the locking of the controls is refreshed here; the values they show change in Initialize.
    _subscriptions.emplace_back(EditorDataController::InfoUpdated,
                                [this](const GameInfo&) { HandlePlayingState(); });
    if (engine::ui::Dropdown* loseCondition = _scene.loseConditionDropdown.Get())
        _subscriptions.emplace_back(loseCondition->OnValueChanged,
                                    [this](int index) { OnLoseConditionChanged(index); });
    // The inner lambda copies the member pointer, since handler is a parameter that is gone once
    // onText returns. A field missing from the scene gets no subscription.
    const auto onText = [this](const engine::ObjectRef<engine::ui::InputField>& field,
                               void (GeneralTab::*handler)(const std::string&)) {
        if (engine::ui::InputField* found = field.Get())
            _subscriptions.emplace_back(found->OnValueChanged, [this, handler](const std::string& value) {
                (this->*handler)(value);
            });
    };
    onText(_scene.remainingBalls, &GeneralTab::OnRemainingBallsChanged);
    onText(_scene.timeInSeconds, &GeneralTab::OnTimeInSecondsChanged);
    onText(_scene.placedBallCount, &GeneralTab::OnPlacedBallCountChanged);
    if (engine::ui::Toggle* repeatable = _scene.isRepeatableToggle.Get())
        _subscriptions.emplace_back(repeatable->OnValueChanged,
                                    [this](bool value) { OnIsRepeatableChanged(value); });
}

// The fallback matches the countdown case of ShowCountedContainer, so without a controller the
// seconds are shown.
LoseConditionTypes GeneralTab::LoseCondition() const {
    return Read(&EditorDataController::LoseCondition, LoseConditionTypes::TimerCountdown);
}
void GeneralTab::SetLoseCondition(LoseConditionTypes value) {
    Write(&EditorDataController::SetLoseCondition, value);
}
std::int32_t GeneralTab::RemainingBalls() const {
    return Read(&EditorDataController::RemainingBalls, 0);
}
void GeneralTab::SetRemainingBalls(std::int32_t value) {
    Write(&EditorDataController::SetRemainingBalls, value);
}
std::int32_t GeneralTab::TimeInSeconds() const {
    return Read(&EditorDataController::TimeInSeconds, 0);
}
void GeneralTab::SetTimeInSeconds(std::int32_t value) {
    Write(&EditorDataController::SetTimeInSeconds, value);
}
std::int32_t GeneralTab::PlacedBallCount() const {
    return Read(&EditorDataController::PlacedBallCount, 0);
}
void GeneralTab::SetPlacedBallCount(std::int32_t value) {
    Write(&EditorDataController::SetPlacedBallCount, value);
}
bool GeneralTab::IsRepeatable() const {
    return Read(&EditorDataController::IsRepeatable, false);
}
void GeneralTab::SetIsRepeatable(bool value) {
    Write(&EditorDataController::SetIsRepeatable, value);
}

// Call this again after another level becomes the edited one, as the field values are not
// refreshed by the InfoUpdated subscription. The cast to int works as a dropdown index only while
// the options keep the order of the enum.
void GeneralTab::Initialize() {
    ShowCountedContainer();
    if (engine::ui::Dropdown* loseCondition = _scene.loseConditionDropdown.Get())
        loseCondition->SetValueWithoutNotify(static_cast<int>(LoseCondition()));
    ShowNumber(_scene.remainingBalls, RemainingBalls());
    ShowNumber(_scene.timeInSeconds, TimeInSeconds());
    ShowNumber(_scene.placedBallCount, PlacedBallCount());
    if (engine::ui::Toggle* repeatable = _scene.isRepeatableToggle.Get())
        repeatable->SetIsOnWithoutNotify(IsRepeatable());
    HandlePlayingState();
}

void GeneralTab::HandlePlayingState() {
    const EditorDataController* data = EditorDataController::Instance();
    // With no controller there is nothing to edit, so this counts as not editable.
    const bool editable = data && !data->IsPlaying();
    SetInteractable(_scene.loseConditionDropdown, editable);
    SetInteractable(_scene.remainingBalls, editable);
    SetInteractable(_scene.timeInSeconds, editable);
    SetInteractable(_scene.placedBallCount, editable);
    SetInteractable(_scene.isRepeatableToggle, editable);
}

// Reads the condition back from the controller, so a new one must be written before this runs. A
// condition that is neither of the two hides both containers.
void GeneralTab::ShowCountedContainer() {
    const LoseConditionTypes loseCondition = LoseCondition();
    SetShown(_scene.timerCoundownContainer, loseCondition == LoseConditionTypes::TimerCountdown);
    SetShown(_scene.remainingBallsContainer, loseCondition == LoseConditionTypes::RemainingBalls);
}

// The index is cast without a range check, so the dropdown must not offer more options than the
// enum has values.
void GeneralTab::OnLoseConditionChanged(int index) {
    SetLoseCondition(static_cast<LoseConditionTypes>(index));
    ShowCountedContainer();
}

// The level changes only when the rule accepts the text: "12" writes 12 and a blank writes 0,
// while "12a" leaves both the stored number and the text in the field as they are. The other two
// number fields work the same way.
void GeneralTab::OnRemainingBallsChanged(const std::string& value) {
    std::int32_t number = 0;
    if (IntegerFieldRule::Apply(_scene.remainingBalls.Get(), value, number)) SetRemainingBalls(number);
}

void GeneralTab::OnTimeInSecondsChanged(const std::string& value) {
    std::int32_t number = 0;
    if (IntegerFieldRule::Apply(_scene.timeInSeconds.Get(), value, number)) SetTimeInSeconds(number);
}

void GeneralTab::OnPlacedBallCountChanged(const std::string& value) {
    std::int32_t number = 0;
    if (IntegerFieldRule::Apply(_scene.placedBallCount.Get(), value, number)) SetPlacedBallCount(number);
}

void GeneralTab::OnIsRepeatableChanged(bool value) {
    SetIsRepeatable(value);
}

/*
 * Keeps a chosen index into a list of options, mirrors it in the caption, and builds the open list
 * from scratch each time it is shown. Changes of value pass through Set, which clamps, refreshes
 * the caption and then notifies. Show creates two objects under the root canvas, a full-size
 * blocker and the list with one button per option; clicking either ends in Hide, which destroys
 * both. The reference to the list doubles as the expanded state.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    _options = std::move(options);
    // Brings the old index into the new range without raising the event. Set returns early when
    // the index stays the same, so the caption needs its own refresh afterwards.
    Set(_value, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
    // The inner max keeps the upper bound from falling below the lower one when there are no
    // options. With three options 7 becomes 2; with none, any value becomes 0.
    const int clamped = std::clamp(value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    if (clamped == _value) return;
    _value = clamped;
    RefreshShownValue();
    // Raised last, so listeners already see the new value and caption.
    if (notify) OnValueChanged.Raise(_value);
}

void Dropdown::SetCaptionText(Text* text) {
    _captionText = text;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    _captionImage = image;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // Relies on _value being a valid index whenever there are options; with none, the caption is
    // emptied.
    const DropdownOption* option = _options.empty() ? nullptr : &_options[_value];
    if (Text* caption = _captionText.Get()) caption->SetText(option ? option->text : "");
    if (Image* image = _captionImage.Get()) {
        image->SetSprite(option ? option->image : nullptr);
        // An option without a sprite turns the image off rather than leaving it on with nothing to
        // show.
        image->SetEnabled(option && option->image);
    }
}

GameObject* Dropdown::RootCanvasObject() const {
    for (Transform* t = &transform(); t; t = t->Parent())
        if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
            return &t->gameObject();
    return nullptr;
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    GameObject* root = RootCanvasObject();
    // Opening twice would lose the references to the first list and blocker, so an expanded
    // dropdown stays as it is.
    if (IsExpanded() || !root || !IsActiveAndEnabled()) return;
    Scene& scene = gameObject().GetScene();
    auto& rootRect = *root->GetComponent<RectTransform>();

    // Beside the list, a click anywhere closes it.
    GameObject& blocker = scene.CreateObject("Dropdown Blocker", &root->transform());
    RectTransform::Ensure(blocker).Stretch();
    // Fully transparent, but still a graphic, which the raycast needs in order to find the
    // blocker's button.
    blocker.AddComponent<Image>().SetColor({0, 0, 0, 0});
    blocker.AddComponent<Button>().OnClick.Add([this] { Hide(); });
    _blocker = blocker;

    // Under the dropdown, as wide as it, in the root canvas's units.
    const auto corners = GetComponent<RectTransform>()->WorldCorners();
    // The corners go through screen space because the dropdown may sit under other scales and
    // offsets than the root canvas.
    const glm::vec2 left = rootRect.ScreenToLocalPoint(glm::vec2(corners[0]));
    const glm::vec2 right = rootRect.ScreenToLocalPoint(glm::vec2(corners[1]));
    GameObject& list = scene.CreateObject("Dropdown List", &root->transform());
    auto& listRect = RectTransform::Ensure(list);
    listRect.SetPivot({0, 1});
    // Three options at the default item height of 80 make a list 240 units tall.
    listRect.SetSizeDelta({right.x - left.x, _itemHeight * static_cast<float>(_options.size())});
    listRect.SetAnchoredPosition(left);
    list.AddComponent<Image>().SetColor(_listColor);
    _list = list;
    for (int i = 0; i < static_cast<int>(_options.size()); ++i) CreateItem(list, i);
}

void Dropdown::CreateItem(GameObject& list, int index) {
    Scene& scene = gameObject().GetScene();
    GameObject& item = scene.CreateObject("Item " + std::to_string(index), &list.transform());
    auto& rect = RectTransform::Ensure(item);
    // Anchored along the list's top edge, so a width delta of 0 means the list's full width, and
    // items stack downwards: index 2 at height 80 sits at -160.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, _itemHeight});
    rect.SetAnchoredPosition({0, -_itemHeight * static_cast<float>(index)});
    // The chosen item is marked by a darker background.
    Color background = _listColor;
    if (index == _value)
        background = {background.r * 0.85f, background.g * 0.85f, background.b * 0.85f, background.a};
    item.AddComponent<Image>().SetColor(background);
    item.AddComponent<Button>().OnClick.Add([this, index] {
        // The value is set before hiding, so OnValueChanged is raised while the list still exists.
        SetValue(index);
        Hide();
    });

    GameObject& label = scene.CreateObject("Label", &item.transform());
    auto& labelRect = RectTransform::Ensure(label);
    labelRect.Stretch();
    labelRect.SetSizeDelta({-40, 0});
    auto& text = label.AddComponent<Text>();
    // Leaves the hit to the item's own image behind the label.
    text.SetRaycastTarget(false);
    text.SetColor(_itemTextColor);
    text.SetAlignment(TextAnchor::MiddleLeft);
    if (const Text* caption = _captionText.Get()) text.SetFontSize(caption->FontSize());
    text.SetText(_options[index].text);
}

// Works when nothing is open, as when OnDisable calls it. The references are reset here, so
// IsExpanded turns false at once, whatever the moment the objects are destroyed.
void Dropdown::Hide() {
    if (GameObject* list = _list.Get()) list->GetScene().Destroy(*list);
    if (GameObject* blocker = _blocker.Get()) blocker->GetScene().Destroy(*blocker);
    _list.Reset();
    _blocker.Reset();
}

}  // namespace engine::ui

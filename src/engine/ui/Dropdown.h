#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Image;
class Text;

struct DropdownOption {
    std::string text;
    std::shared_ptr<const Sprite> image;
};

// A choice among options: shows the chosen option in its caption; a click opens the list below it,
// over everything else on the canvas, and choosing an item (or clicking beside the list) closes it.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    const std::vector<DropdownOption>& Options() const { return _options; }
    void SetOptions(std::vector<DropdownOption> options);
    void AddOptions(const std::vector<DropdownOption>& options);
    void ClearOptions();
    int Value() const { return _value; }
    // Clamped to the options; raises OnValueChanged when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    Text* CaptionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* text);
    Image* CaptionImage() const { return _captionImage.Get(); }
    void SetCaptionImage(Image* image);
    // The look of the list, in the canvas's units.
    float ItemHeight() const { return _itemHeight; }
    void SetItemHeight(float height) { _itemHeight = height; }
    Color ListColor() const { return _listColor; }
    void SetListColor(Color color) { _listColor = color; }
    Color ItemTextColor() const { return _itemTextColor; }
    void SetItemTextColor(Color color) { _itemTextColor = color; }

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(_list); }
    void RefreshShownValue();

    void OnPointerClick(PointerEventData& eventData) override;

    Event<int> OnValueChanged;

protected:
    void OnDisable() override { Hide(); }

private:
    void Set(int value, bool notify);
    GameObject* RootCanvasObject() const;
    void CreateItem(GameObject& list, int index);

    std::vector<DropdownOption> _options;
    int _value = 0;
    ObjectRef<Text> _captionText;
    ObjectRef<Image> _captionImage;
    float _itemHeight = 80.0f;
    Color _listColor{1, 1, 1, 1};
    Color _itemTextColor{0.1f, 0.1f, 0.1f, 1};
    ObjectRef<GameObject> _list;
    ObjectRef<GameObject> _blocker;
};

}  // namespace engine::ui

#pragma once

#include <memory>
#include <vector>

#include "economy/notices/InformationImagesDictionary.h"
#include "economy/notices/InformationMessagesDictionary.h"
#include "engine/Object.h"
#include "navigation/PopupView.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// A popup whose picture and message are chosen by the information type it is opened with.
class InformationPopup : public PopupView {
public:
    struct SceneValues {
        engine::ui::Text* informationText = nullptr;
        engine::ui::Image* informationImage = nullptr;
        std::vector<InformationImagesDictionary> informationImages;
        std::vector<InformationMessagesDictionary> informationMessages;
    };
    void SetSceneValues(SceneValues values);

    using PopupView::Open;
    void Open(std::shared_ptr<PopupParams> params) override;
    // Taken from each opening's parameters; closing is the same either way.
    bool CanPlayerClose() const { return _canPlayerClose; }

private:
    engine::ObjectRef<engine::ui::Text> _informationText;
    engine::ObjectRef<engine::ui::Image> _informationImage;
    std::vector<InformationImagesDictionary> _informationImages;
    std::vector<InformationMessagesDictionary> _informationMessages;
    bool _canPlayerClose = false;
};

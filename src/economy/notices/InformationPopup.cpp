/*
 * Fills a popup's picture and message from two lists searched by information type, then lets the
 * base popup open. Parameters of another kind skip the filling, so the previous picture, text and
 * closing flag stay.
 */
#include "economy/notices/InformationPopup.h"

#include <algorithm>
#include <utility>

#include "economy/notices/InformationPopupParams.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void InformationPopup::SetSceneValues(SceneValues values) {
    _informationText = values.informationText;
    _informationImage = values.informationImage;
    _informationImages = std::move(values.informationImages);
    _informationMessages = std::move(values.informationMessages);
}

void InformationPopup::Open(std::shared_ptr<PopupParams> params) {
    if (const auto* information = dynamic_cast<const InformationPopupParams*>(params.get())) {
        const InformationType type = information->Type;
        const auto image =
            std::find_if(_informationImages.begin(), _informationImages.end(),
                         [type](const InformationImagesDictionary& entry) { return entry.Type == type; });
        // A type without an entry clears the picture instead of leaving the last one; among
        // duplicates the first entry wins.
        if (_informationImage)
            _informationImage->SetSprite(image == _informationImages.end() ? nullptr : image->Sprite);
        const auto message =
            std::find_if(_informationMessages.begin(), _informationMessages.end(),
                         [type](const InformationMessagesDictionary& entry) { return entry.Type == type; });
        if (_informationText)
            _informationText->SetText(message == _informationMessages.end() ? "" : message->Message);
        _canPlayerClose = information->CanBeClosed;
    }
    // Comes last: information points into params without owning it, and the content is in place
    // before the opening starts.
    PopupView::Open(std::move(params));
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "navigation/ContentParams.h"
#include "navigation/NavigationType.h"

// The entry type of the popup waiting list. Records are equal by content type alone.
class PopupParams : public ContentParams {
public:
    // Plays the opening on the view's object and must call the completion when done.
    using OpeningAnimation = std::function<void(engine::GameObject&, std::function<void()>)>;

    explicit PopupParams(std::string contentType, ::NavigationType navigationType = ::NavigationType::Queue,
                         OpeningAnimation customOpeningAnimation = {}, bool forceShow = false,
                         bool showBackgroundImage = true);

    ::NavigationType NavigationType = ::NavigationType::Queue;
    OpeningAnimation CustomOpeningAnimation;
    bool ForceShow = false;
    bool ShowBackgroundImage = true;
    // Written by the popup manager when it opens the popup.
    std::int32_t SortingOrder = 0;

    // Typed comparison: present, and the same record or the same content type (classes ignored).
    bool Equals(const PopupParams* other) const;
    // Untyped comparison: also false when the two runtime classes differ.
    bool EqualsObject(const ContentParams* other) const;
    std::size_t GetHashCode() const;

    friend bool operator==(const PopupParams& a, const PopupParams& b) { return a.Equals(&b); }
};

/*
 * Builds popup records and compares and hashes them by content type, which lets the waiting list
 * recognise duplicates.
 */
#include "navigation/PopupParams.h"

#include <typeinfo>
#include <utility>

PopupParams::PopupParams(std::string contentType, ::NavigationType navigationType,
                         OpeningAnimation customOpeningAnimation, bool forceShow, bool showBackgroundImage)
    : ContentParams(std::move(contentType)),
      NavigationType(navigationType),
      CustomOpeningAnimation(std::move(customOpeningAnimation)),
      ForceShow(forceShow),
      ShowBackgroundImage(showBackgroundImage) {}

bool PopupParams::Equals(const PopupParams* other) const {
    if (!other) return false;
    return other == this || other->ContentType == ContentType;
}

bool PopupParams::EqualsObject(const ContentParams* other) const {
    // A base record and a derived one of the same content type are equal under Equals but not
    // here. Matching classes also make the cast below valid.
    if (!other || typeid(*other) != typeid(*this)) return false;
    return Equals(static_cast<const PopupParams*>(other));
}

std::size_t PopupParams::GetHashCode() const {
    // Uses the same field as Equals, so equal records have equal hashes.
    return std::hash<std::string>{}(ContentType);
}

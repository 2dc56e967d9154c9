/*
 * Checks the records that describe popups, panels and overlays: their defaults, what survives a
 * conversion or a copy, and when two of them count as equal. No scene is needed, as each test
 * builds records and compares their fields. Equality rests on the content type alone, so records
 * with different settings or callbacks can still match.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "navigation/AsyncPopupParams.h"
#include "navigation/LoadingOverlayParams.h"
#include "navigation/PanelParams.h"
#include "navigation/PopupParams.h"

TEST(AsyncPopupParams, EmptyOrAbsentLoadingOverlayNameNamesLoadingOverlay) {
    // An absent name and an empty one are separate inputs with the same result; only a name with
    // text in it replaces the default.
    const std::optional<std::string> cases[] = {std::nullopt, std::string(),
                                                std::string("NoInternetOverlay")};
    const std::string expected[] = {"LoadingOverlay", "LoadingOverlay", "NoInternetOverlay"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(AsyncPopupParams("ShopPopup", 3, true, cases[i]).LoadingOverlayContentType, expected[i])
            << i;
}

TEST(AsyncPopupParams, BuiltFromPlainRecordDropsCallbacksAndShowsBackground) {
    PopupParams plain("ShopPopup", NavigationType::Stack, {}, true, false);
    // All three functions are set, so that an empty one in the new record shows it was dropped and
    // not merely missing from the start. The opening animation is carried over; the two callbacks
    // are not.
    plain.CloseCallback = [](bool) {};
    plain.OpenCallback = [] {};
    plain.CustomOpeningAnimation = [](engine::GameObject&, std::function<void()> done) { done(); };

    const AsyncPopupParams async(plain, 5);
    EXPECT_EQ(async.ContentType, "ShopPopup");
    EXPECT_EQ(async.NavigationType, NavigationType::Stack);
    EXPECT_TRUE(async.ForceShow);
    EXPECT_TRUE(static_cast<bool>(async.CustomOpeningAnimation));
    EXPECT_FALSE(static_cast<bool>(async.CloseCallback));
    EXPECT_FALSE(static_cast<bool>(async.OpenCallback));
    EXPECT_TRUE(async.ShowBackgroundImage);
    EXPECT_TRUE(async.ShowLoadingOverlay);
    EXPECT_EQ(async.LoadingOverlayContentType, "LoadingOverlay");
    EXPECT_EQ(async.WaitTimeInSeconds, 5);
}

TEST(PopupParams, EqualByContentTypeAlone) {
    PopupParams a("ShopPopup", NavigationType::Queue);
    // Differs from a in navigation type, flags and callback but not in content type, so it shows
    // that none of these enter the comparison or the hash. Equal records need equal hashes to work
    // as keys.
    PopupParams b("ShopPopup", NavigationType::Stack, {}, true, false);
    b.CloseCallback = [](bool) {};
    const AsyncPopupParams derived("ShopPopup");
    const PopupParams other("SettingsPopup");

    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a == other);
    EXPECT_FALSE(a.Equals(nullptr));
    // The typed comparison ignores the classes, the untyped one does not.
    EXPECT_TRUE(a.Equals(&derived));
    // EqualsObject also asks for the same class: an AsyncPopupParams is no match for a PopupParams
    // here, though Equals accepts it.
    EXPECT_FALSE(a.EqualsObject(&derived));
    EXPECT_TRUE(a.EqualsObject(&b));
}

TEST(PanelParams, ShallowCopyKeepsEveryField) {
    PanelParams params("InGamePanel", NavigationType::Stack, PanelTransitionType::Crossfade);
    int closes = 0;
    // The callback counts through a reference, so calling it on the copy and seeing closes at 1
    // proves that the copy carries the same working callback.
    params.CloseCallback = [&closes](bool) { ++closes; };
    const auto copy = params.CreateShallowCopy();
    EXPECT_EQ(copy->ContentType, "InGamePanel");
    EXPECT_EQ(copy->NavigationType, NavigationType::Stack);
    EXPECT_EQ(copy->TransitionType, PanelTransitionType::Crossfade);
    copy->CloseCallback(true);
    EXPECT_EQ(closes, 1);
}

TEST(LoadingOverlayParams, NamesTheLoadingOverlay) {
    // The content type is not passed in but set by the class, and it is the same name that
    // AsyncPopupParams falls back to.
    const LoadingOverlayParams params(false);
    EXPECT_EQ(params.ContentType, "LoadingOverlay");
    EXPECT_FALSE(params.IgnoreCloseButton);
    EXPECT_TRUE(params.ShowBackgroundImage);
    EXPECT_FALSE(params.AnimationEnabled);
}

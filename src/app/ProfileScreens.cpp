/*
 * Builds the two profile popups from code and wires the controller and button that open them.
 * RegisterScreens only hands over builder functions; each runs later, when the registry builds its
 * views, and adds the popup component before its card, because the card's cross is stored in that
 * component. Both popups share the same avatar and name block, so a change to ProfileBlock shows
 * in both. The policy address comes from a JSON file, and a failure there costs only the link, not
 * the screen.
 */
#include "app/ProfileScreens.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "app/ContentRegistry.h"
#include "app/ScreenWidgets.h"
#include "economy/profile/NewPlayerAccountPopup.h"
#include "economy/profile/ProfileController.h"
#include "economy/profile/SettingsPopup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "leaderboards/LeaderboardCarouselElement.h"
#include "leaderboards/LeaderboardDataOmbra.h"
#include "navigation/ContentTypes.h"
#include "services/GameSetup.h"

namespace {

constexpr engine::Color kFieldColor{0.95f, 0.95f, 0.97f, 1.0f};
constexpr engine::Color kFieldTextColor{0.12f, 0.12f, 0.16f, 1.0f};
constexpr engine::Color kPlaceholderColor{0.55f, 0.57f, 0.63f, 1.0f};
constexpr engine::Color kTrackOffColor{0.45f, 0.47f, 0.55f, 1.0f};
constexpr engine::Color kTrackOnColor{0.18f, 0.72f, 0.35f, 1.0f};
constexpr engine::Color kKnobColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kSwitchBackColor{0.14f, 0.16f, 0.27f, 1.0f};
// Width is twice the height, which leaves the knob room to travel between the two end discs.
constexpr glm::ivec2 kSwitchArt{96, 48};

// A track with its knob at the left (off) or the right (on).
std::shared_ptr<const engine::Sprite> SwitchPicture(bool on) {
    auto image = std::make_shared<engine::Image>(kSwitchArt.x, kSwitchArt.y);
    // With 96 by 48 the radius is 24, so the knob's centre is at x 24 when off and x 72 when on.
    const float radius = kSwitchArt.y / 2.0f;
    const float knobX = on ? kSwitchArt.x - radius : radius;
    for (int y = 0; y < kSwitchArt.y; ++y) {
        for (int x = 0; x < kSwitchArt.x; ++x) {
            // Distances are measured from the pixel's centre, half a pixel in, which keeps the
            // shape symmetrical.
            const float px = x + 0.5f;
            const float dy = y + 0.5f - radius;
            // The track is a rounded bar: its two end discs and the band between them.
            const float nearest = std::clamp(px, radius, kSwitchArt.x - radius);
            // Pixels outside the bar are never written and keep the image's initial value. At the
            // corner (0, 0), px is 0.5 and nearest is 24, so both distances are 23.5 and their
            // squares add to 1104.5, over the limit of 576. Between x 24 and x 72 nearest equals
            // px, and only the height counts.
            if ((px - nearest) * (px - nearest) + dy * dy > radius * radius) continue;
            const float kx = px - knobX;
            // The knob's radius is 19, five pixels less than the track's, so a rim of track colour
            // stays visible around it.
            const bool knob = kx * kx + dy * dy <= (radius - 5) * (radius - 5);
            image->SetPixel(x, y, knob ? kKnobColor : (on ? kTrackOnColor : kTrackOffColor));
        }
    }
    return engine::Sprite::FromImage(on ? "VibrationOn" : "VibrationOff", std::move(image));
}

// A card with its title and the view's close cross.
engine::GameObject& Card(engine::GameObject& object, PopupView& view, const std::string& title,
                         glm::vec2 size) {
    engine::ui::Button* close = nullptr;
    engine::GameObject& card = ScreenWidgets::Card(object, title, size, &close);
    view.CloseButton = close;
    return card;
}

// The label is stretched over the field, so a width delta of -40 makes it 40 units narrower than
// the field and keeps the text off its edges.
engine::ui::Text& FieldLabel(engine::GameObject& field, const std::string& content, engine::Color color) {
    engine::ui::Text& text = ScreenWidgets::Label(field, content, 48);
    text.SetColor(color);
    text.GetComponent<engine::ui::RectTransform>()->SetSizeDelta({-40, 0});
    return text;
}

// The avatar between its two arrows, and the name field under it.
ProfilePopupView::ProfileValues ProfileBlock(engine::GameObject& card, glm::vec2 center) {
    engine::GameObject& block = ScreenWidgets::Box(card, "Profile", center, {780, 400});
    engine::GameObject& avatar = ScreenWidgets::Box(block, "Avatar", {0, 80}, {220, 220});
    // Collects pointers to the widgets for the popup; the objects themselves belong to the scene
    // under the card, so returning the struct by value copies nothing but references to them.
    ProfilePopupView::ProfileValues values;
    values.profileDataParent = &block;
    values.profileImage = &avatar.AddComponent<engine::ui::Image>();
    // Avatars that are not square keep their shape inside the 220 by 220 box.
    values.profileImage->SetPreserveAspect(true);
    values.decrementButton =
        &ScreenWidgets::TextButton(block, "Previous Avatar", "<", {-240, 80}, {130, 130});
    values.incrementButton = &ScreenWidgets::TextButton(block, "Next Avatar", ">", {240, 80}, {130, 130});

    engine::GameObject& field = ScreenWidgets::Box(block, "Name Field", {0, -130}, {620, 110});
    ScreenWidgets::Fill(field, kFieldColor);
    engine::ui::Text& placeholder = FieldLabel(field, "Your name", kPlaceholderColor);
    engine::ui::InputField& input = field.AddComponent<engine::ui::InputField>();
    // Typed text and placeholder are two labels with the same rectangle, so the hint sits exactly
    // where the name will appear.
    input.SetTextComponent(&FieldLabel(field, "", kFieldTextColor));
    input.SetPlaceholder(&placeholder);
    // The limit is taken from the leaderboard's own constant, so the field and the leaderboard
    // cannot drift apart on name length.
    input.SetCharacterLimit(LeaderboardDataOmbra::kNameMaxLength);
    values.nameInputField = &input;
    return values;
}

ContentBase& BuildSettingsPopup(engine::GameObject& object) {
    constexpr glm::vec2 kSize{860, 1040};
    SettingsPopup& view = object.AddComponent<SettingsPopup>();
    engine::GameObject& card = Card(object, view, "Settings", kSize);
    view.SetProfileValues(ProfileBlock(card, {0, 180}));

    engine::GameObject& vibration = ScreenWidgets::Box(card, "Vibration", {0, -130}, {700, 120});
    ScreenWidgets::Label(ScreenWidgets::Box(vibration, "Caption", {-130, 0}, {400, 110}), "Vibration", 48);
    // The caption is empty because the state is shown by the picture in the child box, whose 160
    // by 80 size has the same two-to-one shape as the switch art.
    engine::ui::Button& toggle =
        ScreenWidgets::TextButton(vibration, "Vibration Toggle", "", {230, 0}, {220, 110}, kSwitchBackColor);
    ScreenWidgets::Box(toggle.gameObject(), "Switch", {0, 0}, {160, 80}).AddComponent<engine::ui::Image>();

    engine::GameObject& privacy = ScreenWidgets::Box(card, "Privacy", {0, -320}, {620, 120});
    engine::ui::Button& privacyButton =
        ScreenWidgets::TextButton(privacy, "Privacy Button", "Privacy policy", {0, 0}, {560, 110});
    // The image order matters: index 0 is the off picture and index 1 the on picture.
    view.SetSceneValues({.vibrationToggle = &toggle,
                         .vibrationImages = {SwitchPicture(false), SwitchPicture(true)},
                         .privacyContainer = &privacy,
                         .privacyButton = &privacyButton});
    return view;
}

ContentBase& BuildNewPlayerAccountPopup(engine::GameObject& object) {
    constexpr glm::vec2 kSize{860, 960};
    NewPlayerAccountPopup& view = object.AddComponent<NewPlayerAccountPopup>();
    engine::GameObject& card = Card(object, view, "Your profile", kSize);
    view.SetProfileValues(ProfileBlock(card, {0, 90}));
    // The page is looked up when the refresh runs, not now, so this popup can be built before the
    // leaderboard page exists. Passing true includes inactive objects, and with no page the call
    // does nothing.
    view.SetSceneValues({.confirmButton = &ScreenWidgets::TextButton(card, "Confirm Button", "Confirm",
                                                                     {0, -340}, {460, 140}),
                         .refreshLeaderboardPage = [] {
                             // The main menu's leaderboard page, so the new name and avatar show there.
                             if (auto* page = engine::FindObjectOfType<LeaderboardCarouselElement>(true))
                                 page->RefreshPage();
                         }});
    return view;
}

}  // namespace

void ProfileScreens::RegisterScreens(ContentRegistry& registry) {
    registry.Register(ContentKind::Popup, ContentTypes::SettingsPopup, &BuildSettingsPopup);
    registry.Register(ContentKind::Popup, ContentTypes::NewPlayerAccountPopup, &BuildNewPlayerAccountPopup);
}

// Each failure is thrown as a runtime_error and caught below, so there is one log message and one
// empty result for all of them.
std::string ProfileScreens::LoadPolicyUrl(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    try {
        // A file that failed to open leaves the stream in a failed state, which tells it apart
        // from an empty file; that one fails at the parse instead.
        if (!in) throw std::runtime_error("the file cannot be read");
        // With exceptions turned off, bad syntax yields a discarded value, which is not an object,
        // so it is refused by the same check as a valid array or number.
        const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
        if (!root.is_object()) throw std::runtime_error("it is not a JSON object");
        const auto url = root.find("privacyPolicyUrl");
        if (url == root.end() || !url->is_string())
            throw std::runtime_error("\"privacyPolicyUrl\" is not a text");
        return url->get<std::string>();
    } catch (const std::runtime_error& error) {
        engine::Log::Error("The profile settings " + file.string() + " are not used (" + error.what() +
                           "); the privacy link opens nothing.");
        return {};
    }
}

ProfileController& ProfileScreens::BuildProfileController(engine::GameObject& panel) {
    ProfileController& controller =
        panel.GetScene().CreateObject("Profile", &panel.transform()).AddComponent<ProfileController>();
    // A function-local static: the file is read on the first call only, and later controllers get
    // the same address even if the file has changed since.
    static const std::string policyUrl = LoadPolicyUrl(GameSetup::AssetsFolder() / kFileName);
    controller.SetPolicyUrl(policyUrl);
    return controller;
}

// Beside the page's title, clear of the hourly reward under it.
void ProfileScreens::BuildSettingsButton(engine::GameObject& gamePage, ProfileController& controller) {
    engine::ui::Button& button = ScreenWidgets::TextButton(gamePage, "Settings Button", "Settings",
                                                           {420, 700}, {190, 90}, ScreenWidgets::kCardColor);
    // The click handler holds a reference that can be tested, not a raw one, since the button and
    // the controller sit on different objects and the controller may be destroyed first.
    engine::ObjectRef<ProfileController> profile(controller);
    button.OnClick.Add([profile] {
        if (profile) profile->OpenSettingsPopup();
    });
}

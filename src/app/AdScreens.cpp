/*
 * Turns the ads configuration into a Setup and builds the advertising objects from it. The file
 * goes through Load and Parse, and a problem on the way ends in a logged, default Setup rather
 * than an exception from Read. RegisterScreens and Build both take their values from the
 * parameterless Load, so the consent overlay and the ad objects agree. Build installs the network
 * first, then creates the ad objects and the canvas whose SimulatedAdView switches the banner and
 * the placeholder ad.
 */
#include "app/AdScreens.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "ads/AdContentTypes.h"
#include "ads/AdUiController.h"
#include "ads/BannerBackgroundElement.h"
#include "ads/ConsentOverlay.h"
#include "ads/OstAd.h"
#include "ads/OstAdController.h"
#include "ads/SimulatedAdView.h"
#include "app/ContentRegistry.h"
#include "app/ScreenWidgets.h"
#include "engine/GameObject.h"
#include "engine/LoadHooks.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/GameSetup.h"

namespace {

using Json = nlohmann::json;

constexpr engine::Color kBannerColor{0.95f, 0.77f, 0.2f, 1.0f};
constexpr engine::Color kAdColor{0.05f, 0.05f, 0.08f, 1.0f};
// BottomStrip gives this height to the banner and to its background, so the two start out covering
// the same area.
constexpr float kBannerHeight = 100.0f;

// A missing key leaves value as it was, which keeps the default of the Setup. A wrong type becomes
// a runtime_error because Json::exception derives from std::exception directly and would slip past
// the catch in Load.
template <typename T>
void Read(const Json& json, const char* key, T& value) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    try {
        value = found->get<T>();
    } catch (const Json::exception&) {
        throw std::runtime_error(fmt::format("\"{}\" has the wrong type", key));
    }
}

AdScreens::Setup Parse(const Json& json) {
    AdScreens::Setup setup;
    setup.Settings = OstAdSettings::FromJson(json);
    // A section that is absent or is not an object is skipped, so its fields keep their defaults;
    // only a wrong type inside a section rejects the whole file.
    if (const auto simulated = json.find("SimulatedNetwork");
        simulated != json.end() && simulated->is_object()) {
        Read(*simulated, "FillRate", setup.Simulated.fillRate);
        Read(*simulated, "LatencySeconds", setup.Simulated.latencySeconds);
        Read(*simulated, "AdSeconds", setup.Simulated.adSeconds);
    }
    if (const auto consent = json.find("ConsentOverlay"); consent != json.end() && consent->is_object()) {
        Read(*consent, "IosPrivacyPolicyLink", setup.IosPrivacyPolicyLink);
        Read(*consent, "AndroidPrivacyPolicyLink", setup.AndroidPrivacyPolicyLink);
    }
    return setup;
}

engine::GameObject& BottomStrip(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = parent.GetScene().CreateObject(name, &parent.transform());
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Ensure(object);
    // Anchored to both bottom corners, the strip takes its width from the parent, with a size
    // delta of 0 adding nothing. The pivot on the lower edge makes it rise from there, from 0 to
    // 100 units.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, kBannerHeight});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

ContentBase& BuildConsentOverlay(engine::GameObject& object, const AdScreens::Setup& setup) {
    engine::GameObject& card = ScreenWidgets::Box(object, "Card", {0, 0}, {900, 900});
    ScreenWidgets::Fill(card, ScreenWidgets::kCardColor);
    engine::GameObject& textBox = ScreenWidgets::Box(card, "Description", {0, 90}, {820, 620});
    engine::ui::Text& text = ScreenWidgets::Label(textBox, "", 34);
    // The overlay uses this text as its LinkText, and a tap can only hit a raycast target.
    text.SetRaycastTarget(true);
    text.SetWordWrap(true);
    engine::ui::Button& ok = ScreenWidgets::TextButton(card, "OK", "OK", {0, -340}, {300, 120});
    ConsentOverlay& overlay = object.AddComponent<ConsentOverlay>();
    overlay.LinkText = &text;
    overlay.IosPrivacyPolicyLink = setup.IosPrivacyPolicyLink;
    overlay.AndroidPrivacyPolicyLink = setup.AndroidPrivacyPolicyLink;
    // The click handler holds a reference object instead of a pointer and resolves it at each
    // click, so a click that finds no overlay does nothing.
    engine::ObjectRef<ConsentOverlay> view(&overlay);
    ok.OnClick.Add([view] {
        if (ConsentOverlay* consent = view.Get()) consent->OnOkButtonClicked();
    });
    return overlay;
}

void BuildSimulatedAds(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Simulated Ads");
    engine::ui::RectTransform::Ensure(canvas);
    canvas.AddComponent<engine::ui::CanvasScaler>();
    canvas.AddComponent<engine::ui::Canvas>().SetSortingOrder(AdScreens::kSimulatedAdSortingOrder);
    // The view sits on the canvas, not on the banner or the ad, because those are the objects it
    // switches on and off.
    SimulatedAdView& view = canvas.AddComponent<SimulatedAdView>();

    engine::GameObject& background = BottomStrip(canvas, "Banner Background");
    background.AddComponent<BannerBackgroundElement>();

    engine::GameObject& banner = BottomStrip(canvas, "Banner");
    // The game's controls stand clear of it (BannerReserve); like a real banner it takes the taps on it,
    // and leads nowhere.
    ScreenWidgets::Fill(banner, kBannerColor);
    banner.AddComponent<engine::ui::Button>();
    engine::ui::Text& caption = ScreenWidgets::Label(banner, "Simulated banner ad", 40);
    caption.SetColor(engine::Color{0.1f, 0.1f, 0.1f, 1.0f});
    caption.SetRaycastTarget(false);
    // Hidden until the view's LateUpdate finds that the network displays a banner; the placeholder
    // ad below starts hidden in the same way.
    banner.SetActive(false);
    view.BannerStrip = &banner;

    engine::GameObject& ad = ScreenWidgets::Backdrop(canvas, "Placeholder Ad");
    ScreenWidgets::Fill(ad, kAdColor);
    view.CountdownText = &ScreenWidgets::Label(ad, "", 72);
    view.SkipButton =
        &ScreenWidgets::TextButton(ad, "Skip Ad", "Skip", {0, -400}, {300, 120}, ScreenWidgets::kCloseColor);
    ad.SetActive(false);
    view.FullScreenAd = &ad;
}

}  // namespace

AdScreens::Setup AdScreens::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        engine::Log::Error(fmt::format("AdScreens: cannot read \"{}\"; no ad keys", file.string()));
        return {};
    }
    std::ostringstream text;
    text << stream.rdbuf();
    // With exceptions turned off the parser returns a discarded value for malformed text. The
    // check below turns that into a runtime_error, so bad syntax and wrong types share one log
    // message and one fallback.
    const Json json = Json::parse(text.str(), nullptr, false);
    try {
        if (json.is_discarded()) throw std::runtime_error("not JSON");
        return Parse(json);
    } catch (const std::runtime_error& error) {
        engine::Log::Error(
            fmt::format("AdScreens: \"{}\" is not usable ({}); no ad keys", file.string(), error.what()));
        return {};
    }
}

AdScreens::Setup AdScreens::Load() {
    // The built-in file is read once; the consent overlay and the ad objects share it.
    static const Setup setup = Load(GameSetup::AssetsFolder() / kFileName);
    return setup;
}

void AdScreens::RegisterLoadHooks() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::LoadHooks::Add(engine::LoadPhase::BeforeSceneLoad, "AdUiController", &AdUiController::Initialize);
}

void AdScreens::RegisterScreens(ContentRegistry& registry) {
    // Load runs inside the builder, so the file is not needed at registration but when the overlay
    // is built.
    registry.Register(
        ContentKind::Overlay, AdContentTypes::ConsentOverlay,
        [](engine::GameObject& object) -> ContentBase& { return BuildConsentOverlay(object, Load()); });
}

void AdScreens::Build(engine::Scene& scene) {
    const Setup setup = Load();
    // Installed before any ad object exists, so code that those objects run while being added
    // already meets this network as the current one.
    platform::AdNetwork::Install(std::make_unique<platform::SimulatedAdNetwork>(setup.Simulated));
    engine::GameObject& object = scene.CreateObject("OstAdController");
    object.AddComponent<OstAd>().Settings = setup.Settings;
    object.AddComponent<OstAdController>();
    scene.CreateObject("AdUiController").AddComponent<AdUiController>();
    BuildSimulatedAds(scene);
}

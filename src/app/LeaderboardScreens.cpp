/*
 * Assembles the leaderboard screens from widgets and connects their parts. The popup and the
 * carousel page share BuildTabControl and the TabPanel template; filling a panel from that
 * template runs BuildTabPanel, which calls BuildList for the scrolling rows. BuildList searches
 * the panel's parents for a carousel surface, so a panel must already be in its place in the
 * hierarchy when its list is built. RegisterScreens passes on the popup and overlay as build
 * functions, while BuildLeaderboardPage fills an existing page directly.
 */
#include "app/LeaderboardScreens.h"

#include <memory>
#include <string>

#include "app/ContentRegistry.h"
#include "app/LeaderboardRows.h"
#include "app/ScreenWidgets.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "leaderboards/LeaderboardCarouselElement.h"
#include "leaderboards/LeaderboardElementPellis.h"
#include "leaderboards/LeaderboardPopupOmbra.h"
#include "leaderboards/LeaderboardProfileInfoOverlay.h"
#include "leaderboards/LeaderboardScrollWrapper.h"
#include "leaderboards/RemainingTimeElement.h"
#include "navigation/CarouselPage.h"
#include "navigation/ContentTypes.h"
#include "navigation/ExternalDragNotifier.h"
#include "navigation/KorToggleGroup.h"
#include "navigation/NewCarouselSlider.h"
#include "navigation/NewSliderSurfaceElement.h"
#include "navigation/TabControl.h"

namespace {

constexpr engine::Color kListColor{0.07f, 0.08f, 0.15f, 1.0f};
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.35f};
constexpr engine::Color kHeaderText{1.0f, 1.0f, 1.0f, 0.6f};
constexpr float kTopRows = 130.0f;
// Faster than this, a tap on a row is taken for the end of a flight.
constexpr float kTapVelocityThreshold = 300.0f;

engine::ui::RectTransform& Rect(engine::GameObject& object) {
    return engine::ui::RectTransform::Ensure(object);
}

// Stretched across the parent below its top rows.
engine::GameObject& Below(engine::GameObject& parent, const std::string& name, float top) {
    engine::GameObject& object = ScreenWidgets::FullScreen(parent, name);
    // The size delta is relative to the parent, so -top shortens the object, and moving it down by
    // half of that puts the whole gap at the upper edge. With top = 130 in a parent 1000 high, the
    // height is 870 and the centre lies at -65: the object spans -500 to 370, and the parent's
    // upper edge is at 500.
    Rect(object).SetSizeDelta({0, -top});
    Rect(object).SetAnchoredPosition({0, -top / 2});
    return object;
}

// A strip along the top of the parent.
engine::GameObject& TopStrip(engine::GameObject& parent, const std::string& name, float fromTop,
                             float height) {
    engine::GameObject& object = ScreenWidgets::Box(parent, name, {0, 0}, {0, height});
    engine::ui::RectTransform& rect = Rect(object);
    // Anchored to both upper corners, so the width of 0 given above means as wide as the parent.
    // With the pivot on the upper edge, fromTop = 70 and height = 50 cover the band from 70 to 120
    // below the parent's top.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -fromTop});
    return object;
}

// The list's backdrop without the copy of the player's row, with it at the top and at the bottom.
struct MaskLooks {
    std::shared_ptr<engine::Sprite> plain, top, bottom;
};

// Paints a small picture in the list's colour and gives one of its 16 rows the shade instead: 0 is
// the top row, 15 the bottom one, and a negative number leaves the picture plain. The height of 16
// and the 15 passed by Masks have to change together.
std::shared_ptr<engine::Sprite> ShadedBackdrop(const std::string& name, int shadedRow) {
    constexpr int rows = 16;
    auto image = std::make_shared<engine::Image>(4, rows, kListColor);
    if (shadedRow >= 0)
        for (int x = 0; x < 4; ++x) image->SetPixel(x, shadedRow, kShade);
    return engine::Sprite::FromImage(name, std::move(image));
}

const MaskLooks& Masks() {
    static const MaskLooks looks{ShadedBackdrop("LeaderboardList", -1),
                                 ShadedBackdrop("LeaderboardListTop", 0),
                                 ShadedBackdrop("LeaderboardListBottom", 15)};
    return looks;
}

// One tab: its countdown, the column headers (a league's with the reward), the list, and the text
// shown in its place.
void BuildTabPanel(engine::GameObject& panel) {
    Rect(panel).Stretch();
    auto& element = panel.AddComponent<LeaderboardElementPellis>();
    engine::GameObject& countdownBox = TopStrip(panel, "Countdown", 0, 60);
    auto& countdown = countdownBox.AddComponent<RemainingTimeElement>();
    countdown.SetSceneValues(&ScreenWidgets::Label(countdownBox, "", 40), true);
    engine::GameObject& headers = TopStrip(panel, "Headers", 70, 50);
    // These positions must follow the columns in LeaderboardRows. A row's face is drawn at twice
    // its units, so its rank at -212 stands under -424 here, a league score at 110 under 220 and
    // the last column at 200 under 400.
    const auto header = [&](const char* name, float x, const char* caption) -> engine::ui::Text& {
        engine::ui::Text& text = ScreenWidgets::NamedText(headers, name, {x, 0}, {200, 50}, caption, 30);
        text.SetColor(kHeaderText);
        return text;
    };
    header("Rank Header", -424, "Rank");
    header("Player Header", -150, "Player");
    engine::ui::Text& score = header("Score Header", 220, "Score");
    // The last column is captioned "Score" because a plain row shows its score there; a league row
    // has its reward in that place.
    engine::ui::Text& rewards = header("Rewards Header", 400, "Score");
    // The countdown takes the first 60 units and the headers 70 to 120, so a list starting at 130
    // clears them by 10.
    LeaderboardScrollWrapper& wrapper = LeaderboardScreens::BuildList(panel, kTopRows);
    engine::ui::Text& tryAgain =
        ScreenWidgets::NamedText(panel, "Try Again", {0, 0}, {900, 300},
                                 "This leaderboard has no ranking yet.\nPlease try again later.", 44);
    // The plain row is handed over here and the league row separately below, so the element has
    // both templates at hand.
    element.SetSceneValues({&tryAgain, &wrapper, &countdown, &headers, &LeaderboardRows::Row()});
    element.SetLeagueCell(&LeaderboardRows::LeagueRow());
    if (auto* pellis = dynamic_cast<LeaderboardElementPellis*>(&element))
        pellis->SetHeaders(&score, &rewards);
}

// The page's and the popup's tabs alike; only the page's lists pass sideways drags to the carousel.
const engine::ObjectTemplate& TabPanel() {
    // Static because the popup and the page pass its address on.
    static const engine::ObjectTemplate panel{"Leaderboard Tab Panel", &BuildTabPanel};
    return panel;
}

// A row of tab buttons above a container of tab panels.
TabControl& BuildTabControl(engine::GameObject& parent, glm::vec2 center, glm::vec2 size) {
    engine::GameObject& root = ScreenWidgets::Box(parent, "Tabs", center, size);
    auto& control = root.AddComponent<TabControl>();
    engine::GameObject& row = TopStrip(root, "Tab Row", 0, 100);
    row.AddComponent<KorToggleGroup>();
    row.AddComponent<engine::ui::HorizontalLayoutGroup>().SetSpacing(10);
    // The tab row is 100 high, so starting at 120 leaves a gap of 20 above the panels.
    engine::GameObject& panels = Below(root, "Tab Panels", 120);
    control.SetTabContainer(&row);
    control.SetPanelContainer(&panels);
    // The control gets the tab template alone. The panel template goes to the popup or the page
    // that owns the control, through its own SetSceneValues.
    control.SetTabPrefab(&LeaderboardRows::Tab());
    return control;
}

ContentBase& BuildLeaderboardPopup(engine::GameObject& object) {
    engine::GameObject& card = ScreenWidgets::Box(object, "Card", {0, 0}, {1040, 1560});
    ScreenWidgets::Fill(card, ScreenWidgets::kCardColor);
    ScreenWidgets::NamedText(card, "Title", {0, 700}, {800, 110}, "Leaderboards", 64);
    // The logic sits on the root object and the visible parts on the card below it.
    auto& popup = object.AddComponent<LeaderboardPopupOmbra>();
    popup.CloseButton = &ScreenWidgets::TextButton(card, "Close Button", "X", {460, 720}, {100, 100},
                                                   ScreenWidgets::kCloseColor);
    // 1400 high and centred at -60, the tabs span 640 down to -760 on a card that reaches from 780
    // to -780. The title's box ends at 645, so a taller control would run into it.
    popup.SetSceneValues(&BuildTabControl(card, {0, -60}, {1000, 1400}), &TabPanel());
    return popup;
}

ContentBase& BuildPlayerInfoOverlay(engine::GameObject& object) {
    engine::GameObject& card = ScreenWidgets::Box(object, "Card", {0, 0}, {800, 640});
    ScreenWidgets::Fill(card, ScreenWidgets::kCardColor);
    auto& overlay = object.AddComponent<LeaderboardProfileInfoOverlay>();
    // Drawn at twice its units, as the rows are, so the texts keep the leaderboard's sizes.
    engine::GameObject& face = ScreenWidgets::Box(card, "Face", {0, 60}, {400, 260});
    // The scale of 2 turns the 400 x 260 face into 800 x 520 on the card. The lowest texts end at
    // -50 on the face, which is 60 - 100 = -40 on the card, clear of the buttons' box that begins
    // at -150.
    face.transform().SetLocalScale(glm::vec3(2, 2, 1));
    engine::GameObject& nameBox = ScreenWidgets::Box(face, "Name Box", {0, 85}, {380, 50});
    nameBox.AddComponent<engine::ui::RectMask>();
    engine::ui::Text& name = ScreenWidgets::NamedText(nameBox, "Name", {0, 0}, {380, 50}, "", 30);
    // Unlike a row's name, this one is given no auto size: a long name stays on one line and the
    // mask around it cuts off the rest.
    name.SetWordWrap(false);
    ScreenWidgets::NamedText(face, "Rank Caption", {-90, 20}, {160, 40}, "Rank", 18).SetColor(kHeaderText);
    ScreenWidgets::NamedText(face, "Score Caption", {90, 20}, {160, 40}, "Score", 18).SetColor(kHeaderText);
    engine::ui::Text& rank = ScreenWidgets::NamedText(face, "Rank", {-90, -25}, {160, 50}, "", 25);
    engine::ui::Text& score = ScreenWidgets::NamedText(face, "Score", {90, -25}, {160, 50}, "", 25);
    engine::GameObject& buttons = ScreenWidgets::Box(card, "Buttons", {0, -220}, {400, 140});
    engine::ui::Button& ok = ScreenWidgets::TextButton(buttons, "OK Button", "OK", {0, 0}, {360, 130});
    // The handler refers to the overlay, so it is bound to the overlay's lifetime.
    ok.OnClick.Add(engine::WhileAlive(overlay, [&overlay] { overlay.CloseOverlay(); }));
    overlay.SetSceneValues({&name, &score, &rank, &buttons});
    return overlay;
}

}  // namespace

void LeaderboardScreens::RegisterScreens(ContentRegistry& registry) {
    // A build function adds its component to the object it is given and returns that component as
    // the content.
    registry.Register(ContentKind::Popup, ContentTypes::LeaderboardPopup, &BuildLeaderboardPopup);
    registry.Register(ContentKind::Overlay, ContentTypes::PlayerInfoOverlay, &BuildPlayerInfoOverlay);
}

LeaderboardScrollWrapper& LeaderboardScreens::BuildList(engine::GameObject& panel, float top) {
    engine::GameObject& view = Below(panel, "List", top);
    // This image is the list's backdrop and also the one handed to the wrapper as maskImage,
    // together with the three sprites it can show.
    engine::ui::Image& mask = view.AddComponent<engine::ui::Image>();
    mask.SetSprite(Masks().plain);
    // Clips the rows that scroll past the edges of the view.
    view.AddComponent<engine::ui::RectMask>();
    // A child of the view, so the mask applies to it. It starts empty and is both what the scroll
    // moves and what the list view fills with rows.
    engine::GameObject& content = panel.GetScene().CreateObject("Rows", &view.transform());
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    scroll.SetContent(&Rect(content));
    // Scrolls up and down alone, which leaves sideways drags to the notifier below. Where no
    // slider surface lies above the panel, as in a popup outside the carousel, no notifier is
    // added.
    scroll.SetHorizontal(false);
    scroll.SetInertia(true);
    auto& list = view.AddComponent<engine::ui::RecyclingListView>();
    list.SetSceneValues(&scroll, &Rect(content));
    list.SetSpacing(LeaderboardRows::kSpacing);
    list.SetSnapping(true);
    // On the main menu a sideways drag on the list swipes the carousel.
    if (auto* surface = panel.GetComponentInParent<NewSliderSurfaceElement>())
        view.AddComponent<ExternalDragNotifier>().SetSceneValues(
            {.target = &surface->gameObject(), .mode = DragMode::Horizontal, .selfScroller = &scroll});
    // Comes last because it is wired to the parts made above; the caller passes the returned
    // wrapper to its own element.
    auto& wrapper = view.AddComponent<LeaderboardScrollWrapper>();
    wrapper.SetSceneValues({.listView = &list,
                            .scrollRect = &scroll,
                            .linearVelocityThresholdForClickEvent = kTapVelocityThreshold,
                            .rankZoneCellViewPrefab = &LeaderboardRows::ZoneRow(),
                            .cellPrefab = &LeaderboardRows::Row(),
                            .rectTransform = &Rect(view),
                            .defaultMaskSprite = Masks().plain,
                            .snapMaskSprite = Masks().top,
                            .snapMaskSpriteReverse = Masks().bottom,
                            .maskImage = &mask});
    return wrapper;
}

void LeaderboardScreens::BuildLeaderboardPage(CarouselPage& page, NewCarouselSlider& slider) {
    engine::GameObject& object = page.gameObject();
    // Centred on the page, where the tabs lie as well, so the element below is given both this box
    // and the tab control.
    engine::GameObject& waiting = ScreenWidgets::Box(object, "Not Available Yet", {0, 0}, {900, 300});
    ScreenWidgets::Label(waiting, "The leaderboards are on their way.\nPlay a level and look again soon.",
                         44);
    auto& element = object.AddComponent<LeaderboardCarouselElement>();
    // The tab control is built while these values are put together, after the waiting text. At
    // 1170 high and centred at -95 it spans 490 down to -680, which keeps the space above 490 free
    // for the page's title.
    element.SetSceneValues({.notAvailableYetContainer = &waiting,
                            .tabControl = &BuildTabControl(object, {0, -95}, {1000, 1170}),
                            .leaderboardElementPrefab = &TabPanel(),
                            .carouselSlider = &slider,
                            .myPage = &page});
}

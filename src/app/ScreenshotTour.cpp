/*
 * Plays the game by taps and throws, from the main menu through a lost and a won level to the
 * registered popups and overlays, and saves a picture at each stop. Each leg of Run begins on the
 * main menu, so a leg has to bring the game back there before the next one starts. Trouble is
 * handled in two ways: a step that later ones depend on fills error and ends the tour, while a
 * screen that merely does not open is noted in _notShown and fails the tour at its end. Waiting
 * means stepping the app until a condition holds or its limit passes.
 */
#include "app/ScreenshotTour.h"

#include <functional>
#include <ostream>

#include <fmt/format.h>

#include "app/ContentRegistry.h"
#include "app/EditorTour.h"
#include "app/GameScene.h"
#include "app/TourScreenRequests.h"
#include "economy/skins/SkinShopTabControl.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameStateController.h"
#include "leaderboards/LeaderboardCarouselElement.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardElement.h"
#include "leaderboards/LeaderboardPlayerCellElement.h"
#include "leaderboards/LeaderboardProgressElement.h"
#include "leaderboards/LeaderboardScrollWrapper.h"
#include "navigation/CarouselButtonBehaviour.h"
#include "navigation/CarouselPage.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/NewCarouselSlider.h"
#include "navigation/OverlayManager.h"
#include "navigation/PopupManager.h"

namespace {

constexpr int kMidLevelThrows = 3;
// Long enough for any opening, closing or page slide to play out.
constexpr double kSettleSeconds = 1.0;
// The limit on a wait for a condition, where kSettleSeconds is mostly time that is run in full.
constexpr double kOpenSeconds = 20.0;

// The rank-progress popup's climb, played to the list set down in its new order.
void WaitForTheClimb(engine::HeadlessApp& app) {
    const LeaderboardProgressElement* climb = app.GetScene().FindObjectOfType<LeaderboardProgressElement>();
    if (!climb) return;
    // Two waits, because the climb may not have begun when the popup has opened, and waiting only
    // for it to stop would then end at once. A list with no climb costs no more than the short
    // first wait. Neither result is checked, so the picture is taken in any case.
    app.RunUntil([climb] { return climb->IsAnimating(); }, kSettleSeconds);
    app.RunUntil([climb] { return !climb->IsAnimating(); }, kOpenSeconds);
}
// The built-in settings with the reward chests and the skin shop switched on.
constexpr const char* kSettings = R"({"rewardEnabled": true})";

// Any kind but Overlay gets the popup manager; RegisteredScreens leaves panels out before they
// could come here.
ContentManagerBase& ManagerOf(ContentKind kind) {
    if (kind == ContentKind::Overlay) return *Nav::Overlay();
    return *Nav::Popup();
}

}  // namespace

// The app and the output stream are kept as references, so both must outlive the tour.
ScreenshotTour::ScreenshotTour(engine::HeadlessApp& app, std::filesystem::path folder, std::ostream& out,
                               bool keepEditor, glm::ivec2 screenSize)
    : _app(app),
      _screenSize(screenSize),
      _pictures(app.GetEngine(), std::move(folder), out),
      _player(app),
      _out(out),
      _keepEditor(keepEditor) {}

bool ScreenshotTour::Run(std::string& error) {
    // Comes before the game starts, so that whatever start-up draws from the shared generator
    // follows from the seed too.
    engine::Random::Shared().Reseed(kSeed);
    // The game is laid out as pictured: a picture of another size would leave the layout, and so
    // where taps land, at its size until the next frame.
    _app.GetEngine().Render().SetScreenSize(_screenSize);
    if (!_pictures.Prepare(error)) return false;
    // The panel is checked only after a successful start. Start gives no reason of its own, so
    // both failures share one message.
    if (!_player.Start(kSettings, _keepEditor) ||
        GameScenePlayer::ActivePanel() != ContentTypes::MainMenuPanel) {
        error = "the game did not reach its main menu";
        return false;
    }
    // The order matters, as each leg needs the main menu that the one before it left on screen.
    // The first to fail stops the chain with its reason already in error.
    if (!MainMenuPages(error) || !LostLevel(error) || !WonLevel(error) || !RegisteredScreens(error))
        return false;
    if (_keepEditor && !EditorTour(_app, _player, _pictures).Run(error)) return false;
    // Skipped screens are judged only now, after every other picture has been taken, and are
    // listed together in one message.
    if (_notShown.empty()) return true;
    error = fmt::format("these screens did not show: {}", fmt::join(_notShown, ", "));
    return false;
}

bool ScreenshotTour::MainMenuPages(std::string& error) {
    NewCarouselSlider* slider = _app.GetScene().FindObjectOfType<NewCarouselSlider>();
    CarouselPage* start = slider ? slider->CurrentActivePage() : nullptr;
    if (!start) {
        error = "the main menu has no carousel page on screen";
        return false;
    }
    // Takes the page itself, then its inner tabs, then, for the leaderboard page alone, the player
    // info overlay. The first failure stops the chain, and for any other page the last condition
    // is simply true.
    const auto picture = [&](CarouselPage& page) {
        const std::string name = "main-menu-" + TourPictures::Slug(page.gameObject().Name());
        return _pictures.Take(name, error) && PageTabs(page, name, error) &&
               (&page != slider->LeaderboardPage() || PlayerInfoFromARow(page, error));
    };
    if (!picture(*start)) return false;
    // The pages as a player who has chosen a name sees them: the new-account popup the leaderboard
    // page offers is pictured with the other popups.
    const bool namedBefore = PlayerData::ChangedProfileNameOnce();
    PlayerData::SetChangedProfileNameOnce(true);
    const bool slidBack = SlideThroughPages(*slider, *start, picture);
    // Put back before the result is looked at, so that a failed slide also leaves the player's
    // flag as it was.
    PlayerData::SetChangedProfileNameOnce(namedBefore);
    // A picture that failed has said why.
    if (!slidBack) {
        // Relies on error coming in empty: SlideThroughPages writes nothing to it itself, so a
        // blank one means that the way back failed and not a picture.
        if (error.empty()) error = "the main menu did not slide back to its first page";
        return false;
    }
    // The pages are pictured by now, so claiming the reward can no longer change how they look.
    return HourlyRewardCountdown(error);
}

bool ScreenshotTour::SlideThroughPages(NewCarouselSlider& slider, CarouselPage& start,
                                       const std::function<bool(CarouselPage&)>& picture) {
    for (CarouselPage* page : slider.Pages()) {
        // The start page already has its picture. A page that is inactive or has no button cannot
        // be reached by a tap and is passed over without being counted as not shown.
        if (page == &start || !page->gameObject().ActiveInHierarchy() || !page->pageButton) continue;
        // A page that does not come up is noted and the loop goes on; a failed picture returns at
        // once, without the slide back to the start.
        if (!OpenPage(slider, *page))
            NotShown("main menu page " + page->gameObject().Name());
        else if (!picture(*page))
            return false;
    }
    return OpenPage(slider, start);
}

bool ScreenshotTour::PageTabs(CarouselPage& page, const std::string& pageName, std::string& error) {
    const SkinShopTabControl* tabs = page.gameObject().GetComponent<SkinShopTabControl>();
    if (!tabs) return true;
    const auto tap = [&](const SkinShopTabButtonElement& button) {
        // The button's place is read at each tap, so a layout changed by an earlier tap does no
        // harm.
        _player.Tap(button.GetComponent<engine::ui::RectTransform>()->ScreenBounds().Center());
        _app.RunFor(kSettleSeconds);
    };
    // Starts at 1 because the first tab is taken to be the open one, which the caller has pictured
    // under the page's own name. Three tabs thus give two more pictures; an empty slot gives none.
    for (std::size_t i = 1; i < tabs->_buttons.size(); ++i) {
        const SkinShopTabButtonElement* button = tabs->_buttons[i].Get();
        if (!button) continue;
        tap(*button);
        if (!_pictures.Take(pageName + "-" + TourPictures::Slug(button->gameObject().Name()), error))
            return false;
    }
    if (!tabs->_buttons.empty() && tabs->_buttons.front()) tap(*tabs->_buttons.front());
    return true;
}

bool ScreenshotTour::HourlyRewardCountdown(std::string& error) {
    // Without the button this is a skipped screen and not a failed step, hence true.
    if (!_player.TapButton("Hourly Claim Button")) {
        NotShown("the hourly reward's countdown");
        return true;
    }
    // Until the coins have landed.
    _app.RunFor(3 * kSettleSeconds);
    return _pictures.Take("main-menu-hourly-reward", error);
}

bool ScreenshotTour::PlayerInfoFromARow(CarouselPage& leaderboardPage, std::string& error) {
    // Any link from the page to its list may be missing. Null is then handed down the chain to
    // row, so the single test further on covers every case.
    const auto* board = leaderboardPage.gameObject().GetComponent<LeaderboardCarouselElement>();
    const LeaderboardElement* tab = board ? board->Tabs().ActiveElement() : nullptr;
    const LeaderboardScrollWrapper* list = tab ? tab->Scroller() : nullptr;
    const engine::ui::RecyclingListView* rows = list ? list->ListView() : nullptr;
    LeaderboardPlayerCellElement* row = list ? list->PlayerCellView() : nullptr;
    // The player's own row comes first; failing that, the first row on screen that gives a player
    // cell. With rows 4 to 9 shown it tries 4, then 5, and so on. Without a list view i starts at
    // -1 and the loop does not run.
    for (int i = rows ? rows->StartRowIndex() : -1; !row && rows && i >= 0 && i <= rows->EndRowIndex(); ++i)
        row = list->GetCellAtIndex<LeaderboardPlayerCellElement>(i);
    const auto tap = [&] {
        _player.Tap(row->GetComponent<engine::ui::RectTransform>()->ScreenBounds().Center());
    };
    // The row is tested first because tap dereferences it.
    if (!row || !Opens(*Nav::Overlay(), ContentTypes::PlayerInfoOverlay, tap)) {
        NotShown(ContentTypes::PlayerInfoOverlay);
        return true;
    }
    // Named the way ShowScreen names overlays, since RegisteredScreens leaves this one out.
    if (!_pictures.Take("overlay-" + TourPictures::Slug(ContentTypes::PlayerInfoOverlay), error))
        return false;
    Nav::Overlay()->Close();
    // An overlay that does not open is only noted, but one that stays up ends the tour, as it
    // would still be there when the next page is tapped.
    if (_app.RunUntil([] { return Nav::Overlay()->ActiveView() == nullptr; }, kOpenSeconds)) return true;
    error = "the player info overlay did not close";
    return false;
}

bool ScreenshotTour::OpenPage(NewCarouselSlider& slider, CarouselPage& page) {
    if (!page.pageButton) return false;
    _player.Tap(
        page.pageButton->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenBounds().Center());
    // A tap that hit nothing is noticed only here, when the time runs out.
    if (!_app.RunUntil([&] { return slider.IsActivePage(&page); }, kOpenSeconds)) return false;
    _app.RunFor(kSettleSeconds);
    return true;
}

bool ScreenshotTour::LostLevel(std::string& error) {
    if (!StartLevel(error)) return false;
    // The throws are not checked one by one; a level that ended during them is caught by Aim.
    for (int i = 0; i < kMidLevelThrows; ++i) _player.Throw(&GameScenePlayer::AwayFromItsColour);
    // Pictured aiming, with the arrow out; the release is one more throw.
    if (!_player.Aim(&GameScenePlayer::AwayFromItsColour)) {
        error = "the level ended or stood still in its first throws";
        return false;
    }
    if (!_pictures.Take("in-game", error)) return false;
    _player.Release();

    // Down to the last move or second, which the level then loses as a player would.
    GameStateController* state = GameStateController::Instance();
    GameInfo* info = state ? state->GameInfo() : nullptr;
    if (!info) {
        error = "the level has no running state";
        return false;
    }
    // Only the limit this level is lost by is cut short. It has to come after the release, or the
    // aimed throw would use up the single move left.
    const bool moves = info->LoseCondition == LoseConditionTypes::RemainingBalls;
    if (moves)
        info->CurrentState.RemainingBalls = 1;
    else
        info->CurrentState.TimeInSeconds = 1;
    // The value was written straight into the state, so the controller is told of it before play
    // goes on.
    state->UpdateState(StateUpdateMode::CacheAndForward);
    // A timed level needs no throw: Opens keeps stepping the game and the one second left runs
    // out.
    const auto lastMove = [&] {
        if (moves) _player.Throw(&GameScenePlayer::AwayFromItsColour);
    };
    if (!Opens(*Nav::Popup(), ContentTypes::ContinueOfferPopup, lastMove)) {
        error = "the continue offer did not show after the level was lost";
        return false;
    }
    if (!_pictures.Take("continue-offer", error)) return false;

    // Declined through the popup's close button, not with CloseNow as in ShowScreen, because the
    // defeat panel is expected to follow from the player's refusal.
    Nav::Popup()->CloseButtonClicked();
    if (!_player.WaitForPanel(ContentTypes::DefeatPanel)) {
        error = "the defeat panel did not show after the continue offer was declined";
        return false;
    }
    _app.RunFor(kSettleSeconds);
    return _pictures.Take("defeat", error) && BackToTheMainMenu(error);
}

bool ScreenshotTour::WonLevel(std::string& error) {
    if (!StartLevel(error)) return false;
    // Any end but the victory panel counts as a failure. The dealt balls follow from the seed, so
    // another seed may change the outcome here.
    if (_player.PlayToTheEnd(&GameScenePlayer::NextToItsColour) != ContentTypes::VictoryPanel) {
        error = "the level was not won by matching colours";
        return false;
    }
    _app.RunFor(kSettleSeconds);
    return _pictures.Take("victory", error) && BackToTheMainMenu(error);
}

bool ScreenshotTour::RegisteredScreens(std::string& error) {
    const ContentRegistry registry = GameScene::Content();
    // Panels are passed over here; the main menu, in-game, defeat and victory ones belong to the
    // earlier legs. A newly registered popup or overlay joins the tour by itself, provided that
    // TourScreenRequests::Open brings it up.
    for (const ContentRegistry::Entry& entry : registry.Entries()) {
        // The player info overlay is pictured on the row tapped on the leaderboard page; the leaderboard
        // popup needs leaderboards.
        if (entry.Kind == ContentKind::Panel || entry.ContentType == ContentTypes::PlayerInfoOverlay ||
            (entry.ContentType == ContentTypes::LeaderboardPopup && !LeaderboardControllerOmbra::IsEnabled()))
            continue;
        // A screen that did not open still returns true, so false means that its picture, its
        // second look or its closing failed.
        if (!ShowScreen(entry.Kind, entry.ContentType, error)) return false;
    }
    return true;
}

bool ScreenshotTour::StartLevel(std::string& error) {
    // Without a button to tap, the wait for the panel is not even begun.
    if (!_player.TapButton("Play Button") || !_player.WaitForPanel(ContentTypes::InGamePanel)) {
        error = "the Play button did not start a level";
        return false;
    }
    _app.RunFor(2 * kSettleSeconds);
    return true;
}

bool ScreenshotTour::BackToTheMainMenu(std::string& error) {
    // Used after defeat and victory alike, so both end panels need a button of this name.
    if (!_player.TapButton("Claim Button") || !_player.WaitForPanel(ContentTypes::MainMenuPanel)) {
        error = "the end panel's way back did not lead to the main menu";
        return false;
    }
    _app.RunFor(kSettleSeconds);
    return true;
}

bool ScreenshotTour::Opens(ContentManagerBase& manager, const std::string& contentType,
                           const std::function<void()>& request) {
    bool opened = false;
    // Subscribed before the request, since the screen may open inside request() and the event
    // would be missed. Other types are ignored, and opened stays true once set. The handler writes
    // to opened by reference, so opened is declared first and outlives the subscription.
    engine::Subscription watch(manager.Opened,
                               [&](const std::string& type) { opened = opened || type == contentType; });
    request();
    if (!_app.RunUntil([&] { return opened; }, kOpenSeconds)) return false;
    _app.RunFor(kSettleSeconds);
    return true;
}

void ScreenshotTour::NotShown(const std::string& screen) {
    _out << "skipped " << screen << ": it did not show" << std::endl;
    _notShown.push_back(screen);
}

bool ScreenshotTour::ShowScreen(ContentKind kind, const std::string& contentType, std::string& error) {
    ContentManagerBase& manager = ManagerOf(kind);
    if (!Opens(manager, contentType, [&] { TourScreenRequests::Open(kind, contentType); })) {
        NotShown(contentType);
        return true;
    }
    const std::string name =
        (kind == ContentKind::Overlay ? "overlay-" : "popup-") + TourPictures::Slug(contentType);
    if (contentType == ContentTypes::LeaderboardProgressPopup) WaitForTheClimb(_app);
    if (!_pictures.Take(name, error)) return false;
    // Some screens are pictured again after a tap on one of their buttons: with the name "popup-a"
    // and the suffix "b" the second picture is "popup-a-b". A missing button ends the tour, unlike
    // a screen that does not open.
    if (const auto look = TourScreenRequests::SecondLookAt(contentType)) {
        ContentBase* view = manager.ActiveView();
        if (!view || !_player.TapButtonOn(view->gameObject(), look->button)) {
            error = contentType + " has no \"" + look->button + "\" to tap";
            return false;
        }
        _app.RunFor(kSettleSeconds);
        if (!_pictures.Take(name + "-" + look->suffix, error)) return false;
    }
    if (kind == ContentKind::Overlay)
        Nav::Overlay()->Close();
    else
        Nav::Popup()->CloseNow(contentType);
    // A screen left open would hold back the ones after it.
    if (!_app.RunUntil([&] { return manager.ActiveView() == nullptr; }, kOpenSeconds)) {
        error = contentType + " did not close";
        return false;
    }
    _app.RunFor(kSettleSeconds);
    return true;
}

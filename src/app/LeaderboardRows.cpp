/*
 * Holds the templates from which the leaderboard lists and tabs make their rows and buttons; a
 * template pairs a name with a function that fills a new object. Such a function adds the logic
 * component, creates the child widgets and hands their pointers to the component, leaving most
 * texts empty at first. Row and LeagueRow share BuildRow and differ in its flag. The rows draw on
 * one shared set of sprites, made on first use.
 */
#include "app/LeaderboardRows.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/ScreenWidgets.h"
#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "leaderboards/LeaderboardPlayerCellElementOmbraRewardedLeague.h"
#include "leaderboards/LeaderboardToggleElement.h"
#include "leaderboards/LeaderboardZoneCellElementPellis.h"
#include "navigation/TabItem.h"

namespace {

constexpr engine::Color kOwnRowColor{0.8f, 0.52f, 0.08f, 1.0f};
constexpr engine::Color kRowColor{0.2f, 0.23f, 0.36f, 1.0f};
constexpr engine::Color kCoinColor{0.98f, 0.78f, 0.2f, 1.0f};
constexpr engine::Color kFaintText{1.0f, 1.0f, 1.0f, 0.55f};
constexpr engine::Color kPromotionColor{0.35f, 0.85f, 0.45f, 1.0f};
constexpr engine::Color kRelegationColor{0.95f, 0.4f, 0.4f, 1.0f};
constexpr engine::Color kTabColor{0.16f, 0.19f, 0.3f, 1.0f};
constexpr engine::Color kActiveTabColor{0.25f, 0.5f, 0.9f, 1.0f};
// The face's units are half the row's.
constexpr float kFaceScale = 2.0f;
// 1000 x 110 halved gives a face of 500 x 55, so x positions on a face run from -250 to 250.
constexpr glm::vec2 kFace{LeaderboardRows::kRowWidth / kFaceScale, LeaderboardRows::kRowHeight / kFaceScale};

std::shared_ptr<engine::Sprite> Solid(const std::string& name, engine::Color colour) {
    return engine::Sprite::FromImage(name, std::make_shared<engine::Image>(4, 4, colour));
}

// A disc for the coin and a triangle pointing down for the zone rows.
std::shared_ptr<engine::Sprite> Drawn(const std::string& name, bool triangle) {
    constexpr int size = 32;
    auto image = std::make_shared<engine::Image>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Takes the pixel's centre, so 0 to 31 map evenly to about -0.484 to 0.484. The
            // triangle's half width is 0.6 * 0.66 = 0.396 at v = -0.3, half of that at v = 0 and
            // zero at v = 0.3. The disc's radius is the root of 0.2, about 0.447, which leaves a
            // narrow margin inside the picture.
            const float u = (x + 0.5f) / size - 0.5f, v = (y + 0.5f) / size - 0.5f;
            // Image rows run down: v = -0.3 is the triangle's wide top.
            const bool inside =
                triangle ? v > -0.3f && v < 0.3f && std::abs(u) < (0.3f - v) * 0.66f : u * u + v * v < 0.2f;
            if (inside) image->SetPixel(x, y, {1, 1, 1, 1});
        }
    }
    return engine::Sprite::FromImage(name, std::move(image));
}

struct Sprites {
    std::shared_ptr<engine::Sprite> ownRow = Solid("LeaderboardOwnRow", kOwnRowColor);
    std::shared_ptr<engine::Sprite> row = Solid("LeaderboardRow", kRowColor);
    std::shared_ptr<engine::Sprite> coin = Drawn("LeaderboardCoin", false);
    std::shared_ptr<engine::Sprite> arrow = Drawn("LeaderboardZoneArrow", true);
};

const Sprites& Art() {
    // Built on the first call rather than at program start, then kept, so the rows share these
    // sprites instead of making their own.
    static const Sprites sprites;
    return sprites;
}

engine::ui::Text& TextBox(engine::GameObject& parent, const std::string& name, glm::vec2 center,
                          glm::vec2 size, const std::string& content, float fontSize,
                          engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    engine::ui::Text& text = ScreenWidgets::NamedText(parent, name, center, size, content, fontSize);
    text.SetAlignment(alignment);
    text.SetWordWrap(false);
    return text;
}

engine::ui::Image& Picture(engine::GameObject& parent, const std::string& name, glm::vec2 center,
                           glm::vec2 size) {
    engine::ui::Image& image =
        ScreenWidgets::Box(parent, name, center, size).AddComponent<engine::ui::Image>();
    // A picture must not catch a tap that is meant for the row.
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    return image;
}

engine::GameObject& Face(engine::GameObject& row) {
    engine::GameObject& face = ScreenWidgets::Box(row, "Face", {0, 0}, kFace);
    face.transform().SetLocalScale(glm::vec3(kFaceScale, kFaceScale, 1.0f));
    return face;
}

// Rank, avatar, flag, a name fitted to its box, the score; a league row adds the reward column.
void BuildRow(engine::GameObject& object, bool league) {
    // The league cell derives from the plain one, so the wiring below serves both through one
    // pointer.
    auto* cell = league ? &object.AddComponent<LeaderboardPlayerCellElementOmbraRewardedLeague>()
                        : &object.AddComponent<LeaderboardPlayerCellElementOmbra>();
    object.AddComponent<engine::ui::LayoutElement>();
    engine::ui::Image& background = object.AddComponent<engine::ui::Image>();
    background.SetRaycastTarget(false);
    cell->SetBackground(&background);
    engine::GameObject& face = Face(object);
    engine::ui::Text& rank = TextBox(face, "Rank", {-212, 0}, {60, 50}, "", 25);
    rank.SetAutoSize(true, 12, 25);
    cell->SetPictures(&Picture(face, "Flag", {-125, 0}, {30, 22}),
                      &Picture(face, "Avatar", {-165, 0}, {44, 44}));
    engine::GameObject& nameBox = ScreenWidgets::Box(face, "Name Box", {-30, 0}, {150, 50});
    // Cuts off a name that is still too wide at the smallest auto size, 12.
    nameBox.AddComponent<engine::ui::RectMask>();
    engine::ui::Text& name =
        TextBox(nameBox, "Name", {0, 0}, {150, 50}, "", 22, engine::TextAnchor::MiddleLeft);
    name.SetRichText(true);
    // A long name shrinks to its box rather than run under the score.
    name.SetAutoSize(true, 12, 22);
    // The name box ends at x = 45. A league row's score spans 65 to 155 and its reward 155 to 245,
    // so the columns meet without overlapping. A plain row has no reward and puts the score at
    // 200, in that last column.
    engine::ui::Text& score = TextBox(face, "Score", {league ? 110.0f : 200.0f, 0}, {90, 50}, "", 25,
                                      engine::TextAnchor::MiddleCenter);
    cell->SetSceneValues({&rank, &score, &name, Art().ownRow, Art().row});
    // The cast succeeds for a league row and gives null for a plain one, which then gets no reward
    // column.
    if (auto* rewarded = dynamic_cast<LeaderboardPlayerCellElementOmbraRewardedLeague*>(cell)) {
        engine::GameObject& reward = ScreenWidgets::Box(face, "Reward", {200, 0}, {90, 50});
        Picture(reward, "Coin", {-32, 0}, {20, 20}).SetSprite(Art().coin);
        engine::ui::Text& amount = TextBox(reward, "Amount", {10, 0}, {64, 50}, "", 22);
        amount.SetColor(kCoinColor);
        // Sits on the same spot as the reward, so the two would overprint if shown together; the
        // cell is given both objects.
        engine::ui::Text& none = TextBox(face, "Not Rewarded", {200, 0}, {90, 50}, "No reward", 14);
        none.SetColor(kFaintText);
        rewarded->SetRewardViews(&amount, &reward, &none.gameObject());
    }
    // The whole row takes the tap; a drag from it goes to the list.
    engine::GameObject& hit = ScreenWidgets::FullScreen(object, "Hit Area");
    // Alpha 0 keeps the image invisible while the button still has the full row as its tap area,
    // gaps between the pictures included.
    hit.AddComponent<engine::ui::Image>().SetColor({0, 0, 0, 0});
    // The lambda holds a bare pointer to the cell, so WhileAlive ties the handler to the cell's
    // lifetime.
    hit.AddComponent<engine::ui::Button>().OnClick.Add(
        engine::WhileAlive(*cell, [cell] { cell->OnClick(); }));
}

void BuildZoneRow(engine::GameObject& object) {
    auto& zone = object.AddComponent<LeaderboardZoneCellElementPellis>();
    object.AddComponent<engine::ui::LayoutElement>();
    engine::GameObject& face = Face(object);
    // Makes one arrow for either end of the row: side -1 centres its 30 wide place at -190, side 1
    // at 190. The inner edges lie at -175 and 175, which leaves 15 units to the zone text's box,
    // -160 to 160.
    const auto arrow = [&](const char* name, float side) -> engine::ui::Image& {
        engine::GameObject& place =
            ScreenWidgets::Box(face, std::string(name) + " Place", {side * 190, 0}, {30, 30});
        engine::ui::Image& image = Picture(place, name, {0, 0}, {30, 30});
        engine::ui::RectTransform& rect = engine::ui::RectTransform::Ensure(image.gameObject());
        // Anchor and pivot both lie on the outer edge, x = 0 for the left arrow and 1 for the
        // right. If the picture changes width, its outer edge stays put and it grows or shrinks
        // inwards.
        const glm::vec2 edge{side < 0 ? 0.0f : 1.0f, 0.5f};
        rect.SetAnchors(edge, edge);
        rect.SetPivot(edge);
        rect.SetAnchoredPosition({0, 0});
        return image;
    };
    engine::ui::Image& left = arrow("Left Arrow", -1);
    engine::ui::Image& right = arrow("Right Arrow", 1);
    // Both sprite slots get the same downward triangle.
    zone.SetSceneValues(
        {&TextBox(face, "Zone", {0, 0}, {320, 50}, "", 22), &left, &right, Art().arrow, Art().arrow});
    zone.SetColors(kPromotionColor, kRelegationColor);
}

void BuildTab(engine::GameObject& tab) {
    engine::ui::RectTransform::Ensure(tab).SetSizeDelta({300, 100});
    engine::ui::Image& background = ScreenWidgets::Fill(tab, kTabColor);
    auto& toggle = tab.AddComponent<engine::ui::Toggle>();
    // The tabs ask for equal flexible shares, so none claims more of the row's spare width than
    // another.
    tab.AddComponent<engine::ui::LayoutElement>().SetFlexibleWidth(1);
    engine::GameObject& active = ScreenWidgets::FullScreen(tab, "Active Background");
    ScreenWidgets::Fill(active, kActiveTabColor).SetRaycastTarget(false);
    // Starts hidden, in step with the caption's off font size, so a new tab looks unselected.
    active.SetActive(false);
    engine::ui::Text& caption = ScreenWidgets::Label(tab, "", LeaderboardToggleElement::kOffFontSize);
    auto& item = tab.AddComponent<TabItem>();
    item.BackgroundImage = &background;
    item.TabText = &caption;
    auto& look = tab.AddComponent<LeaderboardToggleElement>();
    look.SetSceneValues(&active, &caption, &toggle);
    // The new value is dropped because look already holds the toggle from SetSceneValues. The
    // lambda captures look by reference, hence the tie to its lifetime.
    toggle.OnValueChanged.Add(engine::WhileAlive(look, [&look](bool) { look.ToggleClicked(); }));
}

}  // namespace

const engine::ui::ListCellTemplate& LeaderboardRows::Row() {
    // Callers keep using the address of this template, so it has to be static; a local would be
    // gone once the function returned. The same holds for the other templates here.
    static const engine::ui::ListCellTemplate row{
        {"Leaderboard Row", [](engine::GameObject& o) { BuildRow(o, false); }}, kRowHeight};
    return row;
}

const engine::ui::ListCellTemplate& LeaderboardRows::LeagueRow() {
    static const engine::ui::ListCellTemplate row{
        {"League Row", [](engine::GameObject& o) { BuildRow(o, true); }}, kRowHeight};
    return row;
}

const engine::ui::ListCellTemplate& LeaderboardRows::ZoneRow() {
    static const engine::ui::ListCellTemplate row{{"Zone Row", &BuildZoneRow}, kRowHeight};
    return row;
}

const engine::ObjectTemplate& LeaderboardRows::Tab() {
    static const engine::ObjectTemplate tab{"Leaderboard Tab", &BuildTab};
    return tab;
}

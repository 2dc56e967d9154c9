/*
 * Supplies cell templates that assemble leaderboard rows in code. Each template pairs a name with
 * a build callback and ends with the row's size of 100. The callback adds the cell component and a
 * layout element to the object it is given, creates the child objects, then hands their components
 * to the cell. The league row also receives the two background sprites held in this struct, so all
 * rows built from one instance share them.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListCell.h"
#include "engine/ui/Text.h"
#include "leaderboards/LeaderboardPlayerCellElementOmbraRewardedLeague.h"
#include "leaderboards/LeaderboardZoneCellElement.h"

namespace test {

// Row templates of 100 pixels: a league row whose children are named for what they show, with a
// full-size tap area, and a zone row with its caption.
struct LeaderboardTestRows {
    // The sprites differ by name and by pointer; the image behind each is just 2 by 2.
    static std::shared_ptr<engine::Sprite> Picture(const char* name) {
        return engine::Sprite::FromImage(name, std::make_shared<engine::Image>(2, 2));
    }
    static engine::GameObject& Child(engine::GameObject& parent, const char* name, glm::vec2 size) {
        engine::GameObject& child = parent.GetScene().CreateObject(name, &parent.transform());
        engine::ui::RectTransform::Ensure(child).SetSizeDelta(size);
        return child;
    }

    const std::shared_ptr<engine::Sprite> ownBackground = Picture("own"),
                                          othersBackground = Picture("others");
    // The callback holds a pointer to this struct, so the struct must outlive any use of the
    // template.
    engine::ui::ListCellTemplate row{
        {"Row",
         [this](engine::GameObject& object) {
             auto& cell = object.AddComponent<LeaderboardPlayerCellElementOmbraRewardedLeague>();
             object.AddComponent<engine::ui::LayoutElement>();
             cell.SetBackground(&object.AddComponent<engine::ui::Image>());
             const auto text = [&](const char* name) {
                 return &Child(object, name, {100, 50}).AddComponent<engine::ui::Text>();
             };
             // The inner braces are evaluated left to right, so the Rank, Score and Name children
             // are created in that order.
             cell.SetSceneValues(
                 {text("Rank"), text("Score"), text("Name"), ownBackground, othersBackground});
             engine::GameObject& reward = Child(object, "Reward", {100, 50});
             cell.SetRewardViews(text("RewardText"), &reward, &Child(object, "NotRewarded", {10, 10}));
             cell.SetPictures(&Child(object, "Flag", {60, 45}).AddComponent<engine::ui::Image>(),
                              &Child(object, "Avatar", {80, 80}).AddComponent<engine::ui::Image>());
             engine::GameObject& hit = Child(object, "Hit", {600, 100});
             hit.AddComponent<engine::ui::Image>().SetColor({0, 0, 0, 0});
             // The lambda holds the cell by reference, so it is bound through WhileAlive instead
             // of being added bare.
             hit.AddComponent<engine::ui::Button>().OnClick.Add(
                 engine::WhileAlive(cell, [&cell] { cell.OnClick(); }));
         }},
        100.0f};
    engine::ui::ListCellTemplate zone{
        {"Zone",
         [](engine::GameObject& object) {
             auto& cell = object.AddComponent<LeaderboardZoneCellElement>();
             object.AddComponent<engine::ui::LayoutElement>();
             cell.SetSceneValues({&Child(object, "Caption", {300, 50}).AddComponent<engine::ui::Text>()});
         }},
        100.0f};
};

}  // namespace test

/*
 * Checks how the database controller finds ball data, modifier templates and icons, and how it
 * answers when an entry is absent. The tests take a BallTestScene for its filled catalogue,
 * replace the maps or register sprites they care about, then compare the sprites returned. Absence
 * has two outcomes that callers must tell apart: some lookups give null, others throw.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "BallTestScene.h"
#include "engine/render/Sprite.h"

namespace {

// The sprite's own name is set apart from the path it is registered under, which lets a test tell
// which of the two a lookup uses.
std::shared_ptr<const engine::Sprite> Icon(const std::string& name) {
    return engine::Sprite::FromImage(name, std::make_shared<engine::Image>(2, 2));
}

// Turns a throw into its message so it can be compared in one line. A call that doesn't throw
// gives an empty text, which fails against an expected message; anything not derived from
// std::exception passes through.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(DatabaseController, FindsBallDataAndModifierTemplates) {
    BallTestScene scene;
    // Just two balls go in, so Green is known to be absent for the error check further down.
    scene.database->SetBalls({{BallId::Yellow, {BallId::Yellow, BallSpecialty::None}},
                              {BallId::Bomb, {BallId::Bomb, BallSpecialty::Bomb}}});
    EXPECT_EQ(DatabaseController::Instance(), scene.database);
    EXPECT_EQ(scene.database->GetBall(BallId::Bomb).Specialty, BallSpecialty::Bomb);
    // Lookup by specialty gives a pointer, null when no ball has it, while lookup by id gives the
    // data itself and throws when the id is absent.
    ASSERT_NE(scene.database->GetBall(BallSpecialty::Bomb), nullptr);
    EXPECT_EQ(scene.database->GetBall(BallSpecialty::Bomb)->ID, BallId::Bomb);
    EXPECT_EQ(scene.database->GetBall(BallSpecialty::Disco), nullptr);
    EXPECT_EQ(scene.database->GetModifier(BallModifier::IceBall).GetModifier(), BallModifier::IceBall);
    EXPECT_EQ(ErrorOf([&] { scene.database->GetBall(BallId::Green); }), "Ball data not found! Id: Green");
    EXPECT_EQ(ErrorOf([&] { scene.database->GetModifier(BallModifier::EditorBall); }),
              "Ball data not found! Id: EditorBall");
}

TEST(DatabaseController, SetSpritesAreKeyedByTheirNamesIgnoringCase) {
    BallTestScene scene;
    // Has to follow the scene, whose constructor registers the built-in content; otherwise those
    // sprites would sit beside the ones added here.
    engine::Resources::Clear();
    const std::string folder = "BallSets/Gems/SetIcons/";
    engine::Resources::RegisterSprite(folder + "BallSprites/x1", Icon("yellow"));
    // No ball kind is called Star, and loading has to get past such a sprite without failing.
    engine::Resources::RegisterSprite(folder + "BallSprites/x2", Icon("Star"));
    // Lies one folder deeper than the icons, so loading must pass it over and Blue stays null
    // below.
    engine::Resources::RegisterSprite(folder + "BallSprites/Deeper/x3", Icon("Blue"));
    scene.database->LoadSetSprites(BallSetID::Gems);
    EXPECT_EQ(scene.database->GetBallIcon(BallId::Yellow)->name, "yellow");
    EXPECT_EQ(scene.database->GetBallIcon(BallId::Blue), nullptr);

    // Differs from "yellow" in case alone, so two sprites claim the same ball and loading throws
    // instead of picking one.
    engine::Resources::RegisterSprite(folder + "BallSprites/x4", Icon("YELLOW"));
    EXPECT_THROW(scene.database->LoadSetSprites(BallSetID::Gems), std::runtime_error);
}

TEST(DatabaseController, QuestIconsComeFromTheMapOfTheirKind) {
    BallTestScene scene;
    scene.database->LoadSetSprites(BallSetID::Animal);
    // Disco gets an icon and Bomb doesn't, which sets up the last case: a known quest kind without
    // an icon gives null.
    scene.database->SetSpecialBallIcons({{BallSpecialty::Disco, Icon("Disco")}});
    struct Case {
        QuestState quest;
        std::shared_ptr<const engine::Sprite> expected;
    };
    QuestState merge, ofType, withModifier, special, missing;
    merge.QuestId = QuestId::MergeBalls;
    ofType.QuestId = QuestId::MergeBallsOfType;
    ofType.TargetBallId = BallId::Green;
    withModifier.QuestId = QuestId::MergeBallWithModifier;
    withModifier.TargetModifierId = BallModifier::LockedBall;
    special.QuestId = QuestId::DestroySpecial;
    special.TargetSpecialBallId = BallSpecialty::Disco;
    missing.QuestId = QuestId::DestroySpecial;
    missing.TargetSpecialBallId = BallSpecialty::Bomb;
    const Case cases[] = {
        {merge, engine::Resources::FindSprite("BallSets/Animal/SetIcons/QuestIcons/MergeBalls")},
        {ofType, engine::Resources::FindSprite("BallSets/Animal/SetIcons/BallSprites/Green")},
        {withModifier, engine::Resources::FindSprite("BallSets/Animal/SetIcons/ModifierIcons/LockedBall")},
        {special, scene.database->GetSpecialBallIcon(BallSpecialty::Disco)},
        {missing, nullptr}};
    for (const Case& c : cases) {
        // Adds the quest kind's number to a failure message, since the cases share one check.
        SCOPED_TRACE(static_cast<int>(c.quest.QuestId));
        EXPECT_EQ(scene.database->GetQuestIcon(c.quest), c.expected);
    }
    // Guards against a hollow pass: if the path found no sprite, null would equal null in the
    // loop.
    EXPECT_NE(cases[0].expected, nullptr);
    QuestState unknown;
    // A number outside the quest kinds throws, unlike a known kind whose icon is absent.
    unknown.QuestId = static_cast<QuestId>(9);
    EXPECT_EQ(ErrorOf([&] { scene.database->GetQuestIcon(unknown); }), "Quests icon not found!");
}

TEST(DatabaseController, EverySetLoadsItsOwnIcons) {
    BallTestScene scene;
    scene.database->LoadSetSprites(BallSetID::Colored);
    // Held by shared pointer, so the sprite outlives the load of the next set and can be compared
    // with it.
    auto colored = scene.database->GetBallIcon(BallId::Orange);
    scene.database->LoadSetSprites(BallSetID::Hat);
    auto hat = scene.database->GetBallIcon(BallId::Orange);
    ASSERT_NE(colored, nullptr);
    ASSERT_NE(hat, nullptr);
    EXPECT_NE(colored->image, hat->image);
    EXPECT_NE(scene.database->GetModifierIcon(BallModifier::IceBall), nullptr);
    EXPECT_NE(engine::Resources::FindSprite("BallSets/Hat/SetIcons/ShopIcons/ShopIcon"), nullptr);
}

TEST(DatabaseController, RewardAndChestIconsByKind) {
    BallTestScene scene;
    const auto coin = Icon("coin"), energy = Icon("energy"), bomb = Icon("bomb");
    const auto closedLevel = Icon("closed level"), openLevel = Icon("open level");
    scene.database->SetCoinIcon(coin);
    scene.database->SetInfiniteEnergyIcon(energy);
    scene.database->SetPowerUpIcons({{PowerUpType::Bomb, bomb}});
    // The first map serves closed chests and the second open ones; the flag passed to the lookup
    // picks between them. Star is in neither, so it gives null.
    scene.database->SetRewardChestIcons({RewardChestIcons{{RewardChestType::Level, closedLevel}},
                                         RewardChestIcons{{RewardChestType::Level, openLevel}}});
    engine::Resources::RegisterSprite("BallSets/Donut/SetIcons/ShopIcons/ShopIcon", Icon("donut shop"));

    EXPECT_EQ(scene.database->GetRewardChestIcon(RewardChestType::Level, true), openLevel);
    EXPECT_EQ(scene.database->GetRewardChestIcon(RewardChestType::Level, false), closedLevel);
    EXPECT_EQ(scene.database->GetRewardChestIcon(RewardChestType::Star, true), nullptr);

    // The first argument picks the kind of reward: 1 power-up, 2 coins, 3 ball set, 4 infinite
    // energy. The second is a power-up or set number for kinds 1 and 3. An unknown kind such as 7
    // gives null, but a power-up without an icon throws.
    EXPECT_EQ(scene.database->GetRewardIcon(1, static_cast<int>(PowerUpType::Bomb)), bomb);
    EXPECT_THROW(scene.database->GetRewardIcon(1, static_cast<int>(PowerUpType::Undo)), std::out_of_range);
    EXPECT_EQ(scene.database->GetRewardIcon(2, 0), coin);
    // No LoadSetSprites call is needed here: the shop icon is found for a set that this test
    // hasn't loaded.
    EXPECT_EQ(scene.database->GetRewardIcon(3, static_cast<int>(BallSetID::Donut))->name, "donut shop");
    EXPECT_THROW(scene.database->GetRewardIcon(3, 99), std::out_of_range) << "no path from an unknown set";
    EXPECT_EQ(scene.database->GetRewardIcon(4, 0), energy);
    EXPECT_EQ(scene.database->GetRewardIcon(7, 0), nullptr);
}

/*
 * Turns the generated ball art into sprites and object templates and registers them under fixed
 * paths. Register is the way in: explosion, modifier visuals, every ball set, then the special
 * balls. Sets and specials share RegisterBall, whose build function runs later, when a template is
 * instantiated, and puts the BallBehaviour on the object. The ball paths must stay equal to those
 * BallObjectFactory::GetResourcePath forms, or creating a ball fails.
 */
#include "gameplay/BallContent.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "gameplay/BallArt.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/BallNames.h"
#include "gameplay/ParticleLifetime.h"

namespace {

// Empty has no template, so a ball needs a real kind before its object can be created.
constexpr BallId kColours[] = {BallId::Yellow, BallId::Green, BallId::Blue, BallId::Orange};
constexpr BallSpecialty kSpecials[] = {BallSpecialty::Dynamite, BallSpecialty::Disco, BallSpecialty::Bomb,
                                       BallSpecialty::Rainbow};
// None and EditorBall are left out: ModifierVisualPath still forms a path for them, but nothing is
// registered there.
constexpr BallModifier kModifiers[] = {BallModifier::IceBall, BallModifier::LockedBall};
// At this scale an image 64 pixels wide covers one world unit.
constexpr float kPixelsPerUnit = 64.0f;

std::shared_ptr<const engine::Sprite> MakeSprite(std::string name, std::shared_ptr<engine::Image> image) {
    auto sprite = engine::Sprite::FromImage(std::move(name), std::move(image));
    sprite->pixelsPerUnit = kPixelsPerUnit;
    return sprite;
}

// The orders in use are 1 for the ball, 2 for its outline and 3 for a modifier overlay, which
// keeps the layers of one ball apart.
void AddSprite(engine::GameObject& object, std::shared_ptr<const engine::Sprite> sprite, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingOrder(order);
    renderer.SetFacesCamera(true);
}

void RegisterBall(const std::string& path, std::shared_ptr<const engine::Sprite> sprite,
                  std::shared_ptr<const engine::Sprite> outline) {
    engine::ObjectTemplate ballTemplate;
    ballTemplate.name = sprite->name;
    // Captures the shared pointers by value, so the sprites live as long as the template. Every
    // ball built from it shares them.
    ballTemplate.build = [sprite, outline](engine::GameObject& object) {
        AddSprite(object, sprite, 1);
        // The outline is a child of the ball and moves with it; BallBehaviour switches it on and
        // off through SetGlow's reference.
        engine::GameObject& glow = object.GetScene().CreateObject("Outline", &object.transform());
        AddSprite(glow, outline, 2);
        auto& ball = object.AddComponent<BallBehaviour>();
        ball.SetGlow(&glow);
        // Looked up when a ball is built, not when the template is registered. If the lookup finds
        // nothing, the null entry makes Explode skip the effect.
        ball.SetBallParticles({engine::Resources::FindTemplate(BallContent::kExplosionPath)});
    };
    engine::Resources::RegisterTemplate(path, std::move(ballTemplate));
}

void RegisterExplosion() {
    engine::ParticleEffect effect;
    effect.count = 24;
    effect.lifetime = 0.6f;
    effect.speed = 3.0f;
    effect.size = 0.15f;
    effect.startColor = {1.0f, 0.9f, 0.5f, 1.0f};
    effect.endColor = {1.0f, 0.4f, 0.1f, 0.0f};
    engine::ObjectTemplate explosion;
    explosion.name = "BallExplosion";
    explosion.build = [effect](engine::GameObject& object) {
        object.AddComponent<engine::ParticleSystem>().SetEffect(effect);
        // A particle emitted at the very end of the duration still lives its full 0.6 seconds, so
        // both times are added.
        object.AddComponent<ParticleLifetime>(effect.duration + effect.lifetime);
    };
    engine::Resources::RegisterTemplate(BallContent::kExplosionPath, std::move(explosion));
}

// These overlays are registered once and shared by all sets; the icons in RegisterSet are
// registered per set.
void RegisterModifierVisuals() {
    for (BallModifier modifier : kModifiers) {
        auto sprite = MakeSprite(std::string(BallNames::Name(modifier)), BallArt::ModifierOverlay(modifier));
        engine::ObjectTemplate visual;
        visual.name = sprite->name;
        visual.build = [sprite](engine::GameObject& object) { AddSprite(object, sprite, 3); };
        engine::Resources::RegisterTemplate(BallContent::ModifierVisualPath(modifier), std::move(visual));
    }
}

// The set's number picks the art variant and its name the path: Green of the Emoji set becomes
// BallSets/Emoji/Balls/Green, with its icon at BallSets/Emoji/SetIcons/BallSprites/Green.
void RegisterSet(BallSetID set, const std::shared_ptr<const engine::Sprite>& outline) {
    const int index = static_cast<int>(set);
    const std::string root = fmt::format("BallSets/{}/", BallNames::Name(set));
    for (BallId colour : kColours) {
        const std::string name(BallNames::Name(colour));
        auto sprite = MakeSprite(name, BallArt::ColourBall(colour, index));
        engine::Resources::RegisterSprite(root + "SetIcons/BallSprites/" + name, sprite);
        RegisterBall(root + "Balls/" + name, sprite, outline);
    }
    for (BallModifier modifier : kModifiers) {
        const std::string name(BallNames::Name(modifier));
        engine::Resources::RegisterSprite(root + "SetIcons/ModifierIcons/" + name,
                                          MakeSprite(name, BallArt::ModifierOverlay(modifier)));
    }
    const std::string quest(BallNames::Name(QuestId::MergeBalls));
    engine::Resources::RegisterSprite(root + "SetIcons/QuestIcons/" + quest,
                                      MakeSprite(quest, BallArt::MergeQuestIcon(index)));
    engine::Resources::RegisterSprite(BallContent::ShopIconPath(set),
                                      MakeSprite("ShopIcon", BallArt::ShopIcon(index)));
}

}  // namespace

std::string BallContent::ModifierVisualPath(BallModifier modifier) {
    return fmt::format("BallModifiers/{}", BallNames::Name(modifier));
}

std::string BallContent::ShopIconPath(BallSetID set) {
    return fmt::format("BallSets/{}/SetIcons/ShopIcons/ShopIcon", BallNames::Name(set));
}

void BallContent::Register() {
    // The explosion is registered first and stands as the mark for all the content, so a later
    // call returns here without registering anything twice.
    if (engine::Resources::FindTemplate(kExplosionPath)) return;
    RegisterExplosion();
    RegisterModifierVisuals();
    auto outline = MakeSprite("Outline", BallArt::Outline());
    // Relies on the set values running from 0 without gaps and on each having a row in BallNames;
    // a value without one makes Name throw.
    for (int set = 0; set < kBallSetCount; ++set) RegisterSet(static_cast<BallSetID>(set), outline);
    // Special balls sit outside the sets and look the same whichever set is in use.
    for (BallSpecialty specialty : kSpecials) {
        const std::string name(BallNames::Name(specialty));
        RegisterBall("BallSets/Specials/" + name, MakeSprite(name, BallArt::SpecialBall(specialty)), outline);
    }
}

/*
 * Keeps two program-wide registries, templates and sprites, sorted by path. Registering replaces
 * an earlier entry, and lookups take a string view without building a string.
 */
#include "engine/Resources.h"

#include <map>
#include <memory>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Templates are handed out by address, so each lives in a node of its own.
std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>>& Templates() {
    static std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>> templates;
    return templates;
}

std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& Sprites() {
    static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
    return sprites;
}

}  // namespace

void Resources::RegisterTemplate(std::string path, ObjectTemplate objectTemplate) {
    // A path registered again is assigned in place, so template pointers already handed out stay
    // valid and see the new content.
    auto& slot = Templates()[std::move(path)];
    if (slot)
        *slot = std::move(objectTemplate);
    else
        slot = std::make_unique<ObjectTemplate>(std::move(objectTemplate));
}

const ObjectTemplate* Resources::FindTemplate(std::string_view path) {
    const auto found = Templates().find(path);
    return found == Templates().end() ? nullptr : found->second.get();
}

void Resources::RegisterSprite(std::string path, std::shared_ptr<const Sprite> sprite) {
    Sprites()[std::move(path)] = std::move(sprite);
}

std::shared_ptr<const Sprite> Resources::FindSprite(std::string_view path) {
    const auto found = Sprites().find(path);
    return found == Sprites().end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<const Sprite>> Resources::LoadAllSprites(std::string_view folder) {
    std::vector<std::shared_ptr<const Sprite>> found;
    // Paths are sorted, so those sharing the prefix sit together and the first mismatch ends the
    // scan.
    for (auto it = Sprites().lower_bound(folder); it != Sprites().end(); ++it) {
        const std::string_view path = it->first;
        if (path.substr(0, folder.size()) != folder) break;
        // The folder needs its final slash: "Icons/" takes "Icons/Red" but skips "Icons/Old/Red",
        // while "Icons" would skip both.
        if (path.find('/', folder.size()) == std::string_view::npos) found.push_back(it->second);
    }
    return found;
}

void Resources::Clear() {
    // This ends the life of every template pointer handed out; sprites live on while a caller
    // shares them.
    Templates().clear();
    Sprites().clear();
}

}  // namespace engine

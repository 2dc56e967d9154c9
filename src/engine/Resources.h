#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
struct Sprite;

// How to build an object and its children: the code form of an object template.
struct ObjectTemplate {
    std::string name;
    std::function<void(GameObject&)> build;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
};

// Built-in resources by path ("BallSets/Colored/Yellow").
class Resources {
public:
    static void RegisterTemplate(std::string path, ObjectTemplate objectTemplate);
    // Null when nothing is registered under the path.
    static const ObjectTemplate* FindTemplate(std::string_view path);
    static void RegisterSprite(std::string path, std::shared_ptr<const Sprite> sprite);
    // Null when nothing is registered under the path.
    static std::shared_ptr<const Sprite> FindSprite(std::string_view path);
    // The sprites registered directly in the folder ("BallSets/Colored/SetIcons/BallSprites/"), by path.
    static std::vector<std::shared_ptr<const Sprite>> LoadAllSprites(std::string_view folder);
    static void Clear();
};

}  // namespace engine

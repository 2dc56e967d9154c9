#pragma once

#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of a GameObject, relative to its parent, and the hierarchy itself:
// a transform owns its children's objects, in sibling order.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    GameObject& gameObject() const { return _owner; }

    Transform* Parent() const { return _parent; }
    // With worldPositionStays the object keeps its world position, rotation and scale.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return _children.size(); }
    Transform& GetChild(size_t index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();

    const glm::vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& p) { Set(_localPosition, p); }
    const glm::quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& r) { Set(_localRotation, r); }
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& s) { Set(_localScale, s); }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

    glm::vec3 Right() const;
    glm::vec3 Up() const;
    glm::vec3 Forward() const;

private:
    friend class Scene;
    friend class GameObject;

    // The world matrices of this transform and everything under it are worked out again when next asked.
    void Moved() {
        if (_worldKnown) ForgetWorld();
    }
    // Writing the very same bits changes nothing, so the world matrices stay.
    template <typename Value>
    void Set(Value& field, const Value& value) {
        if (std::memcmp(&field, &value, sizeof(Value)) == 0) return;
        field = value;
        Moved();
    }
    void ForgetWorld();

    GameObject& _owner;
    Transform* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    // Worked out on demand and kept, while the object lives, until this transform or one above it
    // moves. Whenever this one is unknown, so are those of every transform under it.
    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::mat4 _worldToLocal{1.0f};
    mutable bool _worldKnown = false;
    mutable bool _inverseKnown = false;
};

}  // namespace engine

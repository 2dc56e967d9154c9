/*
 * Converts between local and world space along the parent chain and moves objects between sibling
 * lists. Local values are the stored truth; world matrices are computed from them on request and
 * cached until this transform or an ancestor moves. Reparenting and reordering take the object's
 * owning pointer out of one list through the Scene and put it into another, so the object has one
 * owner throughout. World setters convert their argument into the parent's space and go through
 * the local setters, which drop stale matrices.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Scene.h"

namespace engine {

// Defined here, where GameObject is a complete type, because destroying the child list deletes
// GameObjects.
Transform::~Transform() = default;

Transform& Transform::GetChild(size_t index) const {
    // An index past the end throws std::out_of_range.
    return _children.at(index)->transform();
}

int Transform::SiblingIndex() const {
    const auto& siblings = _owner.GetScene().SiblingsOf(_owner);
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &_owner) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = _owner.GetScene().SiblingsOf(_owner);
    // The object leaves the list before the index is clamped, so the index counts among the
    // others: moving A to 1 in A, B, C gives B, A, C. The full count passed by SetAsLastSibling
    // clamps to the end.
    std::unique_ptr<GameObject> self = _owner.GetScene().Detach(_owner);
    const auto position = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
    siblings.insert(siblings.begin() + position, std::move(self));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(_owner.GetScene().SiblingsOf(_owner).size()));
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : _children) {
        if (!child->IsAlive() || child->Name() != head) continue;
        if (slash == std::string_view::npos) return &child->transform();
        // If a matching child lacks the rest of the path, the search goes on to later siblings of
        // the same name.
        if (Transform* found = child->transform().Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as its own child; SetParent relies on that
    // to refuse itself as parent.
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && !parent->gameObject().IsAlive()) {
        Log::Error("A transform cannot move under a destroyed object");
        return;
    }
    // A cycle would make the object own itself and leave the walks up the parent chain without an
    // end.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("A transform cannot become a child of itself or of its own children");
        return;
    }
    // The world pose has to be read before _parent changes, since these getters go through it.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    const bool wasActive = _owner.ActiveInHierarchy();

    Scene& scene = _owner.GetScene();
    std::unique_ptr<GameObject> self = scene.Detach(_owner);
    _parent = parent;
    (parent ? parent->_children : scene._roots).push_back(std::move(self));
    // The local values are unchanged but mean something else under the new parent, so the cached
    // matrices must go even when the world pose is not kept.
    Moved();

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // Works per axis: world scale 2 under a parent scale of -4 gives 2 / 4 * -1 = -0.5. The
        // floor avoids division by zero, and a zero parent axis gives a local scale of 0 through
        // its sign.
        SetLocalScale(scale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale));
    }
    const bool isActive = _owner.ActiveInHierarchy();
    // Runs last, after the object has its new place and pose.
    if (wasActive != isActive) scene.PropagateActivation(_owner, isActive);
}

glm::vec3 Transform::LocalEulerAngles() const {
    return engine::EulerAngles(_localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(Euler(degrees));
}

void Transform::ForgetWorld() {
    _worldKnown = false;
    _inverseKnown = false;
    // Moved stops at a child whose matrix is already unknown, because everything below that child
    // is unknown too.
    for (const auto& child : _children) child->transform().Moved();
}

glm::mat4 Transform::LocalMatrix() const {
    // Applied right to left: scale, then rotation, then translation.
    return glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
           glm::scale(glm::mat4(1.0f), _localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    // A destroyed object is out of its parent's children, where a move above would not reach it.
    const bool alive = _owner.IsAlive();
    if (_worldKnown && alive) return _localToWorld;
    // Asking the parent first also fills its cache, and a later move of the parent then reaches
    // this transform through Moved.
    _localToWorld = _parent ? _parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
    _worldKnown = alive;
    return _localToWorld;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    if (_inverseKnown && _worldKnown && _owner.IsAlive()) return _worldToLocal;
    _worldToLocal = glm::inverse(LocalToWorldMatrix());
    // Read after LocalToWorldMatrix has updated _worldKnown, so a destroyed object's inverse is
    // not kept either.
    _inverseKnown = _worldKnown;
    return _worldToLocal;
}

glm::vec3 Transform::Position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

glm::quat Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    // World rotation is parent times local, so the parent's inverse must multiply from the left.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * world : world);
}

glm::vec3 Transform::EulerAngles() const {
    return engine::EulerAngles(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(Euler(degrees));
}

glm::vec3 Transform::LossyScale() const {
    // A per-axis product that ignores rotation between the levels: a child turned 90 degrees about
    // z under scale (2, 1, 1) still reports 2 on x, though its own y axis is the stretched one.
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::Right() const {
    return Rotation() * kRight;
}
glm::vec3 Transform::Up() const {
    return Rotation() * kUp;
}
glm::vec3 Transform::Forward() const {
    return Rotation() * kForward;
}

}  // namespace engine

#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

// Base of everything the scene owns. An object dies at once when destroyed (its handles report it),
// while its memory lives until the end of the frame, so code still running on it stays safe.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return _life->alive; }

protected:
    Object();
    void MarkDead() { _life->alive = false; }

private:
    struct Life {
        bool alive = true;
    };
    std::shared_ptr<Life> _life;

    template <typename T>
    friend class ObjectRef;
};

// A weak handle to a scene object or component: empty once the object has been destroyed.
template <typename T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* object) : _object(object), _life(object ? object->_life : nullptr) {}
    ObjectRef(T& object) : ObjectRef(&object) {}
    template <typename U>
    ObjectRef(const ObjectRef<U>& other) : ObjectRef(other.Get()) {}

    T* Get() const { return _life && _life->alive ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True for a handle that once held an object which is now destroyed.
    bool IsDestroyed() const { return _life && !_life->alive; }
    void Reset() { *this = ObjectRef(); }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Get() == b.Get(); }

private:
    T* _object = nullptr;
    std::shared_ptr<Object::Life> _life;
};

// The call bound to its owner: calling it does nothing once the owner has been destroyed. It takes
// exactly the arguments the call takes, so it fits any std::function the call fits.
template <typename Call>
auto WhileAlive(const Object& owner, Call call) {
    return [ owner = ObjectRef<const Object>(owner), call = std::move(call) ](
        auto&&... args) requires std::invocable<const Call&, decltype(args)...> {
        if (owner) call(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine

#pragma once

#include <memory>

namespace engine {

// Shared between an object and every handle to it; flips once, when the object is really destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of everything that lives in a scene and may be referred to without ownership.
class Object {
  public:
    Object() : life(std::make_shared<LifeToken>()) {}
    // Parts of an object (its transform) share the owner's life.
    explicit Object(std::shared_ptr<LifeToken> shared) : life(std::move(shared)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life->alive = false; }

    const std::shared_ptr<LifeToken>& Life() const { return life; }

  protected:
    // Called when destruction really happens, before the destructor, so handles read null during teardown.
    void MarkDead() { life->alive = false; }

  private:
    std::shared_ptr<LifeToken> life;
};

// A non-owning reference that reads null once its object has been destroyed.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}          // NOLINT: lets fields be reset with `= nullptr`
    Handle(T* object) : ptr(object) {  // NOLINT: handles are made from raw pointers everywhere
        if (object) {
            life = object->Life();
        }
    }
    Handle(T& object) : Handle(&object) {}  // NOLINT
    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const { return life && life->alive ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() {
        ptr = nullptr;
        life.reset();
    }

  private:
    T* ptr = nullptr;
    std::shared_ptr<LifeToken> life;
};

}  // namespace engine

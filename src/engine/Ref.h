#pragma once
// Ref<T>: a weak handle to an engine object or component. It reads as empty
// from the moment its target is destroyed (not only once the memory is freed),
// so code outside the engine keeps Refs, never raw pointers, across frames.
// T may be incomplete wherever a Ref is only stored, copied or tested.
#include <memory>

namespace engine {

// Base of everything a Ref can point at. The token lives until Destroy.
class Object {
public:
    Object() : life(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool IsAlive() const { return life != nullptr; }
    std::weak_ptr<char> LifeToken() const { return life; }

protected:
    void EndLife() { life.reset(); }   // every Ref to this reads empty from now on

private:
    std::shared_ptr<char> life;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target) {                       // implicit on purpose: `ref = this`
        if (target) token = static_cast<const Object*>(target)->LifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr(other.Get()), token(other.Token()) {
        if (!ptr) token.reset();
    }

    T* Get() const { return token.expired() ? nullptr : ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { ptr = nullptr; token.reset(); }

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    const std::weak_ptr<char>& Token() const { return token; }

private:
    T* ptr = nullptr;
    std::weak_ptr<char> token;
};

}  // namespace engine

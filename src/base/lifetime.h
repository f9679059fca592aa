// Watching an object without owning it. Main thread only, but a token may be carried across threads.
#pragma once

#include <memory>
#include <utility>

namespace base {

// Base of everything that can be watched: nodes, and managers that own timers or listeners.
class Watchable {
public:
    using Token = std::weak_ptr<const void>;

    Watchable() = default;
    Watchable(const Watchable&) {}
    Watchable& operator=(const Watchable&) { return *this; }
    virtual ~Watchable() = default;

    // Expires with this object.
    Token token() const {
        if (!alive_) alive_ = std::make_shared<char>();
        return alive_;
    }

    // Wraps a callback so that it does nothing once this object is gone.
    template <class Callback>
    auto guarded(Callback callback) const {
        return [alive = token(), callback = std::move(callback)](auto&&... arguments) {
            if (!alive.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    mutable std::shared_ptr<const void> alive_;
};

// A pointer that becomes null when its object is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), token_(object ? object->token() : Watchable::Token()) {}
    template <class U>
    Weak(const std::shared_ptr<U>& object) : Weak(object.get()) {}

    T* get() const { return token_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Weak(); }

private:
    T* object_ = nullptr;
    Watchable::Token token_;
};

// The process-wide instance behind a manager's Inst(). It is never destroyed, so that no order of
// destruction exists at exit. A class with a private constructor befriends it.
template <class T>
T* singleton() {
    static T* const instance = new T();
    return instance;
}

}  // namespace base

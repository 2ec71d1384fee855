#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace pelvaro {

/// The one owning pointer of nodes.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// Base of whatever others point at without owning it. Nodes and listener interfaces derive from it
/// virtually, so a screen that is several listeners at once has one life.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    /// Expires when this object is destroyed.
    std::weak_ptr<const void> life() const { return life_; }

    /// `function`, made to do nothing once this object is gone. It may be carried by any thread, and must
    /// be called on the main one.
    template <class F>
    auto guarded(F function) const {
        return [life = life(), function = std::move(function)](auto&&... args) mutable {
            if (!life.expired()) function(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// A pointer that does not own and turns null when its target is destroyed. A node that leaves the tree is
/// destroyed at the end of that frame. It can be made from `this` inside a constructor.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : target_(target), life_(target ? target->life() : std::weak_ptr<const void>()) {}
    template <std::derived_from<T> U>
    Weak(const Ref<U>& target) : Weak(target.get()) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = {}; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace pelvaro

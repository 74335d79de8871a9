#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// A member of an object, bound weakly: calling it forwards the arguments to the member while the object
// exists, and does nothing once the object has been destroyed (a result then reads as its type's default).
// Listeners, tween callbacks and delayed calls hold one, so a handler may outlive its target safely.
//
// The member may be a method or a field (reading it). A result comes back by value, so nothing the caller
// keeps refers into an object that may go.
template <class T, class Member>
class BoundMember {
  public:
    BoundMember(Handle<T> target, Member member) : target(std::move(target)), member(member) {}

    template <class... Args>
    requires std::invocable<Member, T&, Args...>
        std::remove_cvref_t<std::invoke_result_t<Member, T&, Args...>>
    operator()(Args&&... args) const {
        using Result = std::remove_cvref_t<std::invoke_result_t<Member, T&, Args...>>;
        if (T* object = target.Get()) {
            return std::invoke(member, *object, std::forward<Args>(args)...);
        }
        if constexpr (!std::is_void_v<Result>) {
            return Result{};
        }
    }

  private:
    Handle<T> target;
    Member member;
};

// Bind(handle, &T::Method): the method of the handle's object, bound weakly.
template <class T, class Member>
requires std::is_member_pointer_v<Member> BoundMember<T, Member> Bind(Handle<T> target, Member member) {
    return {std::move(target), member};
}

// The same for an object at hand; the binding keeps a handle to it, never the pointer.
template <class T, class Member>
requires std::derived_from<T, Object> && std::is_member_pointer_v<Member> BoundMember<T, Member> Bind(
    T* object, Member member) {
    return {Handle<T>(object), member};
}

template <class T, class Member>
requires std::derived_from<T, Object> && std::is_member_pointer_v<Member> BoundMember<T, Member> Bind(
    T& object, Member member) {
    return {Handle<T>(object), member};
}

}  // namespace engine

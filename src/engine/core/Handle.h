#pragma once

#include "engine/core/ObjectRegistry.h"
#include "engine/core/RemapTable.h"

#include <type_traits>

class GameObject;
class Transform;
class Component;

namespace handle_detail {
struct Address {
    ObjectRegistry::Id id;
    int slot = -1; // -1: the object itself, -2: its transform, >= 0: component index
};
Address AddressOf(const GameObject* object);
Address AddressOf(const Transform* transform);
Address AddressOf(const Component* component);

// While a template is copied, handles copied along with its components are redirected from
// objects of the template to the matching objects of the copy.
inline thread_local const RemapTable* activeRemap = nullptr;
}

// Weak reference to a scene object, its transform or one of its components. It reads as
// null once the object has been removed at the end of the frame it was destroyed in.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* target)
    {
        if (target) {
            if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>)
                address = handle_detail::AddressOf(target);
            else
                address = handle_detail::AddressOf(static_cast<const Component*>(target));
        }
    }
    Handle(const Handle& other) : address(other.address) { Remap(); }
    Handle& operator=(const Handle& other) = default;
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(other.get())
    {
    }

    T* get() const
    {
        if constexpr (std::is_same_v<T, GameObject>)
            return ObjectRegistry::Resolve(address.id);
        else if constexpr (std::is_same_v<T, Transform>)
            return ObjectRegistry::ResolveTransform(address.id);
        else
            return static_cast<T*>(ObjectRegistry::ResolveComponent(address.id, address.slot));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return address.id == o.address.id && address.slot == o.address.slot; }
    bool operator==(const T* p) const { return get() == p; }

private:
    void Remap()
    {
        if (!handle_detail::activeRemap || address.id.generation == 0)
            return;
        const ObjectRegistry::Id* copied = handle_detail::activeRemap->Find(address.id.index);
        if (copied && ObjectRegistry::Resolve(address.id))
            address.id = *copied;
    }

    handle_detail::Address address;
};

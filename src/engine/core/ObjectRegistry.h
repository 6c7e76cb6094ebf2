#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class Component;
class GameObject;
class Transform;

// Slot table behind weak handles: an object takes a slot when created and frees it when it is
// removed, which bumps the slot's generation so that every handle to it reads as gone. A slot
// also knows the object's transform and component list, so that a handle reaches its target
// without a call into the object (handles are followed tens of thousands of times a step).
class ObjectRegistry {
public:
    using ComponentList = std::vector<std::unique_ptr<Component>>;

    struct Id {
        uint32_t index = 0;
        uint32_t generation = 0;
        bool operator==(const Id&) const = default;
    };

    // `transform` and `components` belong to `object` and live as long as it does.
    static Id Register(GameObject* object, Transform* transform, const ComponentList* components);
    static void Release(Id id);
    static GameObject* Resolve(Id id)
    {
        const Slot* s = Live(id);
        return s ? s->object : nullptr;
    }
    static Transform* ResolveTransform(Id id)
    {
        const Slot* s = Live(id);
        return s ? s->transform : nullptr;
    }
    // Component number `slot` of the object, or null when the object is gone or has none there.
    static Component* ResolveComponent(Id id, int slot)
    {
        const Slot* s = Live(id);
        if (!s || slot < 0 || static_cast<size_t>(slot) >= s->components->size())
            return nullptr;
        return (*s->components)[static_cast<size_t>(slot)].get();
    }
    static size_t LiveCount() { return slots.size() - freeSlots.size(); }

private:
    struct Slot {
        GameObject* object = nullptr;
        Transform* transform = nullptr;
        const ComponentList* components = nullptr;
        uint32_t generation = 1;
    };
    static const Slot* Live(Id id)
    {
        if (id.generation == 0 || id.index >= slots.size())
            return nullptr;
        const Slot& s = slots[id.index];
        return s.generation == id.generation ? &s : nullptr;
    }
    static inline std::vector<Slot> slots;
    static inline std::vector<uint32_t> freeSlots;
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class GameObject;

// Slot table behind weak handles: an object takes a slot when created and frees it when it is
// removed, which bumps the slot's generation so that every handle to it reads as gone.
class ObjectRegistry {
public:
    struct Id {
        uint32_t index = 0;
        uint32_t generation = 0;
        bool operator==(const Id&) const = default;
    };

    static Id Register(GameObject* object);
    static void Release(Id id);
    static GameObject* Resolve(Id id)
    {
        if (id.generation == 0 || id.index >= slots.size())
            return nullptr;
        const Slot& s = slots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static size_t LiveCount() { return slots.size() - freeSlots.size(); }

private:
    struct Slot {
        GameObject* object = nullptr;
        uint32_t generation = 1;
    };
    static inline std::vector<Slot> slots;
    static inline std::vector<uint32_t> freeSlots;
};

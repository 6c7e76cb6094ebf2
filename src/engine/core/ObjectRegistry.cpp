/*
 * Pairs slot indexes with generations, reusing the most recently freed slot before growing the
 * table.
 */
#include "engine/core/ObjectRegistry.h"

ObjectRegistry::Id ObjectRegistry::Register(GameObject* object, Transform* transform, const ComponentList* components)
{
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    Slot& s = slots[index];
    s.object = object;
    s.transform = transform;
    s.components = components;
    return {index, slots[index].generation};
}

void ObjectRegistry::Release(Id id)
{
    // A stale or repeated release stops here, so no slot is freed twice.
    if (Resolve(id) == nullptr)
        return;
    Slot& s = slots[id.index];
    s.object = nullptr;
    s.transform = nullptr;
    s.components = nullptr;
    // Generation 0 means an empty id, so a wrapped counter restarts at 1.
    if (++s.generation == 0)
        s.generation = 1;
    freeSlots.push_back(id.index);
}

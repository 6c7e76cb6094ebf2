#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

class Scene;

// A named node of the scene: a transform, an own active flag and a list of components.
// Objects are owned by their scene and created through it (Scene::CreateObject, Instantiate).
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag;

    Transform& transform() { return ownTransform; }
    const Transform& transform() const { return ownTransform; }
    Scene& scene() const { return *ownerScene; }
    ObjectRegistry::Id id() const { return registryId; }

    bool activeSelf() const { return activeOwn; }
    // Active only if this object and all its parents are active.
    bool activeInHierarchy() const { return activeCached; }
    void SetActive(bool value);
    // Marked for removal at the end of this frame; still usable and findable until then.
    bool IsDestroyed() const { return destroyMarked; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const
    {
        for (auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    // Searches this object, then its descendants depth first; inactive ones only if asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeCached)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (Transform* child : ownTransform.Children()) {
            if (T* t = child->gameObject().template GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        if (!includeInactive && !activeCached)
            return;
        for (auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
        for (Transform* child : ownTransform.Children())
            child->gameObject().GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const
    {
        for (const Transform* t = &ownTransform; t; t = t->parent()) {
            if (T* c = t->gameObject().template GetComponent<T>())
                return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Transform;
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();

    Scene* ownerScene;
    Transform ownTransform;
    std::vector<std::unique_ptr<Component>> components;
    ObjectRegistry::Id registryId;
    bool activeOwn = true;
    bool activeCached = true;
    bool awoken = false;
    bool destroyMarked = false;
    bool removing = false;
    // Every step any of its components takes (Component::StepBits).
    uint8_t steps = 0;
    // Creation order within the scene.
    uint64_t serial = 0;
};

template <class T>
T* Component::GetComponent() const
{
    return owner->GetComponent<T>();
}

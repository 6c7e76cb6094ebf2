#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/timing/SequenceScheduler.h"
#include "engine/timing/TweenManager.h"

#include <deque>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

// The set of live objects and the order in which their steps run.
//
// Lifecycle: while a scene loads (BeginLoad .. EndLoad) objects are only created; EndLoad then
// runs Awake and OnEnable for every active object in creation order, so every creation step
// runs before any Start. Later creations (CreateObject, Instantiate) run Awake inside the call.
// Start runs once, before a component's first FixedUpdate or Update. Destroy marks objects and
// FlushDestroyed removes them at the end of the frame. A template store is a scene that is
// never stepped: its objects keep their values and never run any step.
class Scene {
public:
    enum class Kind { Live, TemplateStore };

    explicit Scene(std::string name, Kind kind = Kind::Live);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return sceneName; }
    bool IsTemplateStore() const { return kind == Kind::TemplateStore; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Copies a template's whole tree into this scene; handles inside the tree point to the copy.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    // Removes the object and its children at the end of the frame, or after `delay` scaled seconds.
    void Destroy(GameObject& object, float delay = 0);

    // Every active component of class T, in creation order; includes objects destroyed this frame.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
    {
        std::vector<T*> out;
        for (auto& o : objects) {
            if (!includeInactive && !o->activeInHierarchy())
                continue;
            for (auto& c : o->components) {
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
            }
        }
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const
    {
        for (auto& o : objects) {
            if (!includeInactive && !o->activeInHierarchy())
                continue;
            for (auto& c : o->components) {
                if (auto* t = dynamic_cast<T*>(c.get()))
                    return t;
            }
        }
        return nullptr;
    }
    // Calls `visit` on every component of class T in creation order, active or not, including
    // objects destroyed this frame. The scene keeps a list for each class asked for from the
    // first call on, so a pass every frame walks only those components. `visit` must not add
    // components.
    template <class T, class Visit>
    void ForEachOfType(Visit visit) const
    {
        for (Component* c : Listed(typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }))
            visit(static_cast<T&>(*c));
    }
    // The first active object with this name.
    GameObject* Find(const std::string& name) const;
    size_t ObjectCount() const { return objects.size(); }

    void BeginLoad();
    void EndLoad();
    bool IsLoading() const { return loading; }

    // Steps, in the order the runtime calls them within a frame.
    void RunPendingStarts();
    void FixedStep();
    void FrameStep();
    void LateStep();
    void DestroyDue(double now);
    void FlushDestroyed();
    // Removes every object (the scene is being reloaded or closed).
    void Clear();

    SequenceScheduler& sequences() { return sequenceScheduler; }
    TweenManager& tweens() { return tweenManager; }

    // The scene that the game's free functions (Instantiate, Destroy, FindObjectOfType) address.
    static Scene* Active() { return active; }
    static void SetActive(Scene* scene) { active = scene; }

private:
    friend class GameObject;
    friend class Component;

    void AwakeObject(GameObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void OnHierarchyActivated(GameObject& object);
    void OnHierarchyDeactivated(GameObject& object);
    void MarkDestroyed(GameObject& object);
    GameObject& CopyTree(const GameObject& original, Transform* parent,
                         std::vector<std::pair<const GameObject*, GameObject*>>& pairs,
                         handle_detail::RemapTable& remap);
    template <class Step>
    void ForEachRunnable(uint8_t which, Step step);
    // `component` has just been attached to `object`: it joins its steps' and its class's lists.
    void Join(GameObject& object, Component& component);
    // `object` now takes the steps `added` as well: it joins those steps' lists.
    void AddSteps(GameObject& object, uint8_t added);
    const std::vector<Component*>& Listed(const std::type_info& type, bool (*matches)(const Component&)) const;
    void RebuildStepLists();
    // Takes the objects being removed out of `list` (in creation order), keeping the order of
    // the rest; `goneSerials` are their creation serials, ascending and each once.
    template <class Item>
    static void EraseRemoved(std::vector<Item>& list, const std::vector<uint64_t>& goneSerials);

    std::string sceneName;
    Kind kind;
    bool loading = false;
    std::vector<std::unique_ptr<GameObject>> objects;
    // Per step (fixed, frame, late), the objects with a component that takes it, in creation
    // order, so each pass visits only those. An older object that gains a step (a component
    // added later) cannot be appended in order: the lists are then rebuilt before the next pass.
    std::vector<GameObject*> stepLists[3];
    bool stepListsDirty = false;
    // The components of each class that ForEachOfType was asked for, in creation order (object,
    // then place on it); a component added to an older object makes its list rebuilt on use.
    struct TypeList {
        const std::type_info* type;
        bool (*matches)(const Component&);
        std::vector<Component*> items;
        bool dirty = false;
    };
    // A deque, so a list stays where it is while another class's list is added.
    mutable std::deque<TypeList> typeLists;
    uint64_t nextSerial = 0;
    std::vector<Handle<Component>> pendingStarts;
    std::vector<Handle<GameObject>> destroyQueue;
    std::vector<std::pair<Handle<GameObject>, double>> delayedDestroys;
    SequenceScheduler sequenceScheduler;
    TweenManager tweenManager;

    static inline Scene* active = nullptr;
};

// Free functions on the active scene, as the game code uses them.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
void Destroy(GameObject& object, float delay = 0);
void Destroy(GameObject* object, float delay = 0);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false)
{
    return Scene::Active() ? Scene::Active()->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* FindObjectOfType(bool includeInactive = false)
{
    return Scene::Active() ? Scene::Active()->FindObjectOfType<T>(includeInactive) : nullptr;
}

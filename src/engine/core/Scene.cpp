/*
 * Owns a scene's objects and takes them through waking, stepping, copying and removal. Creation
 * gives each object a rising serial, and the object, step and type lists follow that order so that
 * removal can search them. Waking an object queues its enabled components for Start, and the step
 * passes call just the started ones. Destroying only marks and queues an object, so pointers to it
 * hold until FlushDestroyed runs the callbacks, unlinks the transforms and erases it. While
 * `loading` is set, waking is put off until EndLoad.
 */
#include "engine/core/Scene.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace {

GameObject* ObjectOf(GameObject* o)
{
    return o;
}

GameObject* ObjectOf(const std::unique_ptr<GameObject>& o)
{
    return o.get();
}

GameObject* ObjectOf(Component* c)
{
    return &c->gameObject();
}

} // namespace

// A few removals out of many are found by binary search (an object's several components in a
// row), so the items that stay are moved along without being read. Slots are overwritten front to back, so removed objects owned by
// the list are deleted in list order.
template <class Item>
void Scene::EraseRemoved(std::vector<Item>& list, const std::vector<uint64_t>& goneSerials)
{
    // Past one removal in 32, a plain scan of the removing flag is used. With 100 items, 3
    // removals (96) take the search and 4 (128) take the scan.
    if (goneSerials.size() * 32 > list.size()) {
        std::erase_if(list, [](const Item& o) { return ObjectOf(o)->removing; });
        return;
    }
    std::vector<size_t> gone;
    gone.reserve(goneSerials.size());
    auto from = list.begin();
    // The serials must ascend, as each search starts where the last one ended. An object that is
    // not in this list matches nothing and adds no index.
    for (uint64_t serial : goneSerials) {
        from = std::lower_bound(from, list.end(), serial,
                                [](const Item& o, uint64_t s) { return ObjectOf(o)->serial < s; });
        for (; from != list.end() && ObjectOf(*from)->serial == serial; ++from)
            gone.push_back(static_cast<size_t>(from - list.begin()));
        if (from == list.end())
            break;
    }
    if (gone.empty())
        return;
    // With 100 items and indexes 10 and 40 gone, items 11 to 39 move down one place, 41 to 99 move
    // down two, and the tail from 98 is erased. The first index read is a gone one, so `write`
    // stays behind `read` and no item is moved onto itself.
    size_t write = gone.front();
    size_t next = 0;
    for (size_t read = gone.front(); read < list.size(); ++read) {
        if (next < gone.size() && gone[next] == read) {
            ++next;
            continue;
        }
        list[write++] = std::move(list[read]);
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(write), list.end());
}

Scene::Scene(std::string name, Kind kind_) : sceneName(std::move(name)), kind(kind_) {}

Scene::~Scene()
{
    sequenceScheduler.Clear();
    tweenManager.Clear();
    if (active == this)
        active = nullptr;
    // Children before parents, so no transform points at a freed parent.
    while (!objects.empty())
        objects.pop_back();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent)
{
    objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects.back();
    object.serial = nextSerial++;
    object.awoken = false;
    if (parent) {
        object.ownTransform.parentTransform = parent;
        parent->children.push_back(&object.ownTransform);
        // Under an inactive parent the object starts inactive whatever its own flag says, and so
        // is not woken below.
        object.activeCached = object.activeOwn && parent->gameObject().activeCached;
    }
    if (!loading && kind == Kind::Live && object.activeCached)
        AwakeObject(object);
    return object;
}

// Copies the objects only, parent before children, and leaves the components to Instantiate.
// `copy` stays valid through the recursion because growing `objects` moves the owning pointers,
// not the objects.
GameObject& Scene::CopyTree(const GameObject& original, Transform* parent,
                            std::vector<std::pair<const GameObject*, GameObject*>>& pairs,
                            handle_detail::RemapTable& remap)
{
    objects.push_back(std::make_unique<GameObject>(*this, original.name));
    GameObject& copy = *objects.back();
    copy.serial = nextSerial++;
    copy.tag = original.tag;
    copy.activeOwn = original.activeOwn;
    copy.ownTransform.localPosition = original.ownTransform.localPosition;
    copy.ownTransform.localRotation = original.ownTransform.localRotation;
    copy.ownTransform.localScale = original.ownTransform.localScale;
    if (parent) {
        copy.ownTransform.parentTransform = parent;
        parent->children.push_back(&copy.ownTransform);
    }
    copy.activeCached = copy.activeOwn && (!parent || parent->gameObject().activeCached);
    pairs.emplace_back(&original, &copy);
    remap.Add(original.id().index, copy.id());
    for (Transform* child : original.ownTransform.children)
        CopyTree(child->gameObject(), &copy.ownTransform, pairs, remap);
    return copy;
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent)
{
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    handle_detail::RemapTable remap;
    // All objects of the copy must exist before the first component is cloned, as a component may
    // hold a handle to any object of the template. If a handle points at index 7 and that object's
    // copy took index 12, copying the handle finds 7 in the table and stores the id of 12.
    GameObject& root = CopyTree(original, parent, pairs, remap);
    remap.Seal();
    {
        // The previous table is put back afterwards, so an Instantiate nested inside a Clone does
        // not end the outer redirection.
        const handle_detail::RemapTable* outer = std::exchange(handle_detail::activeRemap, &remap);
        for (auto& [from, to] : pairs) {
            for (auto& c : from->components) {
                std::unique_ptr<Component> clone = c->Clone();
                clone->BindTo(*to);
                // Join reads `steps` to enter the object in the step lists, so they are copied
                // first.
                clone->steps = c->steps;
                Join(*to, *clone);
                to->components.push_back(std::move(clone));
            }
        }
        handle_detail::activeRemap = outer;
    }
    if (!loading && kind == Kind::Live) {
        for (auto& [from, to] : pairs) {
            // An earlier Awake in this loop may already have woken, deactivated or destroyed a
            // later object.
            if (to->activeCached && !to->awoken && !to->destroyMarked)
                AwakeObject(*to);
        }
    }
    return root;
}

GameObject& Scene::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent)
{
    // Place the copy before its creation step runs, as its Awake may read its position.
    bool wasLoading = std::exchange(loading, true);
    GameObject& copy = Instantiate(original, parent);
    loading = wasLoading;
    copy.ownTransform.SetPosition(position);
    copy.ownTransform.SetRotation(rotation);
    if (!loading && kind == Kind::Live) {
        // The tree is gathered before anything wakes, as an Awake may change the child lists being
        // walked. It is gathered level by level, so parents come before their children.
        std::vector<GameObject*> tree{&copy};
        for (size_t i = 0; i < tree.size(); ++i) {
            for (Transform* child : tree[i]->ownTransform.children)
                tree.push_back(&child->gameObject());
        }
        for (GameObject* o : tree) {
            if (o->activeCached && !o->awoken && !o->destroyMarked)
                AwakeObject(*o);
        }
    }
    return copy;
}

void Scene::AwakeObject(GameObject& object)
{
    // Set before the callbacks, so an activation from inside an Awake goes to the component loop
    // of OnHierarchyActivated instead of starting this walk again.
    object.awoken = true;
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        if (c.awoken)
            continue;
        c.awoken = true;
        c.Awake();
        // An Awake that deactivates its own object ends the walk; OnHierarchyActivated wakes the
        // remaining components when the object becomes active again.
        if (!object.activeCached || object.destroyMarked)
            return;
        if (c.enabledSelf)
            EnableComponent(c);
    }
}

void Scene::EnableComponent(Component& c)
{
    c.enableCalled = true;
    c.OnEnable();
    // Enabling twice before Start queues the component twice; RunPendingStarts checks `started`,
    // so Start still runs once.
    if (!c.started)
        pendingStarts.emplace_back(&c);
}

void Scene::DisableComponent(Component& c)
{
    // Pairs OnDisable with an earlier OnEnable, so callers can pass components that were never
    // enabled.
    if (!c.enableCalled)
        return;
    c.enableCalled = false;
    c.OnDisable();
}

void Scene::OnHierarchyActivated(GameObject& object)
{
    if (loading || kind != Kind::Live)
        return;
    if (!object.awoken) {
        AwakeObject(object);
        return;
    }
    // Components already awake get just OnEnable, while those AwakeObject did not reach get Awake
    // first. The active flag is read again each time, since a callback may deactivate the object.
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        if (c.awoken && c.enabledSelf && !c.enableCalled && object.activeCached)
            EnableComponent(c);
        else if (!c.awoken && object.activeCached) {
            c.awoken = true;
            c.Awake();
            if (c.enabledSelf && object.activeCached)
                EnableComponent(c);
        }
    }
}

void Scene::OnHierarchyDeactivated(GameObject& object)
{
    sequenceScheduler.StopAllOfObject(object);
    for (size_t i = 0; i < object.components.size(); ++i)
        DisableComponent(*object.components[i]);
}

void Scene::Destroy(GameObject& object, float delay)
{
    if (delay > 0) {
        // The entry holds a handle, so an object removed sooner does no harm here. A delay of 2 at
        // time 10 falls due at 12.
        delayedDestroys.emplace_back(&object, Time::time() + delay);
        return;
    }
    MarkDestroyed(object);
}

void Scene::MarkDestroyed(GameObject& object)
{
    if (object.destroyMarked)
        return;
    object.destroyMarked = true;
    destroyQueue.emplace_back(&object);
    for (Transform* child : object.ownTransform.children)
        MarkDestroyed(child->gameObject());
}

GameObject* Scene::Find(const std::string& name) const
{
    // Follows creation order, so the oldest active object wins when names repeat. Objects marked
    // destroyed still match until they are flushed.
    for (auto& o : objects) {
        if (o->activeCached && o->name == name)
            return o.get();
    }
    return nullptr;
}

void Scene::BeginLoad()
{
    loading = true;
}

void Scene::EndLoad()
{
    // Cleared before the loop so that active objects created by an Awake wake at once. They also
    // lengthen `objects`, hence the index loop, and `awoken` keeps them from waking twice.
    loading = false;
    if (kind != Kind::Live)
        return;
    for (size_t i = 0; i < objects.size(); ++i) {
        GameObject& o = *objects[i];
        if (o.activeCached && !o.awoken && !o.destroyMarked)
            AwakeObject(o);
    }
}

void Scene::RunPendingStarts()
{
    // Start may enable more components, which join the end of the list and start in this same
    // pass. An entry skipped as inactive is dropped; EnableComponent queues it again later.
    for (size_t i = 0; i < pendingStarts.size(); ++i) {
        Component* c = pendingStarts[i].get();
        if (c && !c->started && c->isActiveAndEnabled() && !c->owner->destroyMarked) {
            c->started = true;
            c->Start();
        }
    }
    pendingStarts.clear();
}

// Type lists are ordered by object serial, then by slot. A component added to an older object, say
// serial 3 when the list ends at serial 9, marks the list for a rebuild in Listed.
void Scene::Join(GameObject& object, Component& component)
{
    AddSteps(object, component.steps);
    for (TypeList& list : typeLists) {
        if (!list.matches(component))
            continue;
        const Component* last = list.items.empty() ? nullptr : list.items.back();
        if (!last || last->owner->serial < object.serial || (last->owner == &object && last->slot < component.slot))
            list.items.push_back(&component);
        else
            list.dirty = true;
    }
}

const std::vector<Component*>& Scene::Listed(const std::type_info& type, bool (*matches)(const Component&)) const
{
    auto found = std::find_if(typeLists.begin(), typeLists.end(), [&](const TypeList& l) { return *l.type == type; });
    if (found == typeLists.end()) {
        typeLists.push_back({&type, matches, {}, true});
        found = typeLists.end() - 1;
    }
    if (found->dirty) {
        found->dirty = false;
        found->items.clear();
        for (const std::unique_ptr<GameObject>& o : objects) {
            for (const std::unique_ptr<Component>& c : o->components) {
                if (matches(*c))
                    found->items.push_back(c.get());
            }
        }
    }
    return found->items;
}

void Scene::AddSteps(GameObject& object, uint8_t added)
{
    // Bits the object already had are skipped, so it is not listed twice: with steps 1 and added
    // 3, `fresh` is 2 and just the second list is touched.
    const uint8_t fresh = added & ~object.steps;
    object.steps |= added;
    for (int k = 0; k < 3; ++k) {
        if (!(fresh & (1 << k)))
            continue;
        std::vector<GameObject*>& list = stepLists[k];
        if (list.empty() || list.back()->serial < object.serial)
            list.push_back(&object);
        else
            stepListsDirty = true;
    }
}

void Scene::RebuildStepLists()
{
    stepListsDirty = false;
    for (int k = 0; k < 3; ++k) {
        stepLists[k].clear();
        for (const std::unique_ptr<GameObject>& o : objects) {
            if (o->steps & (1 << k))
                stepLists[k].push_back(o.get());
        }
    }
}

template <class Step>
void Scene::ForEachRunnable(uint8_t which, Step step)
{
    if (stepListsDirty)
        RebuildStepLists();
    const int k = which == Component::fixedStep ? 0 : which == Component::frameStep ? 1 : 2;
    // Objects created during the pass are appended and wait for their Start; none is removed. A
    // rebuild asked for during the pass waits for the next one, so the list stays as it is.
    const std::vector<GameObject*>& list = stepLists[k];
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        GameObject* o = list[i];
        if (!o->activeCached || o->destroyMarked)
            continue;
        // The size and the flags are read again for each component, as a step may add components,
        // or deactivate or destroy the object halfway.
        for (size_t j = 0; j < o->components.size(); ++j) {
            Component& c = *o->components[j];
            if ((c.steps & which) && c.started && c.enabledSelf && o->activeCached && !o->destroyMarked)
                step(c);
        }
    }
}

void Scene::FixedStep()
{
    RunPendingStarts();
    ForEachRunnable(Component::fixedStep, [](Component& c) { c.FixedUpdate(); });
}

void Scene::FrameStep()
{
    RunPendingStarts();
    ForEachRunnable(Component::frameStep, [](Component& c) { c.Update(); });
}

void Scene::LateStep()
{
    // No Starts run here, so a component first enabled during Update gets its first LateUpdate in
    // the next frame.
    ForEachRunnable(Component::lateStep, [](Component& c) { c.LateUpdate(); });
}

void Scene::DestroyDue(double now)
{
    for (size_t i = 0; i < delayedDestroys.size(); ++i) {
        auto& [handle, due] = delayedDestroys[i];
        if (now >= due) {
            if (GameObject* o = handle.get())
                MarkDestroyed(*o);
            // A marked object still resolves until it is flushed, so the handle is emptied by hand
            // for the erase below. Entries whose object was already gone read as null and leave
            // too.
            handle = nullptr;
        }
    }
    std::erase_if(delayedDestroys, [](const auto& d) { return !d.first; });
}

void Scene::FlushDestroyed()
{
    // OnDestroy may destroy further objects: keep going until the queue is empty.
    while (!destroyQueue.empty()) {
        // Taking the queue leaves it empty for objects that the callbacks below destroy; those
        // form the next batch.
        std::vector<Handle<GameObject>> batch;
        batch.swap(destroyQueue);
        std::vector<GameObject*> doomed;
        doomed.reserve(batch.size());
        for (auto& h : batch) {
            if (GameObject* o = h.get())
                doomed.push_back(o);
        }
        // Callbacks run for the whole batch before any transform is unlinked, so an OnDestroy can
        // still reach parents, children and other doomed objects.
        for (GameObject* o : doomed) {
            o->removing = true;
            sequenceScheduler.StopAllOfObject(*o);
            for (size_t i = 0; i < o->components.size(); ++i) {
                Component& c = *o->components[i];
                sequenceScheduler.CancelInvoke(c, nullptr);
                DisableComponent(c);
                if (c.awoken)
                    c.OnDestroy();
            }
        }
        for (GameObject* o : doomed) {
            o->ownTransform.DetachFromParent();
            // Doomed children have no parent left to detach from when their turn comes; a child
            // outside the batch becomes a root.
            for (Transform* child : o->ownTransform.children)
                child->parentTransform = nullptr;
            o->ownTransform.children.clear();
        }
        std::vector<uint64_t> goneSerials;
        goneSerials.reserve(doomed.size());
        for (const GameObject* o : doomed)
            goneSerials.push_back(o->serial);
        if (!std::is_sorted(goneSerials.begin(), goneSerials.end()))
            std::sort(goneSerials.begin(), goneSerials.end());
        goneSerials.erase(std::unique(goneSerials.begin(), goneSerials.end()), goneSerials.end());
        // The lists of plain pointers go first: erasing reads an item's serial or flag through its
        // object, which the erase of `objects` below frees.
        for (std::vector<GameObject*>& list : stepLists)
            EraseRemoved(list, goneSerials);
        for (TypeList& list : typeLists) {
            if (!list.dirty)
                EraseRemoved(list.items, goneSerials);
        }
        EraseRemoved(objects, goneSerials);
        // The queue keeps its room for the next frame's removals unless OnDestroy refilled it.
        if (destroyQueue.empty()) {
            batch.clear();
            destroyQueue.swap(batch);
        }
    }
}

void Scene::Clear()
{
    for (auto& o : objects)
        MarkDestroyed(*o);
    FlushDestroyed();
    // Cleared after the flush, as the callbacks may have started more.
    sequenceScheduler.Clear();
    tweenManager.Clear();
    pendingStarts.clear();
    delayedDestroys.clear();
}

GameObject& Instantiate(const GameObject& original, Transform* parent)
{
    // The copy lands in the active scene, even when the original belongs to another one. A scene
    // must be active.
    return Scene::Active()->Instantiate(original, parent);
}

GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent)
{
    return Scene::Active()->Instantiate(original, position, rotation, parent);
}

void Destroy(GameObject& object, float delay)
{
    // Goes by the object's own scene, which need not be the active one.
    object.scene().Destroy(object, delay);
}

void Destroy(GameObject* object, float delay)
{
    if (object)
        object->scene().Destroy(*object, delay);
}

/*
 * Registers an object for handles, attaches its components and keeps its cached active state in
 * step with its parents. SetActive changes the object's own flag, and the refresh carries the
 * result down the tree, telling the scene about each object whose state flipped.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

GameObject::GameObject(Scene& scene, std::string name_)
    : name(std::move(name_)), ownerScene(&scene), ownTransform(*this), registryId(ObjectRegistry::Register(this, &ownTransform, &components))
{
}

GameObject::~GameObject()
{
    ObjectRegistry::Release(registryId);
}

void GameObject::SetActive(bool value)
{
    if (value == activeOwn)
        return;
    activeOwn = value;
    RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    component->BindTo(*this);
    component->steps = component->Steps();
    ownerScene->Join(*this, *component);
    Component& ref = *component;
    // Appended before Awake runs, so that Awake can find the component through GetComponent. The
    // reference stays good if Awake attaches more, since the list holds pointers.
    components.push_back(std::move(component));
    if (awoken && activeCached && !ownerScene->IsLoading() && !ownerScene->IsTemplateStore()) {
        ref.awoken = true;
        ref.Awake();
        // Awake may have disabled the component or hidden the object, so both are checked again.
        if (ref.enabledSelf && activeCached)
            ownerScene->EnableComponent(ref);
    }
}

void GameObject::RefreshActiveInHierarchy()
{
    Transform* p = ownTransform.parent();
    bool now = activeOwn && (!p || p->gameObject().activeCached);
    // An unchanged result ends the walk: under a hidden parent, SetActive on a child only changes
    // its own flag.
    if (now == activeCached)
        return;
    // Stored before the children are visited, because each reads its parent's cached state.
    activeCached = now;
    if (now)
        ownerScene->OnHierarchyActivated(*this);
    else
        ownerScene->OnHierarchyDeactivated(*this);
    // Children may be re-parented by the steps above: walk a copy.
    auto children = ownTransform.Children();
    for (Transform* child : children)
        child->gameObject().RefreshActiveInHierarchy();
}

namespace handle_detail {
Address AddressOf(const GameObject* object)
{
    // Component slots count up from 0, so -1 here and -2 for the transform cannot clash with one.
    return {object->id(), -1};
}

Address AddressOf(const Transform* transform)
{
    return {transform->gameObject().id(), -2};
}

Address AddressOf(const Component* component)
{
    return {component->gameObject().id(), component->slot};
}
}

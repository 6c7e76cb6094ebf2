/*
 * Ties a component to its object and forwards enabling, sequences and delayed calls to that
 * object's scene. SetEnabled, StartSequence and isActiveAndEnabled cope with a component that has
 * no object yet; the other calls use the owner unchecked, so BindTo must come first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

void Component::BindTo(GameObject& object)
{
    owner = &object;
    ownerTransform = &object.transform();
    // GameObject::Attach binds before it appends, so the current size is the index this component
    // will get: 0 for the first. Handles address the component by it.
    slot = static_cast<int>(object.Components().size());
}

Scene& Component::scene() const
{
    return owner->scene();
}

bool Component::isActiveAndEnabled() const
{
    return enabledSelf && owner && owner->activeInHierarchy();
}

void Component::SetEnabled(bool value)
{
    if (value == enabledSelf)
        return;
    enabledSelf = value;
    // Before Awake, or on an inactive object, only the flag changes. GameObject::Attach reads it
    // after Awake to decide whether to enable the component.
    if (!owner || !awoken || !owner->activeInHierarchy())
        return;
    if (value)
        owner->scene().EnableComponent(*this);
    else
        owner->scene().DisableComponent(*this);
}

SequenceId Component::StartSequence(Sequence sequence)
{
    if (!owner || !owner->activeInHierarchy()) {
        LogError("a sequence cannot start on the inactive object \"" + (owner ? owner->name : std::string("?")) +
                 "\"; show the object first");
        return 0;
    }
    return owner->scene().sequences().Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceId id)
{
    owner->scene().sequences().Stop(id);
}

void Component::StopAllSequences()
{
    owner->scene().sequences().StopAllOf(*this);
}

void Component::Invoke(std::function<void()> call, float delay, std::string key)
{
    owner->scene().sequences().Invoke(*this, std::move(call), delay, std::move(key));
}

void Component::CancelInvoke()
{
    owner->scene().sequences().CancelInvoke(*this, nullptr);
}

void Component::CancelInvoke(const std::string& key)
{
    owner->scene().sequences().CancelInvoke(*this, &key);
}

bool Component::IsInvoking(const std::string& key) const
{
    return owner->scene().sequences().IsInvoking(*this, key);
}

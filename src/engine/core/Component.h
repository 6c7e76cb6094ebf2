#pragma once

#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <memory>
#include <string>

class GameObject;
class Transform;
class Scene;
class Sequence;

using SequenceId = unsigned long;

// Base of everything attached to a scene object. The scene calls the virtual steps below; a
// component overrides the ones it needs. Derive through ComponentOf<Derived> so that copies of
// templates can clone it with its current field values.
class Component {
public:
    Component() = default;
    // Copies carry the authored field values but none of the lifecycle state of the original.
    Component(const Component& other) : enabledSelf(other.enabledSelf) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Creation step: once, when the object is created active or first becomes active.
    virtual void Awake() {}
    // Runs after Awake and whenever the component or its object becomes active again.
    virtual void OnEnable() {}
    // Runs when the component or its object stops being active, and before OnDestroy.
    virtual void OnDisable() {}
    // First-activation step: once, before the first frame or fixed step.
    virtual void Start() {}
    // Frame step; Time::deltaTime() is the scaled frame time.
    virtual void Update() {}
    // Fixed simulation step; Time::deltaTime() is the fixed step length in scaled seconds.
    virtual void FixedUpdate() {}
    // Runs after every Update and every sequence of the frame (cameras follow here).
    virtual void LateUpdate() {}
    // Runs when the object is removed at the end of the frame it was destroyed in.
    virtual void OnDestroy() {}
    // A pointer press on this object's click area (see ClickArea2D).
    virtual void OnMouseDown() {}
    // The release of a press that began on this object's click area.
    virtual void OnMouseUp() {}
    // A copy of this component with its current field values, for copying templates.
    virtual std::unique_ptr<Component> Clone() const = 0;

    // The per-step calls a class overrides (StepBits), so that the scene's passes skip
    // components, and whole objects, that would only make empty calls.
    enum StepBits : uint8_t { fixedStep = 1, frameStep = 2, lateStep = 4, everyStep = 7 };
    virtual uint8_t Steps() const { return everyStep; }

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const { return *ownerTransform; }
    Scene& scene() const;
    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Starts a timed sequence owned by this component; it runs at once to its first wait.
    // It ends when the object is hidden or destroyed. Returns 0 when the object is inactive.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();
    // Calls `call` after `delay` scaled seconds, even if the object is hidden meanwhile.
    void Invoke(std::function<void()> call, float delay, std::string key = {});
    template <class T>
    void Invoke(void (T::*operation)(), float delay, std::string key = {})
    {
        T* self = static_cast<T*>(this);
        Invoke([self, operation] { (self->*operation)(); }, delay, std::move(key));
    }
    void CancelInvoke();
    void CancelInvoke(const std::string& key);
    bool IsInvoking(const std::string& key) const;

private:
    friend class GameObject;
    friend class Scene;
    friend handle_detail::Address handle_detail::AddressOf(const Component*);

    // Joins `object` as its next component.
    void BindTo(GameObject& object);

    GameObject* owner = nullptr;
    Transform* ownerTransform = nullptr;
    int slot = 0;
    bool enabledSelf = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;
    uint8_t steps = everyStep;
};

// Gives a component its Clone through its copy constructor. Variants chain it:
// class BombMonster final : public ComponentOf<BombMonster, Monster>.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    // A class that declares none of the three steps (nor inherits one from a class between it
    // and Component) still has Component's own empty ones, whose member pointers have the type
    // "member of Component".
    uint8_t Steps() const override
    {
        using Plain = void (Component::*)();
        uint8_t steps = 0;
        if constexpr (!std::is_same_v<decltype(&Derived::FixedUpdate), Plain>)
            steps |= Component::fixedStep;
        if constexpr (!std::is_same_v<decltype(&Derived::Update), Plain>)
            steps |= Component::frameStep;
        if constexpr (!std::is_same_v<decltype(&Derived::LateUpdate), Plain>)
            steps |= Component::lateStep;
        return steps;
    }
};

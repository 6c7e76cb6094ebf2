/*
 * Steps coroutines that wait on time, frames or conditions and may nest. An awaiter stores its
 * wait in the promise of the coroutine it suspends, and a nested sequence is linked from its outer
 * one through `child`. Advance follows those links from the root to the innermost coroutine, tests
 * its wait, resumes it and climbs back out as nested ones end.
 */
#include "engine/timing/Sequence.h"

#include "engine/core/Time.h"

Sequence& Sequence::operator=(Sequence&& other) noexcept
{
    if (this != &other) {
        if (handle)
            handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Sequence::~Sequence()
{
    if (handle)
        handle.destroy();
}

// Runs the nested body up to its first wait. Returning false lets the outer one continue without
// suspending, so a nested sequence without waits costs no frame.
bool Sequence::await_suspend(HandleType outer)
{
    handle.resume();
    if (handle.done())
        return false;
    outer.promise().child = handle;
    outer.promise().wait = {};
    return true;
}

bool Sequence::IsReady(const Wait& wait)
{
    // SetWait stamps the current frame, so even WaitForSeconds{0} is not ready before the next
    // one.
    if (Time::frameCount() <= wait.frame)
        return false;
    switch (wait.kind) {
    case Wait::Kind::Scaled:
        return Time::time() >= wait.until;
    case Wait::Kind::Real:
        return Time::unscaledTime() >= wait.until;
    case Wait::Kind::Until:
        return !wait.predicate || wait.predicate();
    case Wait::Kind::None:
    case Wait::Kind::Frame:
        break;
    }
    return true;
}

namespace {
Sequence::HandleType Innermost(Sequence::HandleType root)
{
    Sequence::HandleType current = root;
    while (current.promise().child)
        current = current.promise().child;
    return current;
}
}

const Sequence::Wait& Sequence::CurrentWait(HandleType root)
{
    return Innermost(root).promise().wait;
}

bool Sequence::Advance(HandleType root)
{
    HandleType current = Innermost(root);
    if (!IsReady(current.promise().wait))
        return false;
    current.resume();
    // A nested sequence that just ended hands control back to its outer sequence at once.
    while (current.done() && current != root) {
        HandleType outer = root;
        while (outer.promise().child != current)
            outer = outer.promise().child;
        // Unlink before resuming: the outer one may destroy the ended sequence or set a new child
        // as it goes on.
        outer.promise().child = {};
        current = outer;
        current.resume();
    }
    return root.done();
}

namespace {
void SetWait(Sequence::HandleType h, Sequence::Wait wait)
{
    // The awaiters below pass 0 as the frame; the real number is filled in here.
    wait.frame = Time::frameCount();
    h.promise().wait = std::move(wait);
}
}

void WaitForSeconds::await_suspend(Sequence::HandleType h) const
{
    SetWait(h, {Sequence::Wait::Kind::Scaled, Time::time() + seconds, 0, {}});
}

void WaitForSecondsRealtime::await_suspend(Sequence::HandleType h) const
{
    SetWait(h, {Sequence::Wait::Kind::Real, Time::unscaledTime() + seconds, 0, {}});
}

void NextFrame::await_suspend(Sequence::HandleType h) const
{
    SetWait(h, {Sequence::Wait::Kind::Frame, 0, 0, {}});
}

void WaitUntil::await_suspend(Sequence::HandleType h) const
{
    SetWait(h, {Sequence::Wait::Kind::Until, 0, 0, predicate});
}

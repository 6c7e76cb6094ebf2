/*
 * Steps coroutines and delayed calls for components, and drops them when their owner goes away.
 * Start runs a sequence up to its first wait, and Tick resumes those whose wait is over; Invoke
 * queues a call that TickInvokes makes once it is due. Stopping or cancelling marks the item, and
 * Compact erases marked items after a pass, so indices hold while user code runs. The two maps
 * mirror the unmarked items and must change together with them.
 */
#include "engine/timing/SequenceScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

// Returns 0 when there is nothing to run or the sequence ends in this first run; ids start at 1,
// so 0 names no entry.
SequenceId SequenceScheduler::Start(Component& owner, Sequence sequence)
{
    Sequence::HandleType root = sequence.Release();
    if (!root)
        return 0;
    SequenceId id = nextId++;
    const size_t index = entries.size();
    entries.push_back({id, &owner, &owner.gameObject(), Handle<GameObject>(&owner.gameObject()), root, false, {}});
    runningByObject[&owner.gameObject()].push_back(id);
    running.push_back(id);
    bool done = Sequence::Advance(root);
    running.pop_back();
    // The entry may have moved while the sequence ran (it may have started others, which are
    // appended behind it; entries are only compacted between frame steps).
    auto it = index < entries.size() && entries[index].id == id
                  ? entries.begin() + static_cast<std::ptrdiff_t>(index)
                  : std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    if (done || it->stopped) {
        // With the id off `running`, StopEntry can now destroy the frame, which it leaves alone
        // while the sequence executes.
        StopEntry(*it);
        return done ? 0 : id;
    }
    NoteWait(*it);
    return id;
}

void SequenceScheduler::NoteWait(Entry& entry)
{
    const Sequence::Wait& now = Sequence::CurrentWait(entry.root);
    entry.wait.kind = now.kind;
    entry.wait.until = now.until;
    entry.wait.frame = now.frame;
}

SequenceScheduler::Entry* SequenceScheduler::Find(SequenceId id)
{
    // Ids grow, entries are appended and Compact keeps their order, so a binary search works.
    auto it = std::lower_bound(entries.begin(), entries.end(), id,
                               [](const Entry& e, SequenceId wanted) { return e.id < wanted; });
    return it != entries.end() && it->id == id ? &*it : nullptr;
}

void SequenceScheduler::MarkStopped(Entry& entry)
{
    if (entry.stopped)
        return;
    entry.stopped = true;
    auto it = runningByObject.find(entry.objectPtr);
    if (it == runningByObject.end())
        return;
    std::vector<SequenceId>& ids = it->second;
    if (auto listed = std::find(ids.begin(), ids.end(), entry.id); listed != ids.end())
        ids.erase(listed);
    if (ids.empty())
        runningByObject.erase(it);
}

void SequenceScheduler::StopEntry(Entry& entry)
{
    MarkStopped(entry);
    // A coroutine must be suspended to be destroyed, so one that is executing is just marked here;
    // Start or Tick destroys it after Advance returns.
    if (entry.root && !IsRunning(entry.id)) {
        entry.root.destroy();
        entry.root = {};
    }
}

bool SequenceScheduler::IsRunning(SequenceId id) const
{
    return std::find(running.begin(), running.end(), id) != running.end();
}

void SequenceScheduler::Stop(SequenceId id)
{
    if (Entry* e = Find(id))
        StopEntry(*e);
}

void SequenceScheduler::StopAllOf(const Component& owner)
{
    // A stopped sequence that is still listed is running right now, and stopping it again
    // would do nothing: the running ones of the object are all there is to look at.
    auto it = runningByObject.find(&owner.gameObject());
    if (it == runningByObject.end())
        return;
    // Copied because StopEntry removes ids from this very list and erases the map node with the
    // last one.
    const std::vector<SequenceId> ids = it->second;
    for (SequenceId id : ids) {
        Entry* e = Find(id);
        if (e && e->ownerPtr == &owner)
            StopEntry(*e);
    }
}

void SequenceScheduler::StopAllOfObject(const GameObject& object)
{
    auto it = runningByObject.find(&object);
    if (it == runningByObject.end())
        return;
    const std::vector<SequenceId> ids = it->second;
    for (SequenceId id : ids) {
        if (Entry* e = Find(id))
            StopEntry(*e);
    }
}

void SequenceScheduler::Tick()
{
    // Sequences started during this pass are appended and reached too, but their wait carries this
    // frame's number, so they are not ready yet.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].stopped)
            continue;
        const GameObject* object = entries[i].object.get();
        // A destroyed object is not stepped again, although it lives until the frame ends.
        if (!object || !object->activeInHierarchy() || object->IsDestroyed()) {
            StopEntry(entries[i]);
            continue;
        }
        // A condition is not kept with the wait: such a sequence is always asked.
        if (!Sequence::IsReady(entries[i].wait))
            continue;
        SequenceId id = entries[i].id;
        // Copied out since the sequence may start others and so reallocate `entries`.
        Sequence::HandleType root = entries[i].root;
        running.push_back(id);
        bool done = Sequence::Advance(root);
        running.pop_back();
        // Index i still names this entry: entries are only appended while ticking.
        if (done || entries[i].stopped) {
            MarkStopped(entries[i]);
            root.destroy();
            entries[i].root = {};
        } else {
            NoteWait(entries[i]);
        }
    }
    Compact();
}

void SequenceScheduler::Compact()
{
    // A marked entry that still has its root is executing; it stays until its frame is destroyed.
    std::erase_if(entries, [](const Entry& e) { return e.stopped && !e.root; });
    std::erase_if(delayed, [](const Delayed& d) { return d.cancelled; });
}

size_t SequenceScheduler::RunningCount() const
{
    return std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.stopped; });
}

void SequenceScheduler::Invoke(Component& owner, std::function<void()> call, float delay, std::string key)
{
    // The raw pointer is just a key for comparing and counting; the handle tells whether the owner
    // still exists.
    delayed.push_back({&owner, Handle<Component>(&owner), Time::time() + delay, std::move(call), std::move(key)});
    ++pendingByOwner[&owner];
}

void SequenceScheduler::CancelDelayed(Delayed& call)
{
    if (call.cancelled)
        return;
    call.cancelled = true;
    auto it = pendingByOwner.find(call.ownerPtr);
    // The count is erased at zero because the early exits test for the key's presence, not its
    // value.
    if (it != pendingByOwner.end() && --it->second <= 0)
        pendingByOwner.erase(it);
}

// A null key cancels the owner's calls whatever their key.
void SequenceScheduler::CancelInvoke(const Component& owner, const std::string* key)
{
    if (!pendingByOwner.contains(&owner))
        return;
    for (Delayed& d : delayed) {
        if (d.ownerPtr == &owner && (!key || d.key == *key))
            CancelDelayed(d);
    }
}

bool SequenceScheduler::IsInvoking(const Component& owner, const std::string& key) const
{
    return pendingByOwner.contains(&owner) &&
           std::any_of(delayed.begin(), delayed.end(),
                       [&](const Delayed& d) { return !d.cancelled && d.ownerPtr == &owner && d.key == key; });
}

void SequenceScheduler::TickInvokes()
{
    const double now = Time::time();
    for (size_t i = 0; i < delayed.size(); ++i) {
        if (delayed[i].cancelled)
            continue;
        const Component* owner = delayed[i].owner.get();
        if (!owner || owner->gameObject().IsDestroyed()) {
            CancelDelayed(delayed[i]);
            continue;
        }
        if (now >= delayed[i].due) {
            // Cancelled before it is made, so it no longer counts as pending inside the call and
            // may queue itself again under the same key. It is moved out because that could
            // reallocate `delayed`.
            CancelDelayed(delayed[i]);
            auto call = std::move(delayed[i].call);
            call();
        }
    }
    Compact();
}

// Destroys the frames without asking IsRunning, so no sequence may be executing here. nextId is
// kept, so an id from before matches no later entry.
void SequenceScheduler::Clear()
{
    for (Entry& e : entries) {
        if (e.root)
            e.root.destroy();
    }
    entries.clear();
    delayed.clear();
    runningByObject.clear();
    pendingByOwner.clear();
}

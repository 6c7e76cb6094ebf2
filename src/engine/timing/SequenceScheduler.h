#pragma once

#include "engine/core/Handle.h"
#include "engine/timing/Sequence.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Component;
class GameObject;
using SequenceId = unsigned long;

// Runs the timed sequences and delayed calls of one scene, once per frame after the frame steps.
// A sequence ends with its owner's object being hidden or destroyed; a delayed call only with
// its owner's destruction. Destroyed means marked: neither runs again in the rest of that frame.
// Stopping the sequence that is running right now is safe: it is removed when it next suspends.
class SequenceScheduler {
public:
    SequenceScheduler() = default;
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;
    ~SequenceScheduler() { Clear(); }

    SequenceId Start(Component& owner, Sequence sequence);
    void Stop(SequenceId id);
    void StopAllOf(const Component& owner);
    void StopAllOfObject(const GameObject& object);
    void Tick();
    size_t RunningCount() const;

    void Invoke(Component& owner, std::function<void()> call, float delay, std::string key);
    void CancelInvoke(const Component& owner, const std::string* key);
    bool IsInvoking(const Component& owner, const std::string& key) const;
    void TickInvokes();

    void Clear();

private:
    struct Entry {
        SequenceId id;
        const Component* ownerPtr;
        const GameObject* objectPtr;
        // The owner's object: the owner lives exactly as long as it does.
        Handle<GameObject> object;
        Sequence::HandleType root;
        bool stopped = false;
        // The wait the sequence stopped at last (without its condition), so that one still
        // waiting is passed over without reaching into its frame.
        Sequence::Wait wait;
    };
    struct Delayed {
        const Component* ownerPtr;
        Handle<Component> owner;
        double due;
        std::function<void()> call;
        std::string key;
        bool cancelled = false;
    };
    void StopEntry(Entry& entry);
    // The entry of a sequence, or null once it has been compacted away. Entries are kept in the
    // order of their ids.
    Entry* Find(SequenceId id);
    // Keeps the wait the entry's sequence has just stopped at.
    static void NoteWait(Entry& entry);
    // Cancels a delayed call, once, keeping the count of its owner's pending calls.
    void CancelDelayed(Delayed& call);
    // Marks an entry stopped, once, keeping the count of its object's running sequences.
    void MarkStopped(Entry& entry);
    void Compact();
    bool IsRunning(SequenceId id) const;

    std::vector<Entry> entries;
    std::vector<Delayed> delayed;
    SequenceId nextId = 1;
    // The sequences executing right now: one that started another is still on the stack below it.
    std::vector<SequenceId> running;
    // Running sequences per object, in start order, so that hiding or removing an object stops
    // its own without a pass over every sequence.
    std::unordered_map<const GameObject*, std::vector<SequenceId>> runningByObject;
    // Pending delayed calls per component, so that removing an object whose components have
    // none (nearly all of them) costs no pass over every delayed call.
    std::unordered_map<const Component*, int> pendingByOwner;
};

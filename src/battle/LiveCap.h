#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <cstddef>
#include <deque>

// Keeps at most `limit` copies of one kind of short-lived object (a hit effect, a damage
// number) alive: admitting one more removes the oldest. Far more copies than that over the
// battlefield pile on one another and the screen shows no difference.
class LiveCap {
public:
    explicit LiveCap(size_t limit) : limit(limit) {}

    // False once the copies made in this frame alone fill the cap: one more would retire one of
    // them before it was ever drawn or heard, so the caller makes none.
    bool HasRoom();
    void Admit(GameObject& copy);
    // Copies admitted and not yet removed.
    size_t LiveCount();

private:
    struct Copy {
        Handle<GameObject> object;
        long frame;
    };

    void DropGone();
    void DropGoneOldest();

    size_t limit;
    std::deque<Copy> live;
};

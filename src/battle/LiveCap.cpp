#include "battle/LiveCap.h"

#include "engine/core/Scene.h"

#include <algorithm>

void LiveCap::DropGone()
{
    std::erase_if(live, [](const Handle<GameObject>& h) { return !h || h->IsDestroyed(); });
}

void LiveCap::Admit(GameObject& copy)
{
    // Copies of one kind share a lifetime and go in the order they came: the gone ones are
    // at the front.
    while (!live.empty() && (!live.front() || live.front()->IsDestroyed()))
        live.pop_front();
    while (!live.empty() && live.size() >= limit) {
        if (GameObject* oldest = live.front().get())
            Destroy(*oldest);
        live.pop_front();
    }
    live.emplace_back(&copy);
}

size_t LiveCap::LiveCount()
{
    DropGone();
    return live.size();
}

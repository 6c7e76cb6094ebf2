#include "battle/LiveCap.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {

bool Gone(const Handle<GameObject>& h)
{
    return !h || h->IsDestroyed();
}

} // namespace

void LiveCap::DropGone()
{
    std::erase_if(live, [](const Copy& c) { return Gone(c.object); });
}

void LiveCap::DropGoneOldest()
{
    // Copies of one kind share a lifetime and go in the order they came: the gone ones are
    // at the front.
    while (!live.empty() && Gone(live.front().object))
        live.pop_front();
}

bool LiveCap::HasRoom()
{
    DropGoneOldest();
    return live.size() < limit || live.empty() || live.front().frame != Time::frameCount();
}

void LiveCap::Admit(GameObject& copy)
{
    DropGoneOldest();
    while (!live.empty() && live.size() >= limit) {
        if (GameObject* oldest = live.front().object.get())
            Destroy(*oldest);
        live.pop_front();
    }
    live.push_back({&copy, Time::frameCount()});
}

size_t LiveCap::LiveCount()
{
    DropGone();
    return live.size();
}

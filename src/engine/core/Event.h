#pragma once

#include <functional>
#include <vector>

// A list of listeners called in the order they were added (a button's onClick, a slider's
// onValueChanged). Listeners added while it is being invoked run from the next invoke on.
template <class... Args>
class Event {
public:
    void AddListener(std::function<void(Args...)> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    void Invoke(Args... args) const
    {
        auto snapshot = listeners;
        for (auto& l : snapshot)
            l(args...);
    }
    size_t ListenerCount() const { return listeners.size(); }

private:
    std::vector<std::function<void(Args...)>> listeners;
};

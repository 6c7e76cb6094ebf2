#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

// A timed sequence: a coroutine owned by a component (Component::StartSequence). Inside it,
// co_await WaitForSeconds{s}, WaitForSecondsRealtime{s}, NextFrame{}, WaitUntil{pred}, or
// another Sequence, which runs to its end first. Every wait lasts at least until the next frame.
class Sequence {
public:
    struct Wait {
        enum class Kind { None, Scaled, Real, Frame, Until };
        Kind kind = Kind::None;
        double until = 0;
        long frame = 0;
        std::function<bool()> predicate;
    };

    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> child;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Awaiting a sequence from another one runs it at once and resumes the outer one at its end.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    bool await_suspend(HandleType outer);
    void await_resume() const noexcept {}

    HandleType Release() { return std::exchange(handle, {}); }

    // Whether the innermost running part of the sequence may go on now.
    static bool IsReady(const Wait& wait);
    // The wait of the innermost running part of a sequence.
    static const Wait& CurrentWait(HandleType root);
    // Advances a sequence by one resume if its innermost wait is over; returns true when it ended.
    static bool Advance(HandleType root);

private:
    explicit Sequence(HandleType h) : handle(h) {}
    HandleType handle;
};

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::HandleType h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::HandleType h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::HandleType h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::HandleType h) const;
    void await_resume() const noexcept {}
};

#pragma once
// Routines: C++20 coroutines that pause on game time. A component starts one
// with StartRoutine; it runs at once up to its first co_await, and the world
// resumes it in the routines step of a later frame. It dies with its object
// (destroyed or made inactive) or by StopRoutine.
//
//   Routine Blink() {
//       co_await Wait(0.5f);        // 0.5 s of game time from this frame
//       co_await NextFrame();
//       co_await Until([&] { return request->IsDone(); });
//   }
//
// g++ 12 destroys the temporaries of a co_await operand twice. A wait whose condition captures
// anything with a destructor (a shared_ptr, a string) is built in a named local first:
//       RoutineWait done = Until([request] { return request->IsDone(); });
//       co_await std::move(done);
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineWait {
    enum class Kind { None, Seconds, NextFrame, Until };
    Kind  kind = Kind::None;
    float seconds = 0;
    std::function<bool()> until;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        struct Awaiter {
            promise_type* p;
            RoutineWait w;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) noexcept { p->wait = std::move(w); }
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(RoutineWait w) { return Awaiter{this, std::move(w)}; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); handle = std::exchange(o.handle, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !handle || handle.done(); }
    Handle Release() { return std::exchange(handle, {}); }

private:
    void Reset() { if (handle) handle.destroy(); handle = {}; }
    Handle handle;
};

inline RoutineWait Wait(float seconds) { return {RoutineWait::Kind::Seconds, seconds, {}}; }
inline RoutineWait NextFrame() { return {RoutineWait::Kind::NextFrame, 0, {}}; }
inline RoutineWait Until(std::function<bool()> condition) { return {RoutineWait::Kind::Until, 0, std::move(condition)}; }

}  // namespace engine

#pragma once
// GameThread.h: work handed to the game thread. Any thread may post; the world runs what is due
// once a frame, right after the input poll, so a callback never runs inside the call that caused
// it and never on a library's own thread.
#include <functional>

namespace engine {

class GameThread {
public:
    // Runs `task` on the game thread once `realSeconds` of real time have passed (0: the next
    // frame). A task posted while the queue runs waits for the next frame.
    static void Post(std::function<void()> task, double realSeconds = 0);
    static void RunDue();        // the world's frame; runs every due task in posting order
    static int  Pending();       // tasks not yet run
    static void Clear();         // drops every task; for tests
};

}  // namespace engine

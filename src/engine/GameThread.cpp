// GameThread.cpp: a locked inbox for other threads, and a list of timed tasks the game thread keeps.
#include "engine/GameThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/World.h"

namespace engine {

namespace {

struct Posted {
    std::function<void()> task;
    double delay = 0;     // real seconds from the frame that first sees it
    double due = -1;      // real time; -1 until the game thread has seen it
};

struct Queue {
    std::mutex lock;
    std::vector<Posted> inbox;      // under the lock
    std::vector<Posted> waiting;    // the game thread's own
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void GameThread::Post(std::function<void()> task, double realSeconds) {
    if (!task) return;
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> guard(q.lock);
    q.inbox.push_back({std::move(task), realSeconds > 0 ? realSeconds : 0, -1});
}

void GameThread::RunDue() {
    Queue& q = TheQueue();
    {
        std::lock_guard<std::mutex> guard(q.lock);
        for (Posted& p : q.inbox) q.waiting.push_back(std::move(p));
        q.inbox.clear();
    }
    const double now = Time::RealTime();
    std::vector<Posted> due;
    std::vector<Posted> later;
    for (Posted& p : q.waiting) {
        // A delay counts from the frame after the posting one, so a zero delay runs now.
        if (p.due < 0) p.due = p.delay > 0 ? now + p.delay : now;
        (p.due <= now + 1e-9 ? due : later).push_back(std::move(p));
    }
    q.waiting = std::move(later);
    // Outside the list: a task may post again, which lands in the inbox for the next frame.
    for (Posted& p : due) p.task();
}

int GameThread::Pending() {
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> guard(q.lock);
    return int(q.inbox.size() + q.waiting.size());
}

void GameThread::Clear() {
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> guard(q.lock);
    q.inbox.clear();
    q.waiting.clear();
}

}  // namespace engine

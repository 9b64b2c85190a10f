#pragma once
// The program's one small pool of worker threads, started once for the program's life (the first
// time there is more than one task to share) and never per use. A batch of independent tasks is
// handed out one task at a time to the workers and to the calling thread; the caller returns when
// every task has returned. Tasks write only what is theirs, so what they make does not depend on
// the number of threads. Workers never touch the GUI: a task runs plain computation or plain
// cairo and pango drawing on memory it owns.
#include <functional>
#include <utility>
#include <vector>

namespace qthreads {

// Threads that share a batch, the calling thread included; 1 runs the tasks in turn on the
// caller. The default is DefaultWorkerThreads() when the pool is first used.
void SetWorkerThreads(int threads);
int WorkerThreads();
// The processors the calling thread may run on (taskset, a container's share), at most 8.
int DefaultWorkerThreads();

// Tasks gathered so that the workers are woken once and waited for once. A part adds its tasks
// with what they read (taken by value: it may outlive the function that adds it).
class WorkBatch {
public:
    // task(k) for k = 0 .. count - 1.
    template <class Fn>
    void Add(int count, Fn&& task) {
        if (count > 0) parts_.push_back(Part{count, std::function<void(int)>(std::forward<Fn>(task))});
    }
    // Runs every task added and returns when every call has returned; the batch is then empty.
    // One batch runs at a time; callers on other threads wait their turn. A batch run from inside
    // a task runs there, in turn.
    void Run();

    struct Part {
        int count;
        std::function<void(int)> task;
    };

private:
    std::vector<Part> parts_;
};

// A batch of one part.
template <class Fn>
void RunTasks(int count, Fn&& task) {
    WorkBatch batch;
    batch.Add(count, std::forward<Fn>(task));
    batch.Run();
}

}  // namespace qthreads

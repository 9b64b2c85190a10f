#include "platform/threads/WorkerPool.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace qthreads {
namespace {

// True on the pool's workers: a batch run from inside a task runs there in turn.
thread_local bool onWorker = false;

// One batch's tasks, claimed one at a time through `next` across its parts in order.
struct Job {
    const std::vector<WorkBatch::Part>* parts;
    int count;
    int helpers;  // workers that may join
    std::atomic<int> next{0};
    int joined = 0;  // workers that joined (under the pool's mutex)
    int inside = 0;  // threads still taking tasks (under the pool's mutex)
};

void TakeTasks(Job& job) {
    std::size_t part = 0;
    int first = 0;  // flat index of the part's task 0
    for (int i = job.next.fetch_add(1, std::memory_order_relaxed); i < job.count;
         i = job.next.fetch_add(1, std::memory_order_relaxed)) {
        while (i - first >= (*job.parts)[part].count) first += (*job.parts)[part++].count;
        (*job.parts)[part].task(i - first);
    }
}

class Pool {
public:
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : workers_) t.join();
    }

    void SetThreads(int threads) { threads_ = std::clamp(threads, 1, 64); }
    int Threads() const { return threads_; }

    void Run(const std::vector<WorkBatch::Part>& parts) {
        int count = 0;
        for (const WorkBatch::Part& p : parts) count += p.count;
        const int threads = threads_;
        if (threads <= 1 || count <= 1 || onWorker) {
            for (const WorkBatch::Part& p : parts)
                for (int k = 0; k < p.count; ++k) p.task(k);
            return;
        }
        std::lock_guard<std::mutex> oneBatch(runMutex_);
        Job job{&parts, count, std::min(threads, count) - 1};
        {
            std::lock_guard<std::mutex> lock(mutex_);
            while (static_cast<int>(workers_.size()) < job.helpers)
                workers_.emplace_back([this] { Work(); });
            current_ = &job;
            job.inside = 1;  // the caller
            ++generation_;
        }
        wake_.notify_all();
        TakeTasks(job);
        std::unique_lock<std::mutex> lock(mutex_);
        --job.inside;
        done_.wait(lock, [&] { return job.inside == 0; });
        current_ = nullptr;
    }

private:
    void Work() {
        onWorker = true;
        std::unique_lock<std::mutex> lock(mutex_);
        std::uint64_t seen = generation_;
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
            if (stop_) return;
            seen = generation_;
            Job* job = current_;
            if (!job || job->joined >= job->helpers) continue;
            ++job->joined;
            ++job->inside;
            lock.unlock();
            TakeTasks(*job);
            lock.lock();
            if (--job->inside == 0) done_.notify_all();
        }
    }

    std::atomic<int> threads_{DefaultWorkerThreads()};
    std::mutex runMutex_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::thread> workers_;
    Job* current_ = nullptr;
    std::uint64_t generation_ = 0;
    bool stop_ = false;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void SetWorkerThreads(int threads) { ThePool().SetThreads(threads); }
int WorkerThreads() { return ThePool().Threads(); }

// The hardware threads count every processor of the machine, also those the program may not
// use: 8 threads on 2 allowed processors only wait for each other.
int DefaultWorkerThreads() {
    cpu_set_t allowed;
    const int processors = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                               ? CPU_COUNT(&allowed)
                               : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(processors, 1, 8);
}

void WorkBatch::Run() {
    ThePool().Run(parts_);
    parts_.clear();
}

}  // namespace qthreads

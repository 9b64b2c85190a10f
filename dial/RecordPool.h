#pragma once
// Runs the records of the line families side by side on a small pool of worker threads, started
// once for the program's life (the first time there is more than one record to share) and never
// per computation. Every record is written by exactly one call and reads only the computation's
// inputs, so the result does not depend on the number of threads. The workers run plain
// arithmetic on the record: nothing of the GUI is ever touched from them.
#include <functional>
#include <utility>
#include <vector>

namespace dialfamilies {

// Threads that share the records, the calling thread included; 1 runs them in turn on the
// caller. The default is the machine's hardware threads, at most 8.
void SetRecordThreads(int threads);
int RecordThreads();

// The records of one or more families, gathered so that a computation wakes the workers once
// and waits for them once. A family adds its records with what they read (taken by value: it
// outlives the family function) and Run calls every one.
class RecordBatch {
public:
    // fill(k) for k = 0 .. count - 1.
    template <class Fn>
    void Add(int count, Fn&& fill) {
        if (count > 0) parts_.push_back(Part{count, std::function<void(int)>(std::forward<Fn>(fill))});
    }
    // Runs every record added and returns when every call has returned; the batch is then empty.
    // One batch runs at a time; callers on other threads wait their turn.
    void Run();

    struct Part {
        int count;
        std::function<void(int)> fill;
    };

private:
    std::vector<Part> parts_;
};

// A batch of one family.
template <class Fn>
void RunRecords(int count, Fn&& fill) {
    RecordBatch batch;
    batch.Add(count, std::forward<Fn>(fill));
    batch.Run();
}

}  // namespace dialfamilies

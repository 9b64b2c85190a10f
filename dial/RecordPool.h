#pragma once
// The records of the line families run side by side on the program's worker pool. Every record
// is written by exactly one call and reads only the computation's inputs, so the result does not
// depend on the number of threads; the records are plain arithmetic on the record.
#include <utility>

#include "platform/threads/WorkerPool.h"

namespace dialfamilies {

// The records of one or more families, gathered so that a computation wakes the workers once.
using RecordBatch = qthreads::WorkBatch;

inline void SetRecordThreads(int threads) { qthreads::SetWorkerThreads(threads); }
inline int RecordThreads() { return qthreads::WorkerThreads(); }

// A batch of one family.
template <class Fn>
void RunRecords(int count, Fn&& fill) {
    qthreads::RunTasks(count, std::forward<Fn>(fill));
}

}  // namespace dialfamilies

// The worker pool's default size.
#include "platform/threads/WorkerPool.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <vector>

namespace {

// A program started on a few of the machine's processors (taskset, a container's share) shares
// its batches among as many threads, where the machine's hardware threads would count them all.
TEST(WorkerPoolTest, TheDefaultIsTheProcessorsTheProgramMayRunOnAtMostEight) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::vector<int> processors;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) processors.push_back(cpu);
    for (std::size_t count : {std::size_t{1}, std::size_t{2}, std::size_t{3}, processors.size()}) {
        if (count > processors.size()) continue;
        cpu_set_t some;
        CPU_ZERO(&some);
        for (std::size_t i = 0; i < count; ++i) CPU_SET(processors[i], &some);
        ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        EXPECT_EQ(qthreads::DefaultWorkerThreads(), count > 8 ? 8 : static_cast<int>(count)) << count << " processors";
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
}

}  // namespace

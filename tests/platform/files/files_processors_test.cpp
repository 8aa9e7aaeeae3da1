// SPDX-License-Identifier: GPL-3.0-or-later
// The processors the program may use are those the process is let run on,
// as taskset or a container gives them, not all the machine has.
#include "platform/processors.h"

#include <gtest/gtest.h>

#include <sched.h>

namespace {

class ProcessorsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(sched_getaffinity(0, sizeof before_, &before_), 0); }
    void TearDown() override { sched_setaffinity(0, sizeof before_, &before_); }
    // The first `count` processors the process was let run on.
    bool RunOnFirst(int count) {
        cpu_set_t some;
        CPU_ZERO(&some);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
            if (CPU_ISSET(cpu, &before_)) {
                CPU_SET(cpu, &some);
                ++taken;
            }
        }
        return CPU_COUNT(&some) == count && sched_setaffinity(0, sizeof some, &some) == 0;
    }
    cpu_set_t before_;
};

TEST_F(ProcessorsTest, AreThoseTheProcessIsLetRunOn) {
    EXPECT_EQ(ProcessorsToUse(), static_cast<unsigned>(CPU_COUNT(&before_)));
    ASSERT_TRUE(RunOnFirst(1));
    EXPECT_EQ(ProcessorsToUse(), 1u);
    if (CPU_COUNT(&before_) >= 2) {
        ASSERT_TRUE(RunOnFirst(2));
        EXPECT_EQ(ProcessorsToUse(), 2u);
    }
}

} // namespace

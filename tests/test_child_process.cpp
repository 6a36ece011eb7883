// The process a test runs a scenario in: started afresh, so it inherits no
// lock that another thread of the test process held, and killed at its
// deadline with a message that says what it was doing.
#include "support/child_process.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

using testsupport::ChildOutcome;
using testsupport::runInChild;

// A lock that another thread holds for a moment as the scenario starts is
// free again in the scenario once that moment is over. A process forked
// from the test process would find it held by a thread it does not have,
// and wait for ever.
TEST(ChildProcess, ALockAnotherThreadHoldsAtTheCallIsReleasedInTheScenario)
{
    std::mutex lock;
    std::mutex m;
    std::condition_variable cv;
    bool held = false;
    std::thread holder([&] {
        const std::lock_guard<std::mutex> hold(lock);
        {
            const std::lock_guard<std::mutex> g(m);
            held = true;
        }
        cv.notify_one();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    {
        std::unique_lock<std::mutex> g(m);
        cv.wait(g, [&] { return held; });
    }
    const ChildOutcome child = runInChild([&] {
        const std::lock_guard<std::mutex> taken(lock);
        return QByteArray("taken");
    }, 5000);
    holder.join();
    ASSERT_TRUE(child.ranToItsEnd()) << child.describe().toStdString();
    EXPECT_EQ(child.output, QByteArray("taken"));
}

// A scenario that never returns is killed at its deadline, and the
// failure says so, with what the process printed.
TEST(ChildProcess, AScenarioThatNeverEndsIsKilledAndSaysWhatItWasDoing)
{
    const ChildOutcome child = runInChild([] {
        std::puts("waiting for a writer that never comes");
        std::fflush(stdout);
        for (;;)
            ::pause();
        return QByteArray();
    }, 300);
    EXPECT_FALSE(child.ranToItsEnd());
    EXPECT_TRUE(child.reached);
    EXPECT_FALSE(child.finished);
    const std::string why = child.describe().toStdString();
    EXPECT_EQ(why.rfind("timed out in its scenario after 300 ms; it printed:\n", 0), 0u) << why;
    EXPECT_NE(why.find("waiting for a writer that never comes"), std::string::npos) << why;
}

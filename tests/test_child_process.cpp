// The process a test runs a scenario in: started afresh, so it inherits no
// lock that another thread of the test process held, killed at its
// deadline or with the test process, with a message that says what it was
// doing.
#include "support/child_process.h"

#include <QCoreApplication>
#include <QProcess>

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <pwd.h>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>
#include <vector>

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

// A scenario that changes to another user is still killed with the test
// process: the kernel clears the parent-death signal on the change, and
// the change sets it again.
TEST(ChildProcess, AScenarioRunAsAnotherUserStillGoesWithTheTestProcess)
{
    const ChildOutcome child = runInChild([] {
        if (!testsupport::becomeUserNobody())
            return QByteArray("not the user nobody");
        int signal = 0;
        ::prctl(PR_GET_PDEATHSIG, &signal);
        return QByteArray::number(signal) + ' ' + QByteArray::number(::geteuid());
    }, 5000);
    ASSERT_TRUE(child.ranToItsEnd()) << child.describe().toStdString();
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const uid_t user = ::geteuid() == 0 ? nobody->pw_uid : ::geteuid();
    EXPECT_EQ(child.output, QByteArray::number(SIGKILL) + ' ' + QByteArray::number(user));
}

// A failure message shows the start and the end of what a process printed,
// and a sanitizer's report from its first line, where the frames that say
// what went wrong stand.
TEST(ChildProcess, AFailureShowsTheStartAndTheEndOfWhatTheProcessPrinted)
{
    const QByteArray filler = QByteArray("    #9 0x5555 in QCoreApplication::notify\n").repeated(1000);
    const struct {
        const char* name;
        QByteArray printed;
        std::vector<const char*> shown;
    } cases[] = {
        { "short", "[ RUN      ] A.B\nopened\n", { "[ RUN      ] A.B\nopened\n" } },
        { "long", "first line\n" + filler + "last line\n", { "first line\n", "last line\n", " bytes ...]\n" } },
        { "sanitizer", "[ RUN      ] A.B\n" + filler + "==12==ERROR: AddressSanitizer: heap-use-after-free\n"
              + "    #0 0x1 in fCommClose link.cpp:88\n" + filler + "SUMMARY: AddressSanitizer\n",
            { "==12==ERROR: AddressSanitizer: heap-use-after-free\n    #0 0x1 in fCommClose link.cpp:88\n",
                "SUMMARY: AddressSanitizer\n" } },
        { "undefined behaviour", filler + "value.cpp:12:5: runtime error: signed integer overflow\n" + filler,
            { "value.cpp:12:5: runtime error: signed integer overflow\n" } },
    };
    for (const auto& c : cases) {
        const QByteArray shown = testsupport::consoleExcerpt(c.printed);
        for (const char* part : c.shown)
            EXPECT_TRUE(shown.contains(part)) << c.name << ": " << part;
        EXPECT_LE(shown.size(), 12200) << c.name;
    }
}

// A marker for a process of one call that this process was not started
// for stops the test binary at once, and it says why.
TEST(ChildProcess, AStrayMarkerInTheEnvironmentStopsTheBinaryAndSaysWhy)
{
    QProcess tests;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VARNSET_TEST_CHILD"), QStringLiteral("0 1 ChildProcess.None"));
    tests.setProcessEnvironment(env);
    tests.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_list_tests") });
    ASSERT_TRUE(tests.waitForFinished(30000)) << "still running";
    EXPECT_EQ(tests.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tests.exitCode(), 1);
    const QByteArray said = tests.readAllStandardError();
    EXPECT_TRUE(said.contains("VARNSET_TEST_CHILD is set")) << said.toStdString();
    EXPECT_TRUE(said.contains("not started by process 1")) << said.toStdString();
}

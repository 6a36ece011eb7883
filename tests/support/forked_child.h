#pragma once
// Runs a piece of a test in a forked child of the test process: the child
// starts from the parent's state at the fork (its windows, its files, the
// simulator's port) and whatever it does to the process (a file-size
// limit, a signal that ends it, a call that never returns) stays with it.
// The parent waits a bounded time, so a child that hangs fails its test
// instead of hanging the run.
#include <QByteArray>

#include <functional>

namespace testsupport {

struct ChildOutcome {
    bool finished = false; // false: still running at the deadline, so killed
    int status = 0;        // as waitpid() gives it
    QByteArray output;     // what the child's body returned

    // The child ran its body to the end and exited with 0.
    bool ranToItsEnd() const;
    // For a failure message: "exit 0", "killed by signal 25", "timed out".
    QByteArray describe() const;
};

// The child runs `body`, hands its result to the parent through a pipe and
// exits with _exit(0), so no destructor of the parent's objects runs twice.
// The body must not use gtest's assertions: they would fail in the child
// only. It is killed when it has not ended after `timeoutMs`.
ChildOutcome runInChild(const std::function<QByteArray()>& body, int timeoutMs = 10000);

} // namespace testsupport

#pragma once
// Runs a scenario of a test in a process of its own, so that whatever it does
// to the process (a file-size limit, a signal that ends it, another user,
// a call that never returns) stays there.
//
// The process is not a fork of the test process: a fork of a process with
// threads (the simulator's, Qt's thread pool) inherits the locks they held,
// and the first allocation or painting in the child can wait on one for
// ever. The test binary is started afresh instead, for just the test that
// asks, with a marker in its environment. It runs that test from its start
// up to the same call, which there runs the scenario, hands its result back
// through a pipe and ends the process. The scenario thus starts from the
// state the test built before the call, but rebuilt in the new process: a
// file it writes is in that process's own folders, so it reports whatever
// the test wants to check of them in its result.
//
// The parent waits with a deadline: a process that does not reach the
// scenario, or does not finish it, is killed and the test fails saying so.
#include <QByteArray>

#include <functional>

namespace testsupport {

struct ChildOutcome {
    bool reached = false;  // the process came to the scenario
    bool finished = false; // it ended before its deadline
    int status = 0;        // as waitpid() gives it
    QByteArray output;     // what the scenario returned
    QByteArray console;    // what the process printed, for a failure message
    int timeoutMs = 0;     // the scenario's deadline
    QByteArray problem;    // why no process could be started

    // The scenario ran to its end and the process exited with 0.
    bool ranToItsEnd() const;
    // For a failure message: what the process was doing when it failed or
    // was killed ("timed out in its scenario after 5000 ms", "exit 1 before
    // its scenario"), with what it printed: the start and the end of a
    // long printing.
    QByteArray describe() const;
};

// Runs `body` in a new process of the test binary, as above, and returns
// what it returned. The body must not use gtest's assertions: they would
// fail in the other process only. The process is killed when it has not
// come to the body within a minute and a half of starting (it builds the
// test's state first), or has not ended `timeoutMs` after that.
ChildOutcome runInChild(const std::function<QByteArray()>& body, int timeoutMs = 10000);

// Called as each test starts: a test's calls of runInChild are counted
// from its start, so that the new process runs the same call.
void startCountingChildRuns();

// In a scenario: goes on as the user nobody when the process runs as root
// (root may open any file, a user may not). The kernel clears the
// parent-death signal on a change of user, so it is set again: the process
// still goes when the test process does. False if the user could not be
// changed, or the test process is gone already.
bool becomeUserNobody();

// What a failure message shows of a process's printing: all of a short
// one; of a long one its start and its end. A sanitizer's report counts
// from its first line, where the frames that tell what went wrong stand.
QByteArray consoleExcerpt(const QByteArray& printed);

} // namespace testsupport

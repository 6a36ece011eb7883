#include "support/forked_child.h"

#include <QElapsedTimer>
#include <QThreadPool>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

bool ChildOutcome::ranToItsEnd() const { return finished && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

QByteArray ChildOutcome::describe() const
{
    if (!finished)
        return "timed out";
    if (WIFSIGNALED(status))
        return "killed by signal " + QByteArray::number(WTERMSIG(status));
    return "exit " + QByteArray::number(WEXITSTATUS(status));
}

ChildOutcome runInChild(const std::function<QByteArray()>& body, int timeoutMs)
{
    ChildOutcome outcome;
    // The child has none of the parent's threads, but Qt's thread pool
    // would still count its idle ones as there: work handed to them (Qt's
    // painting scales images on them) would wait forever. With the pool
    // emptied first, the child's pool starts threads of its own.
    QThreadPool::globalInstance()->waitForDone(timeoutMs);
    int fds[2];
    if (::pipe(fds) != 0)
        return outcome;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return outcome;
    }
    if (child == 0) {
        ::close(fds[0]);
        const QByteArray out = body();
        qsizetype sent = 0;
        while (sent < out.size()) {
            const ssize_t n = ::write(fds[1], out.constData() + sent, static_cast<size_t>(out.size() - sent));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                ::_exit(1);
            sent += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    QElapsedTimer clock;
    clock.start();
    // The output until the child closes the pipe (it ends), or the deadline.
    bool ended = false;
    while (!ended) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            break;
        pollfd p { fds[0], POLLIN, 0 };
        const int r = ::poll(&p, 1, static_cast<int>(left));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        char buf[4096];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ended = true;
        else
            outcome.output.append(buf, n);
    }
    ::close(fds[0]);
    if (!ended)
        ::kill(child, SIGKILL);
    while (::waitpid(child, &outcome.status, 0) < 0 && errno == EINTR) {
    }
    outcome.finished = ended;
    return outcome;
}

} // namespace testsupport

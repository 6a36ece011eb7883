#include "support/child_process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <spawn.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testsupport {

namespace {

// The environment variable that makes a test process the new process of
// one call: "<call> <parent pid> <test name>".
constexpr char kMarker[] = "VARNSET_TEST_CHILD";
// The descriptor the new process reports on.
constexpr int kReportFd = 3;
// The first byte of a report: the process has come to the scenario.
constexpr char kReached = '>';
// Time to start the binary and build the test's state up to the call.
constexpr int kReachMs = 90000;
// What of the process's printing a failure message shows at most: bytes
// from its start, and from its end.
constexpr qsizetype kConsoleHead = 8000;
constexpr qsizetype kConsoleTail = 4000;

struct Role {
    bool isChild = false;
    std::string test;
    int call = -1;
    pid_t parent = 0;
};

Role readRole()
{
    Role role;
    const char* marker = std::getenv(kMarker);
    if (!marker)
        return role;
    int used = 0;
    int parent = 0;
    if (std::sscanf(marker, "%d %d %n", &role.call, &parent, &used) != 2 || used == 0)
        return role;
    role.test = marker + used;
    role.parent = parent;
    role.isChild = true;
    // A process the test itself starts must not hold the report open (the
    // parent reads it to its end), nor take this process's role.
    ::fcntl(kReportFd, F_SETFD, FD_CLOEXEC);
    ::unsetenv(kMarker);
    // A parent killed at its own deadline takes this process with it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) {
        // Not started by that test process, or that process is gone: a
        // marker left in the environment by hand, say.
        std::fprintf(stderr,
            "varnset_tests: %s is set (\"%s\"), but this process was not started by process %d for that "
            "test; unset %s to run the tests\n",
            kMarker, marker, parent, kMarker);
        ::_exit(1);
    }
    // What it printed so far shows in the parent's message if it is killed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return role;
}

Role& role()
{
    static Role r = readRole();
    return r;
}

// At start-up, before the test could start a process of its own.
[[maybe_unused]] const bool g_roleRead = (role(), true);

int g_calls = 0;

std::string currentTest()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->test_suite_name()) + '.' + info->name() : std::string();
}

bool writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// In the new process: the scenario, its result to the parent, and the end
// of the process (no destructor of the test's objects runs, as the test
// goes on only in the parent).
[[noreturn]] void runHere(const std::function<QByteArray()>& body)
{
    if (!writeAll(kReportFd, &kReached, 1))
        ::_exit(1);
    const QByteArray out = body();
    const bool sent = writeAll(kReportFd, out.constData(), out.size());
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(sent ? 0 : 1);
}

// The parent's environment for the new process: without what would make
// gtest run other tests, more than once, or into the parent's files.
std::vector<std::string> childEnvironment(const std::string& marker, const QString& tmp)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        if (name.rfind("GTEST_", 0) == 0 || name == "TEST_PREMATURE_EXIT_FILE" || name == "XML_OUTPUT_FILE"
            || name == "TMPDIR" || name == kMarker)
            continue;
        env.push_back(entry);
    }
    env.push_back(std::string(kMarker) + '=' + marker);
    env.push_back("TMPDIR=" + QFile::encodeName(tmp).toStdString());
    return env;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> p;
    for (std::string& s : strings)
        p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

// waitpid() within `ms`; a process still there then is killed.
int reap(pid_t pid, qint64 ms)
{
    int status = 0;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR))
            return status;
        if (clock.elapsed() >= ms)
            break;
        ::usleep(10000);
    }
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Stands for what an excerpt leaves out.
QByteArray gap(qint64 bytes) { return "[... " + QByteArray::number(bytes) + " bytes ...]\n"; }

// The printing of a process, with what lies between its start and its
// end left out of a long one (read so, it never takes much memory).
QByteArray excerptOfFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    constexpr qint64 kWhole = 1 << 20;
    if (f.size() <= kWhole)
        return consoleExcerpt(f.readAll());
    QByteArray start = f.read(kWhole / 2);
    f.seek(f.size() - kWhole / 2);
    return consoleExcerpt(start + '\n' + gap(f.size() - kWhole) + f.readAll());
}

ChildOutcome runElsewhere(const std::string& test, int call, int timeoutMs)
{
    ChildOutcome outcome;
    outcome.timeoutMs = timeoutMs;
    // The new process's temporary folder: what it leaves there (it ends
    // without its destructors) goes with this one. Others may pass through
    // it, as through /tmp, so that a scenario run as another user reaches
    // its test's files.
    QTemporaryDir scratch;
    if (!scratch.isValid() || ::chmod(QFile::encodeName(scratch.path()).constData(), 0711) != 0) {
        outcome.problem = "no temporary folder for the process";
        return outcome;
    }
    const QString console = scratch.filePath(QStringLiteral("console.txt"));
    const QString tmp = scratch.filePath(QStringLiteral("tmp"));
    ::mkdir(QFile::encodeName(tmp).constData(), 0711);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        outcome.problem = "no pipe for the process";
        return outcome;
    }
    if (fds[1] == kReportFd) { // dup2() onto itself would leave it close-on-exec
        const int moved = ::fcntl(fds[1], F_DUPFD_CLOEXEC, kReportFd + 1);
        ::close(fds[1]);
        fds[1] = moved;
    }

    std::vector<std::string> args { "varnset_tests", "--gtest_filter=" + test };
    std::vector<std::string> env
        = childEnvironment(std::to_string(call) + ' ' + std::to_string(::getpid()) + ' ' + test, tmp);
    const QByteArray consolePath = QFile::encodeName(console);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, consolePath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kReportFd);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, pointersTo(args).data(),
        pointersTo(env).data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        outcome.problem = QByteArray("the test binary could not be started: ") + std::strerror(spawned);
        return outcome;
    }

    // The report until the process closes it (it ends), or the deadline:
    // first to come to the scenario, then to finish it.
    QElapsedTimer clock;
    clock.start();
    qint64 deadline = kReachMs;
    bool ended = false;
    while (!ended) {
        const qint64 left = deadline - clock.elapsed();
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
        if (n <= 0) {
            ended = true;
            break;
        }
        qsizetype from = 0;
        if (!outcome.reached) {
            outcome.reached = buf[0] == kReached;
            from = 1;
            deadline = clock.elapsed() + timeoutMs;
        }
        outcome.output.append(buf + from, n - from);
    }
    ::close(fds[0]);
    // A process that closed its report ends at once; one that did not, or
    // hangs on its way out, is killed.
    outcome.status = reap(pid, ended ? std::max<qint64>(1000, deadline - clock.elapsed()) : 0);
    outcome.finished = ended;
    outcome.console = excerptOfFile(console);
    return outcome;
}

QByteArray exitOf(int status)
{
    if (WIFSIGNALED(status))
        return "killed by signal " + QByteArray::number(WTERMSIG(status));
    return "exit " + QByteArray::number(WEXITSTATUS(status));
}

} // namespace

bool ChildOutcome::ranToItsEnd() const
{
    return reached && finished && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QByteArray ChildOutcome::describe() const
{
    if (!problem.isEmpty())
        return problem;
    QByteArray what;
    if (!finished && !reached)
        what = "did not come to its scenario within " + QByteArray::number(kReachMs / 1000) + " s";
    else if (!finished)
        what = "timed out in its scenario after " + QByteArray::number(timeoutMs) + " ms";
    else if (!reached)
        what = exitOf(status) + " before its scenario";
    else
        what = exitOf(status) + " in its scenario";
    if (!console.isEmpty())
        what += "; it printed:\n" + console;
    return what;
}

ChildOutcome runInChild(const std::function<QByteArray()>& body, int timeoutMs)
{
    const int call = g_calls++;
    const std::string test = currentTest();
    if (role().isChild && role().call == call && role().test == test)
        runHere(body);
    return runElsewhere(test, call, timeoutMs);
}

void startCountingChildRuns() { g_calls = 0; }

bool becomeUserNobody()
{
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0
            || ::setuid(nobody->pw_uid) != 0)
            return false;
    }
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A test process that went before the signal was set again is not
    // there to send it.
    return !role().isChild || ::getppid() == role().parent;
}

QByteArray consoleExcerpt(const QByteArray& printed)
{
    // A sanitizer's report is what a failure message must show from its
    // start; what the process printed before it is left out.
    qsizetype from = 0;
    for (const char* report : { "ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:" }) {
        const qsizetype at = printed.indexOf(report);
        if (at >= 0) {
            from = printed.lastIndexOf('\n', at) + 1;
            break;
        }
    }
    const QByteArray before = from > 0 ? gap(from) : QByteArray();
    const QByteArray rest = printed.mid(from);
    if (rest.size() <= kConsoleHead + kConsoleTail)
        return before + rest;
    return before + rest.left(kConsoleHead) + '\n' + gap(rest.size() - kConsoleHead - kConsoleTail)
        + rest.right(kConsoleTail);
}

} // namespace testsupport

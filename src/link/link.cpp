#include "link/link.h"

#include "base/errors.h"
#include "base/line_settings.h"
#include "base/shared_state.h"
#include "link/line_time.h"
#include "link/modbus_ascii.h"
#include "link/port_failure.h"
#include "platform/clock.h"
#include "platform/serial_ports.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QTimer>

#include <poll.h>
#include <sys/timerfd.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace varn {
namespace {

const QString kRead = QStringLiteral("Read...");
const QString kWrite = QStringLiteral("Write...");
const QString kReadError = QStringLiteral("Read Error");
const QString kWriteError = QStringLiteral("Write Error");

constexpr int kNoVerdict = -2;

std::function<void(int)> g_lineEventHandler;
std::function<void(const QByteArray&)> g_frameRecorder;
bool g_busy = false;
bool g_readStatusHeld = false;
QString g_openFailure; // why the last fCommOpen failed

// How many more characters the frame being received needs at the least
// before it can decide anything: the rest of its header (colon, station,
// function, byte count), then the rest of the frame its header announces. A
// header that announces nothing known asks for one character at a time.
int fCharsStillNeeded(const QByteArray& partial)
{
    constexpr int kHeader = 7; // ":" station function byte-count
    if (partial.isEmpty())
        return kHeader;
    if (partial.size() < 5)
        return kHeader - static_cast<int>(partial.size());
    const int function = fHexValue(partial, 3, 2);
    int total = 0;
    if (function < 0)
        return 1;
    if (function & 0x80) {
        total = 11; // exception: ":" station function code LRC CR LF
    } else if (function == kFuncWrite) {
        total = 17;
    } else if (function == kFuncRead) {
        if (partial.size() < kHeader)
            return kHeader - static_cast<int>(partial.size());
        const int count = fHexValue(partial, 5, 2);
        if (count < 0)
            return 1;
        total = 11 + 2 * count;
    } else {
        return 1;
    }
    return std::max(1, total - static_cast<int>(partial.size()));
}

// A timer to the nanosecond for the sleeps through the line, watched by
// the event loop: Qt's timers keep whole milliseconds, and a sleep that
// ends up to a millisecond early finds the last character of a reply still
// on the line (one wait on the port more), one that ends late adds latency.
// A timerfd on the monotonic clock, which the steady clock reads.
class LineTimer {
public:
    // False when there is no such timer here; the caller sleeps on a Qt
    // timer instead.
    bool arm(std::chrono::steady_clock::time_point at)
    {
        if (fd < 0 && !open())
            return false;
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
        itimerspec spec {};
        spec.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
        spec.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
        fired = false;
        return ::timerfd_settime(fd, TFD_TIMER_ABSTIME, &spec, nullptr) == 0;
    }
    bool hasFired() const { return fired; }

private:
    bool open()
    {
        if (failed)
            return false;
        fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd < 0) {
            failed = true;
            return false;
        }
        notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this] {
            std::uint64_t expirations = 0;
            if (::read(fd, &expirations, sizeof expirations) == sizeof expirations)
                fired = true;
        });
        return true;
    }

    int fd = -1;
    bool failed = false;
    bool fired = false;
    QSocketNotifier* notifier = nullptr; // lives as long as the link
};

// The one serial port and everything the master keeps about it between
// exchanges. Its reply wait is a single object made once: it wakes when
// the port has bytes, takes them in bulk into the frame being assembled,
// and ends when a received line decides the exchange.
class PortLink {
public:
    PortLink()
    {
        QObject::connect(&port, &QSerialPort::errorOccurred, &port, [this](QSerialPort::SerialPortError e) {
            const int event = fLineEventFromQtError(static_cast<int>(e));
            if (event && g_lineEventHandler)
                g_lineEventHandler(event);
            // A device that went away shows as read errors; the port is
            // closed once the port's own code has unwound.
            if (e != QSerialPort::NoError && !hangUpCheckQueued) {
                hangUpCheckQueued = true;
                QMetaObject::invokeMethod(
                    &port,
                    [this] {
                        hangUpCheckQueued = false;
                        closeIfHungUp();
                    },
                    Qt::QueuedConnection);
            }
        });
        QObject::connect(&port, &QSerialPort::readyRead, &port, [this] { takeInput(); });
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        // The time-out only has to wake the wait; the wait reads the clock.
        QObject::connect(&timer, &QTimer::timeout, &timer, [] {});
        release.setSingleShot(true);
        QObject::connect(&release, &QTimer::timeout, &release, [this] { releaseNotifier(); });
    }

    QSerialPort port;
    bool lost = false; // closed by closeIfHungUp, not opened or closed since

    // A hung-up descriptor (its device is gone) reads as ended at once and
    // never waits again: closed here, so that nothing spins on it.
    void closeIfHungUp()
    {
        const int fd = static_cast<int>(port.handle());
        if (!port.isOpen() || fd < 0)
            return;
        pollfd p { fd, 0, 0 };
        if (::poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLNVAL))) {
            port.close();
            lost = true;
        }
    }

    // Opens: the input of an earlier session is not trusted. What was
    // learnt about the line, and a reply still owed on it, belong to its
    // device.
    void opened(const QString& device)
    {
        lost = false;
        held = nullptr;
        release.stop();
        minChars = -1;
        assembler.clear();
        dirty = true;
        if (device != lineDevice) {
            lineDevice = device;
            echoes = false;
            recoveryStation = -1;
            pace = Pace::Unknown;
        }
        const LineFormat f = fSettingsLineFormat();
        if (!(f == format)) {
            format = f;
            pace = Pace::Unknown;
        }
    }

    // One read or write: recovery after an earlier failure with the same
    // station, flush when needed, the request, then the wait. `sent` tells
    // whether the request went out (false: a failure outside the wait).
    int exchange(const QByteArray& request, const ReplyExpectation& expect, QByteArray& reply, bool& sent,
        bool& cancelled)
    {
        sent = false;
        cancelled = false;
        if (!port.isOpen())
            return kErrTimeOut;
        platform::Clock& clk = platform::clock();
        if (recoveryStation == (expect.station & 0xFF)) {
            // A reply of the failed exchange may still be on its way, and
            // nothing in a Modbus ASCII reply tells whose it is: let it land
            // and throw it away before this request goes out.
            if (clk.tickMs() < recoverUntil && !recover(recoveryStation, recoverUntil))
                return kErrTimeOut;
            recoveryStation = -1;
            dirty = true;
        }
        if (!flushIfNeeded() || !send(request)) {
            closeIfHungUp();
            return kErrTimeOut;
        }
        const Steady::time_point sentAt = Steady::now();
        sent = true;
        if (g_frameRecorder)
            g_frameRecorder(request);

        this->expect = &expect;
        this->request = request;
        verdict = kNoVerdict;
        copies = 0;
        echoSeen = false;
        mode = Mode::Reply;
        nTickDeadline = clk.tickMs() + nTimeOutMs;
        bool slept = false;
        bool wholeAtFirstLook = false;
        if (pace == Pace::Kept)
            slept = sleepThroughLine(sentAt, wholeAtFirstLook);
        int code = kNoVerdict;
        while (code == kNoVerdict) {
            if (verdict != kNoVerdict) {
                code = verdict;
                break;
            }
            nTickNow = clk.tickMs();
            if (nTickNow > nTickDeadline) {
                code = kErrTimeOut;
                break;
            }
            if (!port.isOpen()) {
                // Closed under the wait (Stop): what arrived so far cannot
                // be a whole reply.
                cancelled = true;
                verdictFrame = assembler.partial();
                code = kErrNoResponse;
                break;
            }
            takeInput();
            if (verdict != kNoVerdict) {
                code = verdict;
                break;
            }
            releaseNotifier();
            wakeAfter(fCharsStillNeeded(assembler.partial()));
            const std::int64_t left = nTickDeadline - nTickNow + 1;
            timer.start(static_cast<int>(std::min<std::int64_t>(left, 1 << 30)));
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            code = verdict;
        }
        timer.stop();
        mode = Mode::Idle;
        this->expect = nullptr;
        if (held)
            release.start(kReleaseAfterMs);
        if (expect.function == kFuncRead && code == kErrOk) {
            const Steady::time_point now = Steady::now();
            learnPace(slept, wholeAtFirstLook, now - sentAt,
                std::chrono::nanoseconds(fLineTimeNs(static_cast<int>(request.size() + verdictFrame.size()), format)));
        }
        if (code == kErrTimeOut)
            verdictFrame = assembler.partial();
        reply = verdictFrame;
        verdictFrame.clear();

        // What the reads learn about the line's echo: a read whose reply came
        // without its request coming back first runs on a line that does not
        // echo.
        if (expect.function == kFuncRead && (echoSeen || code == kErrOk))
            echoes = echoSeen;
        if (code == kErrTimeOut || code == kErrNoResponse) {
            recoveryStation = expect.station & 0xFF;
            recoverUntil = clk.tickMs() + nTimeOutMs;
            dirty = true;
        }
        return code;
    }

    bool sendRaw(const QByteArray& frame)
    {
        if (!port.isOpen() || !send(frame))
            return false;
        if (g_frameRecorder)
            g_frameRecorder(frame);
        return true;
    }

    void forget()
    {
        lost = false;
        assembler.clear();
        dirty = true;
        lineDevice.clear();
        echoes = false;
        recoveryStation = -1;
        pace = Pace::Unknown;
    }

    void discardInput()
    {
        assembler.clear();
        dirty = true;
    }

private:
    enum class Mode { Idle, Reply, Recovery };
    using Steady = std::chrono::steady_clock;

    // Whether the line takes the time its baud rate says. A real serial
    // line does; a pseudo-terminal (a simulator, a network bridge) may
    // deliver far faster than the rate the port was opened with, and there
    // a sleep through the line time would only add latency. Until a reply
    // has shown which, the wait looks at the port at once.
    enum class Pace { Unknown, Kept, Faster };

    // A read's good reply that took no less than its request and itself
    // take on the line shows that the line keeps its pace; one that came
    // sooner, that it does not. After a sleep, a reply already whole at the
    // first look may have been whole before the sleep ended: the next wait
    // finds out again rather than risk a sleep too long. (Only reads teach
    // this: on a line that echoes, a write's echo looks like its reply.)
    void learnPace(bool slept, bool wholeAtFirstLook, Steady::duration took, Steady::duration lineTime)
    {
        if (pace == Pace::Faster)
            return;
        if (slept)
            pace = wholeAtFirstLook ? Pace::Unknown : Pace::Kept;
        else
            pace = took >= lineTime ? Pace::Kept : Pace::Faster;
    }

    // When a reply of `replyChars` characters to the request sent at
    // `sentAt` can be complete at the earliest; the time-out bounds it.
    Steady::time_point replyDone(Steady::time_point sentAt, int replyChars) const
    {
        const std::int64_t timeOutNs = static_cast<std::int64_t>(std::max(0, nTimeOutMs)) * 1'000'000;
        return sentAt
            + std::chrono::nanoseconds(
                std::min(fLineTimeNs(static_cast<int>(request.size()) + replyChars, format), timeOutNs));
    }

    static bool worthSleeping(Steady::time_point until)
    {
        return fSleepMsBeforeReply(std::chrono::nanoseconds(until - Steady::now()).count()) > 0;
    }

    // The notifier through which the port reads its descriptor: a child of
    // the port, made anew at each opening. Without one (another serial port
    // implementation) there is nothing to hold back and the wait does not
    // sleep.
    QSocketNotifier* readNotifier()
    {
        const qintptr fd = port.handle();
        for (QSocketNotifier* n : port.findChildren<QSocketNotifier*>(QString(), Qt::FindDirectChildrenOnly))
            if (n->type() == QSocketNotifier::Read && n->socket() == fd)
                return n;
        return nullptr;
    }

    // Holds the port's read notifier off, so that arriving characters wake
    // nothing and wait in the kernel. False when there is none to hold.
    bool holdNotifier()
    {
        release.stop();
        if (!held || held->socket() != port.handle()) {
            held = readNotifier();
            if (!held)
                return false;
        }
        if (held->isEnabled())
            held->setEnabled(false);
        return true;
    }

    // Gives the notifier back to the port: for a wait on the port, and
    // once the line has been idle a while, so that input nobody asked for
    // and a port that went away are seen between exchanges. Exchanges that
    // follow one another closely keep it off throughout.
    void releaseNotifier()
    {
        release.stop();
        if (held && port.isOpen() && !held->isEnabled())
            held->setEnabled(true);
        held = nullptr;
    }

    // Sleeps through the time the reply must take on the line. Mostly in
    // one step, until the request and the whole reply the request asks for
    // can have crossed it: a good reply is then there at the first look,
    // and the wait wakes once. An exception reply, which is shorter, is
    // seen that much later: the failure waits, a good exchange does not.
    // Now and then (kPaceCheckEvery) the sleep goes in two steps instead,
    // first until the shortest reply (an exception) can have crossed and
    // then, once the header of the reply has told its length, until the
    // whole of it can have: a reply already whole at that first look shows
    // a line faster than its rate, which the one-step sleep cannot see.
    // The port's notifier is held off meanwhile; each step ends with a look
    // at what the kernel holds. Window events are served throughout, and
    // closing the port (Stop, closing the window) ends the sleep. The last
    // characters, due within what a timer cannot keep, are waited for on
    // the descriptor itself. True when it slept; `wholeAtFirstLook` tells
    // whether a two-step sleep's first look already found the exchange
    // decided.
    bool sleepThroughLine(Steady::time_point sentAt, bool& wholeAtFirstLook)
    {
        const int expected = fExpectedReplyChars(*expect);
        const bool check = expected <= kShortestReplyChars || sentAt - lastPaceCheck >= kPaceCheckEvery;
        const Steady::time_point first = replyDone(sentAt, check ? kShortestReplyChars : expected);
        if (!worthSleeping(first) || port.bytesAvailable() > 0 || !holdNotifier())
            return false;
        sleepUntil(first);
        lookAtPort();
        if (!check) {
            awaitTail();
            return true;
        }
        lastPaceCheck = sentAt;
        wholeAtFirstLook = decided();
        if (wholeAtFirstLook)
            return true;
        // The header is the reply's: on a line that echoes, the echo has
        // passed while the request did.
        const int chars = fReplyCharsFromHeader(assembler.partial(), *expect);
        if (chars <= kShortestReplyChars)
            return true;
        const Steady::time_point whole = replyDone(sentAt, chars);
        if (worthSleeping(whole)) {
            sleepUntil(whole);
            lookAtPort();
        }
        awaitTail();
        return true;
    }

    void sleepUntil(Steady::time_point until)
    {
        if (lineTimer.arm(until)) {
            while (port.isOpen() && !lineTimer.hasFired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            return;
        }
        while (port.isOpen()) {
            const int ms = fSleepMsBeforeReply(std::chrono::nanoseconds(until - Steady::now()).count());
            if (ms <= 0)
                break;
            timer.start(ms);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        timer.stop();
    }

    // Waits on the descriptor, for no longer than a timer could keep, for
    // the rest of a reply that is due now.
    void awaitTail()
    {
        const Steady::time_point until = Steady::now() + std::chrono::nanoseconds(kShortestSleepNs);
        while (!decided() && port.isOpen()) {
            const auto left = std::chrono::nanoseconds(until - Steady::now()).count();
            if (left <= 0)
                return;
            // A minimum count above what is still to come would hold the
            // wait back; one below it costs a wake more at most.
            const int still = fCharsStillNeeded(assembler.partial());
            if (minChars > still)
                wakeAfter(still);
            const timespec t { static_cast<time_t>(left / 1'000'000'000), static_cast<long>(left % 1'000'000'000) };
            pollfd p { static_cast<int>(port.handle()), POLLIN, 0 };
            if (::ppoll(&p, 1, &t, nullptr) != 1 || !(p.revents & POLLIN))
                return;
            if (!lookAtPort())
                return;
        }
    }

    // Takes what the kernel holds for the port straight from its descriptor
    // while the port's notifier is held off, so that the port is never
    // woken for input already taken. A read that fails is left for the port
    // to find (and report) once it has its notifier again. False when
    // nothing was read.
    bool lookAtPort()
    {
        const int fd = port.isOpen() ? static_cast<int>(port.handle()) : -1;
        char buf[4096];
        bool any = false;
        while (fd >= 0 && !decided()) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            any = true;
            if (feed(buf, n) < n)
                dirty = true; // what follows the deciding line
            if (n < static_cast<ssize_t>(sizeof buf))
                break;
        }
        return any;
    }

    // Writes the request straight to the descriptor; only what the device
    // does not take at once goes through the port's own buffer.
    bool send(const QByteArray& bytes)
    {
        const int fd = static_cast<int>(port.handle());
        qsizetype done = 0;
        while (fd >= 0 && done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
            if (n > 0)
                done += n;
            else if (n < 0 && errno == EINTR)
                continue;
            else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                return false;
            else
                break;
        }
        if (done < bytes.size())
            return port.write(bytes.constData() + done, bytes.size() - done) == bytes.size() - done;
        return true;
    }

    // Clears both directions of the port when an error left the line in
    // doubt or when bytes are known to wait that no request of ours asked
    // for: left after a decided reply, or taken while no exchange waited.
    // After a clean exchange the kernel is not asked: a byte that came since
    // is seen here if the port read it outside a wait; one still in the
    // kernel meets the next wait, which drops what does not answer its
    // request.
    bool flushIfNeeded()
    {
        if (!dirty && assembler.empty() && port.bytesAvailable() == 0 && port.bytesToWrite() == 0)
            return true;
        assembler.clear();
        dirty = false;
        return port.clear(QSerialPort::AllDirections);
    }

    // Waits until `until` while discarding what arrives; a whole frame from
    // `station` is the late reply itself, after which nothing more is owed.
    // False when the port was closed meanwhile.
    bool recover(int station, std::int64_t until)
    {
        platform::Clock& clk = platform::clock();
        mode = Mode::Recovery;
        releaseNotifier();
        recoveryLanded = false;
        this->recoveringStation = station;
        bool open = true;
        while (!recoveryLanded) {
            const std::int64_t now = clk.tickMs();
            if (now >= until)
                break;
            if (!port.isOpen()) {
                open = false;
                break;
            }
            takeInput();
            if (recoveryLanded)
                break;
            wakeAfter(fCharsStillNeeded(assembler.partial()));
            timer.start(static_cast<int>(std::min<std::int64_t>(until - now, 1 << 30)));
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        timer.stop();
        mode = Mode::Idle;
        return open && port.isOpen();
    }

    // Takes every byte the port holds. Outside a wait the bytes are nobody's
    // and are dropped; the next request flushes the line first.
    void takeInput()
    {
        if (mode == Mode::Idle) {
            if (port.bytesAvailable() > 0) {
                port.skip(port.bytesAvailable());
                discardInput();
            }
            return;
        }
        char buf[4096];
        while (port.bytesAvailable() > 0) {
            const qint64 n = port.read(buf, sizeof buf);
            if (n <= 0)
                break;
            const qsizetype used = feed(buf, static_cast<qsizetype>(n));
            if (used < n || decided()) {
                // The exchange is decided; what follows its line stays
                // unread until the next request flushes it.
                if (used < n || port.bytesAvailable() > 0)
                    dirty = true;
                return;
            }
        }
    }

    // The line wakes the wait only once `chars` characters are waiting (the
    // terminal's minimum count, which poll() honours), so a slow line wakes
    // it once or twice a frame rather than once a character. The wait's
    // time-out still ends it whatever arrives. The count stays as it is
    // between exchanges: bytes nobody asked for are flushed before the next
    // request anyway, and a fast line never needs it changed.
    void wakeAfter(int chars)
    {
        chars = std::clamp(chars, 1, 255);
        const int fd = static_cast<int>(port.handle());
        if (fd < 0 || chars == minChars)
            return;
        if (minChars < 0 && ::tcgetattr(fd, &lineSettings) != 0)
            return;
        lineSettings.c_cc[VMIN] = static_cast<cc_t>(chars);
        lineSettings.c_cc[VTIME] = 0;
        if (::tcsetattr(fd, TCSANOW, &lineSettings) == 0)
            minChars = chars;
    }

    bool decided() const { return mode == Mode::Reply ? verdict != kNoVerdict : recoveryLanded; }

    // Returns how many bytes were used before the exchange was decided.
    qsizetype feed(const char* data, qsizetype n)
    {
        const char* p = data;
        const char* const end = data + n;
        QByteArray line;
        while (p < end) {
            switch (assembler.take(p, end, line)) {
            case FrameAssembler::kNeedMore: break;
            case FrameAssembler::kOverlong:
                if (mode == Mode::Reply) {
                    verdict = kErrNoResponse;
                    verdictFrame = line;
                }
                break;
            case FrameAssembler::kFrame: judge(line); break;
            }
            if (decided())
                return p - data;
        }
        return n;
    }

    void judge(const QByteArray& line)
    {
        if (mode == Mode::Recovery) {
            if (fLrcCheck(line) == 0 && fHexValue(line, 1, 2) == recoveringStation)
                recoveryLanded = true;
            return;
        }
        if (line == request)
            echoSeen = true;
        QByteArray f;
        const int v = fJudgeReply(line, *expect, &f);
        if (v == kReplyDrop)
            return;
        if (v == kErrOk && expect->function == kFuncWrite) {
            // A write's reply is its request again. On a line that echoes,
            // the first copy is the adapter's and only the second is the
            // instrument's.
            ++copies;
            if (echoes && copies < 2)
                return;
        }
        verdict = v;
        verdictFrame = v == kErrNoResponse ? line : f;
    }

    QTimer timer;
    LineTimer lineTimer;
    QTimer release; // gives the read notifier back once the line is idle
    static constexpr int kReleaseAfterMs = 20;
    QPointer<QSocketNotifier> held; // the port's read notifier while the link holds it off
    Mode mode = Mode::Idle;
    FrameAssembler assembler;
    const ReplyExpectation* expect = nullptr;
    QByteArray request;
    int verdict = kNoVerdict;
    QByteArray verdictFrame;
    int copies = 0;
    bool echoSeen = false;
    bool echoes = false; // the line sends every request back (RS-485 adapters)
    QString lineDevice;
    bool dirty = true;   // flush before the next request
    int recoveryStation = -1;
    std::int64_t recoverUntil = 0;
    int recoveringStation = -1;
    bool recoveryLanded = false;
    LineFormat format;         // the line's format as the port was last opened
    Pace pace = Pace::Unknown; // whether the line was seen to keep its pace
    // How often a sleep looks again whether the line still keeps its pace,
    // and when one last did.
    static constexpr std::chrono::milliseconds kPaceCheckEvery { 250 };
    Steady::time_point lastPaceCheck {};
    int minChars = -1;     // the terminal's minimum count as last set, -1 not yet
    termios lineSettings {}; // the port's terminal settings, read once an opening
    bool hangUpCheckQueued = false;
};

PortLink& link()
{
    static PortLink* l = new PortLink();
    return *l;
}

QSerialPort& port() { return link().port; }

// Marks an exchange as under way for as long as it lives.
struct BusyGuard {
    BusyGuard() { g_busy = true; }
    ~BusyGuard() { g_busy = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
};

void setProgress(const QString& text)
{
    // The polls write the same text many times a second; an unchanged
    // panel needs no update.
    if (StatusBar1().text(kPanelProgress) != text)
        StatusBar1().setText(kPanelProgress, text);
}

void closeIfOpen()
{
    if (port().isOpen())
        port().close();
}

} // namespace

bool fPortOpen() { return port().isOpen(); }

void fCommClose()
{
    closeIfOpen();
    link().lost = false;
}

bool fPortLost() { return link().lost && !port().isOpen(); }

void fCancelExchange() { closeIfOpen(); }

void fResetLink()
{
    closeIfOpen();
    link().forget();
    g_readStatusHeld = false;
}

void fHoldReadStatus(bool hold) { g_readStatusHeld = hold; }

bool fExchangeBusy() { return g_busy; }

void fSetLineEventHandler(std::function<void(int)> handler) { g_lineEventHandler = std::move(handler); }

void fSetFrameRecorder(std::function<void(const QByteArray&)> recorder) { g_frameRecorder = std::move(recorder); }

int fLineEventFromQtError(int e)
{
    switch (static_cast<QSerialPort::SerialPortError>(e)) {
    case QSerialPort::ReadError: return 1001;     // "Receive Error"
    case QSerialPort::TimeoutError: return 1002;  // "Timeout"
    case QSerialPort::WriteError: return 1010;    // "Transmit buffer full"
    case QSerialPort::ResourceError: return 1011; // "Receive Error!": the device went away
    default: return 0;
    }
}

QString fPortSettingsText()
{
    QString s = fBaudRateText(nBaudRateIdx);
    s += nParityIdx == 1 ? QStringLiteral(",o") : nParityIdx == 2 ? QStringLiteral(",e") : QStringLiteral(",n");
    s += nDataBitsIdx == 0 ? QStringLiteral(",7") : QStringLiteral(",8");
    s += nStopBitsIdx == 0 ? QStringLiteral(",1") : QStringLiteral(",2");
    return s;
}

namespace {

// The communication settings on an open port.
bool setLine(QSerialPort& p)
{
    const bool ok = p.setBaudRate(fBaudRate(nBaudRateIdx))
        && p.setParity(nParityIdx == 1 ? QSerialPort::OddParity
                : nParityIdx == 2      ? QSerialPort::EvenParity
                                       : QSerialPort::NoParity)
        && p.setDataBits(nDataBitsIdx == 0 ? QSerialPort::Data7 : QSerialPort::Data8)
        && p.setStopBits(nStopBitsIdx == 0 ? QSerialPort::OneStop : QSerialPort::TwoStop)
        && p.setFlowControl(QSerialPort::NoFlowControl);
    if (ok) {
        // Some adapters and pseudo-terminals have no modem lines; that
        // is no reason to refuse the port.
        p.setDataTerminalReady(true);
        p.setRequestToSend(true);
    }
    return ok;
}

} // namespace

std::int16_t fCommOpen()
{
    g_openFailure.clear();
    if (nComPortNo < 1) {
        g_openFailure = fPortOpenFailureText(fDescribePortOpenFailure(nComPortNo, QString(), 0, QString()));
        setProgress(g_openFailure);
        fShowErrMsg(kErrCommError);
        return kErrCommError;
    }
    QSerialPort& p = port();
    if (p.isOpen()) {
        fShowErrMsg(kErrPortOpen);
        return kErrPortOpen;
    }
    const QString device = platform::resolvedComPortDevice(nComPortNo);
    int qtError = QSerialPort::NoError;
    QString qtErrorText;
    bool ok = !device.isEmpty() && fBaudRate(nBaudRateIdx) != 0;
    if (ok) {
        p.setPortName(device);
        ok = p.open(QIODevice::ReadWrite) && setLine(p);
        if (!ok) {
            qtError = p.error();
            qtErrorText = p.errorString();
        }
    }
    if (!ok) {
        // The reason stays in the status bar after the message has gone, so
        // the user learns which device failed and why. A device that is
        // configured but missing is named as configured.
        const QString named = device.isEmpty() ? platform::comPortDevice(nComPortNo) : device;
        g_openFailure = fPortOpenFailureText(fDescribePortOpenFailure(nComPortNo, named, qtError, qtErrorText));
        setProgress(g_openFailure);
        closeIfOpen();
        fShowErrMsg(kErrCommError);
        return kErrCommError;
    }
    link().opened(device);
    return kErrOk;
}

bool fCommReopen()
{
    QSerialPort& p = port();
    if (!link().lost || p.isOpen())
        return p.isOpen();
    // Until the device is back its name leads nowhere, and nothing is tried.
    const QString device = platform::resolvedComPortDevice(nComPortNo);
    if (device.isEmpty() || fBaudRate(nBaudRateIdx) == 0)
        return false;
    p.setPortName(device);
    if (!p.open(QIODevice::ReadWrite) || !setLine(p)) {
        closeIfOpen();
        return false;
    }
    link().opened(device);
    return true;
}

QString fPortOpenFailure() { return g_openFailure; }

void fForgetPortOpenFailure() { g_openFailure.clear(); }

namespace {

// The skeleton both register operations share; each reports the outcome
// its own way.
struct Outcome {
    int code = kErrOk;
    bool outside = false;   // failed before the request went out
    bool cancelled = false; // the port was closed under the wait
};

Outcome runExchange(const QByteArray& request, ReplyExpectation expect, QByteArray& replyBytes)
{
    Outcome o;
    BusyGuard busy;
    expect.request = request;
    bool sent = false;
    o.code = link().exchange(request, expect, replyBytes, sent, o.cancelled);
    o.outside = !sent;
    return o;
}

} // namespace

std::int16_t fReadRegisters(std::int32_t station, std::int32_t address, std::uint8_t count, QString& reply,
    std::int16_t /*framing*/)
{
    // An exchange asked for while another waits for its reply (a timer
    // firing during the wait) would clear that exchange's input; it is
    // refused before it touches anything.
    if (g_busy)
        return kErrTimeOut;
    if (!g_readStatusHeld)
        setProgress(kRead);
    ReplyExpectation expect;
    expect.station = station;
    expect.function = kFuncRead;
    expect.count = count;
    QByteArray bytes;
    const Outcome o = runExchange(fReadRequestFrame(station, address, count), expect, bytes);
    if (o.outside) {
        // A failure outside the wait: code 3, no pause.
        if (!bSilentErrors) {
            fShowErrMsg(kErrTimeOut);
            setProgress(kReadError);
            closeIfOpen();
        }
        return kErrTimeOut;
    }
    reply = QString::fromLatin1(bytes);
    nErrCode = o.code;
    if (o.code != kErrOk && !bSilentErrors) {
        fShowErrMsg(o.code);
        setProgress(kReadError);
        closeIfOpen();
    }
    // An exchange cancelled by closing the port ends at once: nothing
    // follows on this port that the pause would protect.
    if (!o.cancelled)
        platform::clock().sleepMs(nCommDelayMs);
    return static_cast<std::int16_t>(o.code);
}

std::int16_t fWriteRegister(std::int32_t station, std::int32_t address, std::int32_t value, std::int16_t /*framing*/)
{
    if (g_busy)
        return kErrWriteFailed;
    // Nothing is ever written while the silent mode of the polls and the
    // station search is on.
    if (bSilentErrors)
        return kErrWriteFailed;
    setProgress(kWrite);
    if (value < 0 || value > 0xFFFF) {
        fShowErrMsg(kErrWriteFailed);
        closeIfOpen();
        return kErrWriteFailed;
    }
    ReplyExpectation expect;
    expect.station = station;
    expect.function = kFuncWrite;
    QByteArray bytes;
    const Outcome o = runExchange(fWriteRequestFrame(station, address, value & 0xFFFF), expect, bytes);
    if (o.outside) {
        fShowErrMsg(kErrWriteFailed);
        closeIfOpen();
        return kErrWriteFailed;
    }
    nErrCode = o.code;
    if (o.code != kErrOk) {
        setProgress(kWriteError);
        fShowErrMsg(o.code);
        closeIfOpen();
    }
    if (!o.cancelled)
        platform::clock().sleepMs(nCommDelayMs);
    return static_cast<std::int16_t>(o.code);
}

bool fSendCmd_DD(std::int32_t station, std::int16_t /*framing*/)
{
    if (g_busy)
        return false;
    return link().sendRaw(fVendorFrame(station));
}

void fDelay(std::int32_t ms)
{
    platform::clock().serveEventsFor(2 * static_cast<std::int64_t>(ms));
}

} // namespace varn

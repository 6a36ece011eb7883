/*
 * Implements the real clock with std::chrono's steady clock and Qt's event loop, and two test
 * clocks whose tick is the real tick plus an offset their pauses add to. clock() returns the clock
 * set by setClock, or else the process-wide real one, so an installed clock must outlive its use.
 */
#include "platform/clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {
namespace {

std::int64_t steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

class RealClock final : public Clock {
public:
    std::int64_t tickMs() override { return steadyMs(); }

    void serveEventsFor(std::int64_t ms) override
    {
        if (ms <= 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            return;
        }
        // A nested event loop that a single-shot timer ends: window events
        // and timers are served, and no CPU is burnt while nothing happens.
        const std::int64_t deadline = steadyMs() + ms;
        // After each nested loop ends, the steady tick is read again and a new loop waits for
        // whatever time is left.
        while (true) {
            const std::int64_t left = deadline - steadyMs();
            if (left <= 0)
                break;
            QEventLoop loop;
            QTimer timer;
            timer.setSingleShot(true);
            timer.setTimerType(Qt::PreciseTimer);
            QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            // The timer takes an int, so a longer wait is split into rounds of at most 2^30 ms.
            timer.start(static_cast<int>(std::min<std::int64_t>(left, 1 << 30)));
            loop.exec();
        }
    }

    void sleepMs(std::int64_t ms) override
    {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

Clock* g_clock = nullptr;

} // namespace

Clock& realClock()
{
    static RealClock real;
    return real;
}

Clock& clock() { return g_clock ? *g_clock : realClock(); }

void setClock(Clock* c) { g_clock = c; }

// Example: a 5000 ms pause followed by 10 ms of real time moves the tick on by 5010 ms.
std::int64_t FastClock::tickMs() { return steadyMs() + m_offset; }

void FastClock::serveEventsFor(std::int64_t ms)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (ms > 0) {
        m_offset += ms;
        m_served += ms;
    }
}

void FastClock::sleepMs(std::int64_t ms)
{
    if (ms > 0) {
        m_offset += ms;
        m_slept += ms;
    }
}

std::int64_t ScaledClock::tickMs() { return steadyMs() + m_offset; }

void ScaledClock::serveEventsFor(std::int64_t ms)
{
    if (ms <= 0) {
        realClock().serveEventsFor(0);
        return;
    }
    // The product is truncated: at scale 0.01 a 50 ms pause waits 0 ms, which only serves events
    // once.
    const auto real = static_cast<std::int64_t>(static_cast<double>(ms) * m_scale);
    // The real wait is measured so the offset can make up the rest of the pause: 8000 ms at scale
    // 0.01 that really took 85 ms adds 7915.
    const std::int64_t before = steadyMs();
    realClock().serveEventsFor(real);
    // The tick shows the whole pause gone, however long the real wait took.
    m_offset += std::max<std::int64_t>(0, ms - (steadyMs() - before));
    m_served += ms;
}

void ScaledClock::sleepMs(std::int64_t ms)
{
    if (ms > 0)
        m_offset += ms;
}

} // namespace platform

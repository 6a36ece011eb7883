#pragma once
#include <cstdint>

namespace platform {

// Time as the program sees it: a monotonic millisecond tick that cannot
// wrap, a pause that serves window events, and a sleep that does not.
// Tests install a clock whose pauses pass at once, so that the long pauses
// of a download cost no real time.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a steady clock.
    virtual std::int64_t tickMs() = 0;
    // Waits `ms` milliseconds while pending window events are served; with
    // 0 or less, serves pending events once and returns.
    virtual void serveEventsFor(std::int64_t ms) = 0;
    // Sleeps `ms` milliseconds without serving window events.
    virtual void sleepMs(std::int64_t ms) = 0;
};

Clock& clock();
// Installs a clock (tests); nullptr restores the real one.
void setClock(Clock* c);
Clock& realClock();

// A clock whose pauses and sleeps add to an offset instead of waiting.
// Its tick is the real steady clock plus that offset, so waits measured
// against real input (a reply's time-out) still work.
class FastClock : public Clock {
public:
    std::int64_t tickMs() override;
    void serveEventsFor(std::int64_t ms) override;
    void sleepMs(std::int64_t ms) override;
    std::int64_t skippedMs() const { return m_offset; }
    std::int64_t servedPauseMs() const { return m_served; }
    std::int64_t sleptMs() const { return m_slept; }

private:
    std::int64_t m_offset = 0;
    std::int64_t m_served = 0;
    std::int64_t m_slept = 0;
};

// A clock whose pauses that serve events really wait, but only `scale`
// times as long (0.01: a pause of 8 s waits 80 ms), while its tick moves
// on by the whole pause, so that what is timed against the tick sees the
// full pause. Sleeps without events pass at once, as with FastClock. The
// benchmarks use it for their --pause-scale, the end-to-end tests to see
// the pauses on the line without waiting them out.
class ScaledClock : public Clock {
public:
    explicit ScaledClock(double scale) : m_scale(scale) {}
    std::int64_t tickMs() override;
    void serveEventsFor(std::int64_t ms) override;
    void sleepMs(std::int64_t ms) override;
    double scale() const { return m_scale; }
    // The pauses asked for (full length).
    std::int64_t servedPauseMs() const { return m_served; }

private:
    double m_scale;
    std::int64_t m_offset = 0;
    std::int64_t m_served = 0;
};

} // namespace platform

// The output diagrams as data: one row per function and output mode, and
// the few rules that turn a row into signal traces.
//
// Timer modes are written out as edge lists on the common time axis
// (0..100): "10 18 40 80" rises at 10, falls at 18, rises at 40 and falls at
// 80; a leading "+" starts high. Counter modes are described by what their
// output and their count do when the count reaches its target; the traces
// follow from counting a row of input pulses. Tachometer modes name the
// comparisons that switch their outputs. Adding a mode is adding a row.
#include "resources/diagrams/diagram.h"

#include "platform/strings.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace varn::diagrams {

namespace {

QString text(int id) { return platform::LoadResString(id); }
QString caption(int id, const QString& entry) { return text(id) + QLatin1Char(' ') + entry; }

// ---------------------------------------------------------------------------
// Timers: edge lists.

struct WaveRow {
    const char* label = nullptr;
    const char* edges = "";
};

struct SpanRow {
    int row = -1;
    double t0 = 0;
    double t1 = 0;
    const char* label = nullptr;
};

struct TimerRow {
    int function; // the name's numbers
    int code;
    int flag;
    int functionText; // string-table entries of the heading
    int modeCaption;
    int modeText;
    const char* note; // a third heading line, "" for none
    std::array<WaveRow, 4> waves;
    std::array<SpanRow, 4> spans;
};

std::vector<QPointF> wave(const char* edges)
{
    std::vector<QPointF> pts;
    const QString s = QString::fromLatin1(edges).trimmed();
    int level = s.startsWith(QLatin1Char('+')) ? 1 : 0;
    pts.emplace_back(0, level);
    const QStringList parts = s.mid(level).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        level ^= 1;
        pts.emplace_back(part.toDouble(), level);
    }
    return pts;
}

constexpr const char* kOutputTimeNote = "t";

// Timer set of the timer/counter window: function 0 (the timer), 1 (the
// twin timer) and 2 (the 2-stage timer). T is the set value, t the output
// time, T-OFF/T-ON the twin timer's two set values, SV1 the 2-stage timer's
// set value and SV2 its forecast set value.
const TimerRow kTimerRows610[] = {
    // A : Signal ON delay 1 — the start begins the delay, the output holds until reset.
    { 0, 0, 0, 195, 158, 216, "",
        { { { "START", "10 18" }, { "RESET", "80 84" }, { "OUT", "40 80" } } },
        { { { 2, 10, 40, "T" } } } },
    // A-1 : Signal ON delay 2 — the output follows the start once T has passed.
    { 0, 1, 0, 195, 158, 217, "",
        { { { "START", "10 66 76 92" }, { "OUT", "40 66" } } },
        { { { 1, 10, 40, "T" }, { 1, 76, 92, "< T" } } } },
    // A-2 : Power ON delay 1 — the delay runs from power on, the output holds until reset.
    { 0, 2, 0, 195, 158, 218, "",
        { { { "POWER", "5" }, { "RESET", "82 86" }, { "OUT", "35 82" } } },
        { { { 2, 5, 35, "T" } } } },
    // A-3 : Power ON delay 2 — the output goes with the power.
    { 0, 3, 0, 195, 158, 219, "",
        { { { "POWER", "5 70 78" }, { "OUT", "35 70" } } },
        { { { 1, 5, 35, "T" } } } },
    // b : Repeat cycle 1 — OFF for T, ON for T, ... while started.
    { 0, 4, 0, 195, 158, 220, "",
        { { { "START", "10 94" }, { "OUT", "30 50 70 90" } } },
        { { { 1, 10, 30, "T" }, { 1, 30, 50, "T" } } } },
    // ... with an output time: a pulse of t at the end of every T.
    { 0, 4, 1, 195, 158, 220, kOutputTimeNote,
        { { { "START", "10 94" }, { "OUT", "30 36 50 56 70 76 90 94" } } },
        { { { 1, 10, 30, "T" }, { 1, 50, 70, "T" }, { 1, 30, 36, "t" } } } },
    // b-1 : Repeat cycle 2 — ON for T, OFF for T, ... while started.
    { 0, 5, 0, 195, 158, 221, "",
        { { { "START", "10 94" }, { "OUT", "10 30 50 70 90 94" } } },
        { { { 1, 10, 30, "T" }, { 1, 30, 50, "T" } } } },
    // ... with an output time: a pulse of t at the start of every T.
    { 0, 5, 1, 195, 158, 221, kOutputTimeNote,
        { { { "START", "10 94" }, { "OUT", "10 16 30 36 50 56 70 76 90 94" } } },
        { { { 1, 16, 30, "T" }, { 1, 36, 50, "T" }, { 1, 70, 76, "t" } } } },
    // d : Signal OFF delay — ON with the start, OFF T after the start ends.
    { 0, 6, 0, 195, 158, 222, "",
        { { { "START", "10 35 70 80" }, { "OUT", "10 65 70" } } },
        { { { 1, 35, 65, "T" } } } },
    // E : Interval — ON with the start for T at most.
    { 0, 7, 0, 195, 158, 223, "",
        { { { "START", "10 60 72 86" }, { "OUT", "10 40 72 86" } } },
        { { { 1, 10, 40, "T" } } } },
    // F : Cumulative — the times the start is on add up to T.
    { 0, 8, 0, 195, 158, 224, "",
        { { { "START", "10 25 40 55" }, { "RESET", "82 86" }, { "OUT", "55 82" } } },
        { { { 0, 10, 25, "t1" }, { 0, 40, 55, "t2" }, { 2, 10, 55, "t1 + t2 = T" } } } },
    // Z : ON/OFF-duty adjustable flicker — a cycle of T, ON for its duty ratio.
    { 0, 9, 0, 195, 158, 225, "",
        { { { "START", "10 94" }, { "OUT", "10 28 40 58 70 88" } } },
        { { { 0, 10, 40, "T" }, { 0, 40, 70, "T" }, { 1, 10, 28, "T x D%" } } } },
    // Twin timer: flicker starting OFF or ON.
    { 1, 0, 0, 196, 201, 214, "",
        { { { "START", "8 96" }, { "OUT", "28 43 63 78" } } },
        { { { 1, 8, 28, "T-OFF" }, { 1, 28, 43, "T-ON" } } } },
    { 1, 1, 0, 196, 201, 215, "",
        { { { "START", "8 96" }, { "OUT", "8 23 43 58 78 93" } } },
        { { { 1, 8, 23, "T-ON" }, { 1, 23, 43, "T-OFF" } } } },
    // 2-stage timer: OUT1 at the forecast SV1 - SV2, OUT2 at SV1.
    { 2, 0, 0, 197, 158, 302, "",
        { { { "POWER", "5" }, { "RESET", "86 90" }, { "OUT1", "45 86" }, { "OUT2", "65 86" } } },
        { { { 3, 5, 65, "SV1" }, { 2, 45, 65, "SV2" } } } },
    { 2, 1, 0, 197, 158, 303, "",
        { { { "START", "8 30 40 75" }, { "RESET", "86 90" }, { "OUT1", "53 86" }, { "OUT2", "68 86" } } },
        { { { 3, 8, 68, "t1 + t2 = SV1" }, { 2, 53, 68, "SV2" } } } },
};

// Timer A of the third series.
const TimerRow kTimerRows630[] = {
    { 0, 0, 0, 195, 158, 163, "",
        { { { "START", "10 18" }, { "RESET", "80 84" }, { "OUT", "40 80" } } },
        { { { 2, 10, 40, "T" } } } },
    { 0, 1, 0, 195, 158, 164, "",
        { { { "START", "10 18" }, { "RESET", "80 84" }, { "OUT", "40 50" } } },
        { { { 2, 10, 40, "T" }, { 2, 40, 50, "t" } } } },
    { 0, 2, 0, 195, 158, 165, "",
        { { { "START", "10 60 70 86" }, { "OUT", "40 50" } } },
        { { { 1, 10, 40, "T" }, { 1, 40, 50, "t" }, { 1, 70, 86, "< T" } } } },
    { 0, 3, 0, 195, 158, 166, "",
        { { { "START", "10 94" }, { "OUT", "30 36 50 56 70 76 90 94" } } },
        { { { 1, 10, 30, "T" }, { 1, 50, 70, "T" }, { 1, 30, 36, "t" } } } },
    { 0, 4, 0, 195, 158, 167, "",
        { { { "START", "10 35 70 80" }, { "OUT", "10 65 70" } } },
        { { { 1, 35, 65, "T" } } } },
    { 0, 5, 0, 195, 158, 168, "",
        { { { "START", "10 60 70 86" }, { "OUT", "40 60" } } },
        { { { 1, 10, 40, "T" }, { 1, 70, 86, "< T" } } } },
    { 0, 6, 0, 195, 158, 169, "",
        { { { "START", "10 94" }, { "OUT", "10 16 30 36 50 56 70 76 90 94" } } },
        { { { 1, 16, 30, "T" }, { 1, 36, 50, "T" }, { 1, 70, 76, "t" } } } },
    { 0, 7, 0, 195, 158, 170, "",
        { { { "START", "10 16 30 36" }, { "OUT", "60 70" } } },
        { { { 1, 30, 60, "T" }, { 1, 60, 70, "t" } } } },
};

// 2-stage timer of the third series: each timer self-holding (0) or
// one-shot (1); Timer_0 times T0, Timer_1 the longer T1.
struct PairOutput {
    WaveRow wave;
    std::array<SpanRow, 2> spans; // rows counted from the first output row
};

const PairOutput kDualTimerOutputs[2][2] = {
    { { { "OUT0", "35 88" }, { { { 0, 10, 35, "T0" } } } },
        { { "OUT0", "35 45" }, { { { 0, 10, 35, "T0" }, { 0, 35, 45, "t0" } } } } },
    { { { "OUT1", "65 88" }, { { { 1, 10, 65, "T1" } } } },
        { { "OUT1", "65 75" }, { { { 1, 10, 65, "T1" }, { 1, 65, 75, "t1" } } } } },
};

void addWaves(Diagram& d, const WaveRow* rows, std::size_t n)
{
    for (std::size_t i = 0; i < n && rows[i].label; ++i)
        d.rows.push_back({ QString::fromLatin1(rows[i].label), TraceKind::Logic, wave(rows[i].edges), {} });
}

void addSpans(Diagram& d, const SpanRow* spans, std::size_t n, int rowOffset = 0)
{
    for (std::size_t i = 0; i < n; ++i)
        if (spans[i].label)
            d.spans.push_back(
                { spans[i].row + rowOffset, spans[i].t0, spans[i].t1, QString::fromUtf8(spans[i].label) });
}

Diagram timerDiagram(const TimerRow& r)
{
    Diagram d;
    d.title << text(r.functionText) << caption(r.modeCaption, text(r.modeText));
    if (*r.note)
        d.title << caption(160, QStringLiteral("t > 0"));
    addWaves(d, r.waves.data(), r.waves.size());
    addSpans(d, r.spans.data(), r.spans.size());
    return d;
}

template <std::size_t N>
std::optional<Diagram> findTimer(const TimerRow (&rows)[N], int function, int code, int flag)
{
    for (const TimerRow& r : rows)
        if (r.function == function && r.code == code && r.flag == flag)
            return timerDiagram(r);
    return std::nullopt;
}

Diagram dualTimerDiagram(int out0, int out1)
{
    Diagram d;
    d.title << text(144) << QStringLiteral("Timer_0 : ") + text(300 + out0)
            << QStringLiteral("Timer_1 : ") + text(300 + out1);
    const WaveRow common[] = { { "START", "10 18" }, { "RESET", "88 92" } };
    addWaves(d, common, 2);
    const int first = static_cast<int>(d.rows.size());
    for (int i = 0; i < 2; ++i) {
        const PairOutput& o = kDualTimerOutputs[i][i == 0 ? out0 : out1];
        addWaves(d, &o.wave, 1);
        addSpans(d, o.spans.data(), o.spans.size(), first);
    }
    return d;
}

// ---------------------------------------------------------------------------
// Counters: modes as behaviours, traces by counting.

// How the count pulses reach the counter.
enum class Wiring {
    Single,     // CP1 alone
    Individual, // CP1 counts one way, CP2 the other
    Command,    // CP1 counts, U/D gives the direction
    Quadrature, // two phases, the order gives the direction
    Add,        // CP1 and CP2 both count, added up
};

struct InputRow {
    Wiring wiring;
    bool down;           // counts from SV down to 0 instead of 0 up to SV
    const char* pattern; // '+' a count towards the target, '-' one back, '*' a count on CP2
};

// What the output does when the count reaches its target (SV counting
// up, 0 counting down).
enum class OutKind {
    Hold,     // ON, held (until reset)
    Shot,     // ON for the output time t
    Level,    // ON while the count is at or past the target
    LevelLow, // ON while the count is at or short of the target
    Equal,    // ON while the count equals the target
    Toggle,   // changes over at each arrival
};

// What the count does when it reaches its target.
enum class AtTarget {
    Continue,        // counts on
    Stop,            // stays (until reset)
    Restart,         // starts again at once
    HoldThenRestart, // stays for the output time, then starts again
    AfterShot,       // counts on for the output time, then starts again
};

struct OutputRow {
    const char* text;
    OutKind out;
    AtTarget at;
};

const char* const kUpDownPattern = "+++++++----+++++";
const char* const kUpPattern = "++++++++++++++++";
const char* const kBackAndOnPattern = "++++++--++++++++";

// Input classes of the timer/counter window's counters.
struct NamedInput {
    const char* text;
    InputRow row;
};

const NamedInput kInputs620[] = {
    { "0 : Up", { Wiring::Single, false, kUpPattern } },
    { "1 : Down", { Wiring::Single, true, kUpPattern } },
    { "2 ~ 4 : Up / Down  A, B, C", { Wiring::Individual, false, kUpDownPattern } },
};

// Output codes 0..11 of the timer/counter window's counters.
const OutputRow kOutputs620[] = {
    { "0 : N", OutKind::Hold, AtTarget::Continue },
    { "1 : F", OutKind::Hold, AtTarget::Stop },
    { "2 : C", OutKind::Shot, AtTarget::Restart },
    { "3 : R", OutKind::Shot, AtTarget::HoldThenRestart },
    { "4 : K-1", OutKind::Shot, AtTarget::Continue },
    { "5 : P", OutKind::Shot, AtTarget::Stop },
    { "6 : Q", OutKind::Shot, AtTarget::AfterShot },
    { "7 : A", OutKind::Hold, AtTarget::Restart },
    { "8 : K-2", OutKind::Shot, AtTarget::Restart },
    { "9 : D", OutKind::Equal, AtTarget::Continue },
    { "10 : L", OutKind::LevelLow, AtTarget::Continue },
    { "11 : H", OutKind::Level, AtTarget::Continue },
};

// Input modes 0..7 of the third series (string-table entries 177..184).
const InputRow kInputs630[] = {
    { Wiring::Command, false, kBackAndOnPattern },
    { Wiring::Individual, false, kBackAndOnPattern },
    { Wiring::Quadrature, false, kBackAndOnPattern },
    { Wiring::Command, true, kBackAndOnPattern },
    { Wiring::Individual, true, kBackAndOnPattern },
    { Wiring::Quadrature, true, kBackAndOnPattern },
    { Wiring::Single, false, kUpPattern },
    { Wiring::Single, true, kUpPattern },
};

// The input groups of the third series' single-counter diagrams: the
// input modes each stands for, the first drawn.
struct InputGroup {
    int group;
    int modes[2];
};

const InputGroup kInputGroups630[] = { { 0, { 0, 2 } }, { 1, { 1, 6 } }, { 3, { 3, 5 } }, { 4, { 4, 7 } } };

// Output codes 0..13 of the third series.
const OutputRow kOutputs630[] = {
    { "0 : N-1", OutKind::Hold, AtTarget::Continue },
    { "1 : F-1", OutKind::Hold, AtTarget::Stop },
    { "2 : C-1", OutKind::Hold, AtTarget::Restart },
    { "3 : R-1", OutKind::Shot, AtTarget::HoldThenRestart },
    { "4 : K-1", OutKind::Shot, AtTarget::Restart },
    { "5 : P-1", OutKind::Shot, AtTarget::Stop },
    { "6 : N-2", OutKind::Level, AtTarget::Continue },
    { "7 : F-2", OutKind::Level, AtTarget::Stop },
    { "8 : C-2", OutKind::Toggle, AtTarget::Restart },
    { "9 : R-2", OutKind::Shot, AtTarget::AfterShot },
    { "10 : K-2", OutKind::Shot, AtTarget::Continue },
    { "11 : P-2", OutKind::Shot, AtTarget::Stop },
    { "12 : Q-1", OutKind::Shot, AtTarget::AfterShot },
    { "13 : Q-2", OutKind::Shot, AtTarget::Restart },
};

// The outputs of a counter that only holds or shoots: counter A of the
// third series' counter pair ("Self-holding output", "One-shot output").
const OutputRow kHoldOrShot[] = {
    { "", OutKind::Hold, AtTarget::Continue },
    { "", OutKind::Shot, AtTarget::Continue },
};

constexpr int kSetValue = 5;
constexpr double kOutputTime = 4;
constexpr double kRestartDwell = 1;
constexpr double kPulseWidth = 1.8;
constexpr double kFirstPulse = 5;
constexpr double kLastPulse = 85;

struct Pulse {
    double t;
    int step; // +1 towards the target, -1 back
    int line; // 0 CP1, 1 CP2
};

std::vector<Pulse> pulses(const InputRow& in, double first = kFirstPulse, double last = kLastPulse)
{
    std::vector<Pulse> out;
    const auto n = static_cast<int>(qstrlen(in.pattern));
    const double spacing = n > 1 ? (last - first) / (n - 1) : 0;
    for (int i = 0; i < n; ++i) {
        const char c = in.pattern[i];
        const int step = c == '-' ? -1 : 1;
        const int line = (c == '*' || (c == '-' && in.wiring == Wiring::Individual)) ? 1 : 0;
        out.push_back({ first + i * spacing, step, line });
    }
    return out;
}

double spacingOf(const std::vector<Pulse>& p) { return p.size() > 1 ? p[1].t - p[0].t : 5; }

// High intervals to a step trace, overlapping ones merged.
std::vector<QPointF> fromIntervals(std::vector<std::pair<double, double>> iv)
{
    std::sort(iv.begin(), iv.end());
    std::vector<std::pair<double, double>> merged;
    for (const auto& i : iv) {
        if (!merged.empty() && i.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, i.second);
        else
            merged.push_back(i);
    }
    std::vector<QPointF> pts { { 0, 0 } };
    for (const auto& [a, b] : merged) {
        pts.emplace_back(a, 1);
        pts.emplace_back(b, 0);
    }
    return pts;
}

void addInputRows(Diagram& d, const InputRow& in, const std::vector<Pulse>& ps, const QString& suffix = {})
{
    const double s = spacingOf(ps);
    std::vector<std::pair<double, double>> a, b;
    for (const Pulse& p : ps) {
        switch (in.wiring) {
        case Wiring::Single:
            a.emplace_back(p.t, p.t + kPulseWidth);
            break;
        case Wiring::Individual:
        case Wiring::Add:
            (p.line == 0 ? a : b).emplace_back(p.t, p.t + kPulseWidth);
            break;
        case Wiring::Command:
            a.emplace_back(p.t, p.t + kPulseWidth);
            if (p.step < 0)
                b.emplace_back(p.t - s / 2, p.t + s / 2);
            break;
        case Wiring::Quadrature:
            a.emplace_back(p.t, p.t + s / 2);
            if (p.step > 0)
                b.emplace_back(p.t + s / 4, p.t + 3 * s / 4);
            else
                b.emplace_back(p.t - s / 4, p.t + s / 4);
            break;
        }
    }
    const char* first = in.wiring == Wiring::Quadrature ? "PH1" : "CP1";
    const char* second = in.wiring == Wiring::Quadrature ? "PH2" : in.wiring == Wiring::Command ? "U/D" : "CP2";
    d.rows.push_back({ QString::fromLatin1(first) + suffix, TraceKind::Logic, fromIntervals(a), {} });
    if (in.wiring != Wiring::Single)
        d.rows.push_back({ QString::fromLatin1(second) + suffix, TraceKind::Logic, fromIntervals(b), {} });
}

struct Run {
    std::vector<QPointF> count;
    std::vector<QPointF> out;
    std::vector<double> arrivals;
    std::optional<std::pair<double, double>> firstShot;
};

// Counts the pulses from `start` towards `target` and switches the output
// as the mode says.
Run count(const std::vector<Pulse>& ps, int start, int target, const OutputRow& mode)
{
    Run r;
    const int dir = target >= start ? 1 : -1;
    int v = start;
    bool out = false;
    bool frozen = false;
    const double never = std::numeric_limits<double>::infinity();
    double restartAt = never;
    double shotEnd = never;

    auto before = [&](int value) { return (target - value) * dir > 0; };
    auto levelOut = [&](int value) {
        switch (mode.out) {
        case OutKind::Level: return (value - target) * dir >= 0;
        case OutKind::LevelLow: return (value - target) * dir <= 0;
        case OutKind::Equal: return value == target;
        default: return out;
        }
    };
    auto setOut = [&](double t, bool on) {
        if (on != out) {
            out = on;
            r.out.emplace_back(t, on ? 1 : 0);
        }
    };
    auto setCount = [&](double t, int value) {
        v = value;
        r.count.emplace_back(t, v);
        setOut(t, levelOut(v));
    };

    r.count.emplace_back(0, v);
    out = levelOut(v);
    r.out.emplace_back(0, out ? 1 : 0);

    std::size_t i = 0;
    for (;;) {
        const double tp = i < ps.size() ? ps[i].t : never;
        const double te = std::min(restartAt, shotEnd);
        const double t = std::min(tp, te);
        if (t > kTimeEnd)
            break;
        if (te <= tp) {
            if (restartAt == t) {
                restartAt = never;
                setCount(t, start);
            }
            if (shotEnd == t) {
                shotEnd = never;
                if (mode.out == OutKind::Shot)
                    setOut(t, false);
                if (mode.at == AtTarget::HoldThenRestart) {
                    frozen = false;
                    setCount(t, start);
                } else if (mode.at == AtTarget::AfterShot) {
                    setCount(t, start);
                }
            }
            continue;
        }
        const Pulse p = ps[i++];
        if (frozen)
            continue;
        const int prev = v;
        setCount(t, v + p.step * dir);
        if (!(before(prev) && !before(v)))
            continue;

        r.arrivals.push_back(t);
        switch (mode.out) {
        case OutKind::Hold: setOut(t, true); break;
        case OutKind::Shot:
            setOut(t, true);
            if (!r.firstShot)
                r.firstShot = std::make_pair(t, t + kOutputTime);
            break;
        case OutKind::Toggle: setOut(t, !out); break;
        default: break;
        }
        if (mode.out == OutKind::Shot || mode.at == AtTarget::HoldThenRestart || mode.at == AtTarget::AfterShot)
            shotEnd = t + kOutputTime;
        switch (mode.at) {
        case AtTarget::Stop:
        case AtTarget::HoldThenRestart: frozen = true; break;
        case AtTarget::Restart: restartAt = t + kRestartDwell; break;
        default: break;
        }
    }
    return r;
}

// A second counter beside the first: counter A of the third series'
// counter pair, or the total and batch counts of the timer/counter window.
struct Second {
    enum Kind { None, Total, Batch, Independent } kind = None;
    const OutputRow* out = nullptr; // none: a count without an output
    int setValue = 0;
    const char* countLabel = "";
    const char* outLabel = "";
    const char* inputSuffix = "";
};

struct CounterLabels {
    const char* count = "COUNT";
    const char* out = "OUT";
};

void addCount(Diagram& d, const Run& r, const char* countLabel, const char* outLabel, int setValue, bool down,
    bool withOutput)
{
    Trace c { QString::fromLatin1(countLabel), TraceKind::Count, r.count, {} };
    if (withOutput) // a count without an output has no set value either
        c.levels.push_back({ double(setValue), QStringLiteral("SV") });
    if (down)
        c.levels.push_back({ 0, QStringLiteral("0") });
    d.rows.push_back(c);
    if (!withOutput)
        return;
    d.rows.push_back({ QString::fromLatin1(outLabel), TraceKind::Logic, r.out, {} });
    if (r.firstShot)
        d.spans.push_back({ static_cast<int>(d.rows.size()) - 1, r.firstShot->first, r.firstShot->second,
            QStringLiteral("t") });
}

Diagram counterDiagram(const QStringList& title, const InputRow& in, const OutputRow& mode,
    const Second& second = {}, const CounterLabels& labels = {})
{
    Diagram d;
    d.title = title;
    const std::vector<Pulse> ps = pulses(in);
    addInputRows(d, in, ps);
    const Run main = in.down ? count(ps, kSetValue, 0, mode) : count(ps, 0, kSetValue, mode);
    addCount(d, main, labels.count, labels.out, kSetValue, in.down, true);

    if (second.kind == Second::None)
        return d;
    std::vector<Pulse> ps2;
    switch (second.kind) {
    case Second::Total: ps2 = ps; break;
    case Second::Batch:
        for (double t : main.arrivals)
            ps2.push_back({ t, 1, 0 });
        break;
    case Second::Independent: {
        const InputRow own { Wiring::Single, false, "++++++++" };
        ps2 = pulses(own, 8, 78);
        addInputRows(d, own, ps2, QString::fromLatin1(second.inputSuffix));
        break;
    }
    case Second::None: break;
    }
    static const OutputRow silent { "", OutKind::Hold, AtTarget::Continue };
    const Run r = count(ps2, 0, second.setValue, second.out ? *second.out : silent);
    addCount(d, r, second.countLabel, second.outLabel, second.setValue, false, second.out != nullptr);
    return d;
}

// ---------------------------------------------------------------------------
// Tachometers: outputs by comparing the measured value with the set values.

enum class Compare { None, Above1, Below1, Above2, Below2, Inside, Outside };

struct TachoRow {
    const char* text;
    Compare out1;
    Compare out2;
};

const TachoRow kTachoRows620[] = {
    { "0 : HI_LO", Compare::Above1, Compare::Below2 },
    { "1 : AREA", Compare::Inside, Compare::Outside },
    { "2 : HI_HI", Compare::Above1, Compare::Above2 },
    { "3 : LO_LO", Compare::Below1, Compare::Below2 },
};

// The third series' tachometer outputs: "0 : ON" switches on at the set
// value, "1 : OFF" switches off there.
const Compare kTachoOutputs630[2][2] = {
    { Compare::Above1, Compare::Below1 },
    { Compare::Above2, Compare::Below2 },
};

// A measured value that rises through both set values, falls under both
// and comes back between them.
const QPointF kSpeed[] = { { 0, 50 }, { 15, 50 }, { 30, 88 }, { 45, 88 }, { 60, 42 }, { 70, 14 }, { 80, 14 },
    { 95, 56 }, { 100, 56 } };
constexpr double kSv1 = 70;
constexpr double kSv2 = 30;

double speedAt(double t)
{
    for (std::size_t i = 1; i < std::size(kSpeed); ++i) {
        if (t <= kSpeed[i].x()) {
            const QPointF a = kSpeed[i - 1];
            const QPointF b = kSpeed[i];
            return a.y() + (b.y() - a.y()) * (t - a.x()) / (b.x() - a.x());
        }
    }
    return kSpeed[std::size(kSpeed) - 1].y();
}

bool compare(Compare c, double v)
{
    switch (c) {
    case Compare::Above1: return v >= kSv1;
    case Compare::Below1: return v <= kSv1;
    case Compare::Above2: return v >= kSv2;
    case Compare::Below2: return v <= kSv2;
    case Compare::Inside: return v >= kSv2 && v <= kSv1;
    case Compare::Outside: return v < kSv2 || v > kSv1;
    case Compare::None: return false;
    }
    return false;
}

std::vector<QPointF> comparison(Compare c)
{
    std::vector<QPointF> pts;
    int last = -1;
    for (int i = 0; i <= 1000; ++i) {
        const double t = i / 10.0;
        const int on = compare(c, speedAt(t)) ? 1 : 0;
        if (on != last)
            pts.emplace_back(t, on);
        last = on;
    }
    return pts;
}

Diagram tachoDiagram(const QStringList& title, Compare out1, Compare out2, bool twoLevels)
{
    Diagram d;
    d.title = title;
    Trace pv { QStringLiteral("PV"), TraceKind::Analog, { std::begin(kSpeed), std::end(kSpeed) }, {} };
    if (twoLevels) {
        pv.levels = { { kSv1, QStringLiteral("SV1") }, { kSv2, QStringLiteral("SV2") } };
    } else {
        pv.levels = { { kSv1, QStringLiteral("SV") } };
    }
    d.rows.push_back(pv);
    const bool two = out2 != Compare::None;
    d.rows.push_back({ QString::fromLatin1(two ? "OUT1" : "OUT"), TraceKind::Logic, comparison(out1), {} });
    if (two)
        d.rows.push_back({ QStringLiteral("OUT2"), TraceKind::Logic, comparison(out2), {} });
    return d;
}

// ---------------------------------------------------------------------------
// Names: each family of names with the numbers it carries, the numbers
// the settings can produce, and the diagram they stand for.

using Fields = std::vector<int>;

std::optional<Diagram> timer610(const Fields& f) { return findTimer(kTimerRows610, f[0], f[1], f[2]); }

std::optional<Diagram> counter620(const Fields& f)
{
    const int g = f[0];
    const int in = f[1];
    const int out = f[2];
    if (g == 0) {
        if (in < 0 || in > 2 || out > (in == 2 ? 11 : 7))
            return std::nullopt;
        return counterDiagram({ caption(172, QString::fromUtf8(kInputs620[in].text)),
                                  caption(158, QString::fromUtf8(kOutputs620[out].text)) },
            kInputs620[in].row, kOutputs620[out]);
    }
    if (g == 4) {
        if (in != 0 || out > 3)
            return std::nullopt;
        const TachoRow& r = kTachoRows620[out];
        return tachoDiagram({ text(231), caption(158, QString::fromUtf8(r.text)) }, r.out1, r.out2, true);
    }
    if (in != 0 || out != 0 || g < 1 || g > 3)
        return std::nullopt;
    const InputRow& up = kInputs620[0].row;
    switch (g) {
    case 1: {
        // The total counter beside the 1-stage counter: it never starts again.
        Second s;
        s.kind = Second::Total;
        s.countLabel = "TOTAL";
        return counterDiagram({ text(228) }, up, kOutputs620[2], s);
    }
    case 2: {
        // The batch counter counts the arrivals of the counter at SV.
        static const OutputRow held { "", OutKind::Hold, AtTarget::Continue };
        Second s;
        s.kind = Second::Batch;
        s.out = &held;
        s.setValue = 2;
        s.countLabel = "BATCH";
        s.outLabel = "OUT2";
        return counterDiagram({ text(229) }, up, kOutputs620[2], s, { "COUNT", "OUT1" });
    }
    default: {
        const InputRow add { Wiring::Add, false, "+*+*++*+*+*+*++*" };
        return counterDiagram({ text(230), QStringLiteral("0:ADD  ( CP1 + CP2 )") }, add, kOutputs620[0]);
    }
    }
}

std::optional<Diagram> timerA630(const Fields& f) { return findTimer(kTimerRows630, 0, f[0], 0); }

std::optional<Diagram> counter630(const Fields& f)
{
    if (f[1] > 13)
        return std::nullopt;
    for (const InputGroup& g : kInputGroups630) {
        if (g.group != f[0])
            continue;
        const QString inputs = text(177 + g.modes[0]) + QStringLiteral(" / ") + text(177 + g.modes[1]);
        return counterDiagram({ text(226), caption(172, inputs), caption(158, QString::fromUtf8(kOutputs630[f[1]].text)) },
            kInputs630[g.modes[0]], kOutputs630[f[1]]);
    }
    return std::nullopt;
}

std::optional<Diagram> tacho630(const Fields& f)
{
    if (f[0] > 1)
        return std::nullopt;
    return tachoDiagram({ text(231), caption(158, text(337 + f[0])) }, kTachoOutputs630[0][f[0]], Compare::None, false);
}

std::optional<Diagram> dualTimer630(const Fields& f)
{
    if (f[0] > 1 || f[1] > 1)
        return std::nullopt;
    return dualTimerDiagram(f[0], f[1]);
}

std::optional<Diagram> dualTacho630(const Fields& f)
{
    if (f[0] > 1 || f[1] > 1)
        return std::nullopt;
    return tachoDiagram({ text(145).trimmed(), QStringLiteral("OUT1 : ") + text(337 + f[0]),
                            QStringLiteral("OUT2 : ") + text(337 + f[1]) },
        kTachoOutputs630[0][f[0]], kTachoOutputs630[1][f[1]], true);
}

// The counter pair: counter B's input mode and output, and counter A, a
// total counter (sub-type 0), a batch counter (1) or a 1-stage counter of
// its own (2). The batch pair offers counter B the codes 4, 10, 12 and 13
// only; two 1-stage counters ask for the pair's diagram only as they are
// set up, with counter B's output at its first entry.
std::optional<Diagram> counterPair630(const Fields& f)
{
    const int type = f[0];
    const int outA = f[1];
    const int inB = f[2];
    const int outB = f[3];
    if (type > 2 || outA > 1 || inB > 7 || outB > 13)
        return std::nullopt;
    if (type == 1 && outB != 4 && outB != 10 && outB != 12 && outB != 13)
        return std::nullopt;
    if (type == 2 && outB != 0)
        return std::nullopt;
    Second s;
    s.out = &kHoldOrShot[outA];
    s.outLabel = "OUT A";
    switch (type) {
    case 0:
        s.kind = Second::Total;
        s.setValue = 10;
        s.countLabel = "TOTAL A";
        break;
    case 1:
        s.kind = Second::Batch;
        s.setValue = 2;
        s.countLabel = "BATCH A";
        break;
    default:
        s.kind = Second::Independent;
        s.setValue = 4;
        s.countLabel = "COUNT A";
        s.inputSuffix = " A";
        break;
    }
    return counterDiagram({ text(141 + type), QStringLiteral("A : ") + text(300 + outA),
                              QStringLiteral("B : ") + text(177 + inB) + QStringLiteral(" , ")
                                  + QString::fromUtf8(kOutputs630[outB].text) },
        kInputs630[inB], kOutputs630[outB], s, { "COUNT B", "OUT B" });
}

struct Family {
    const char* pattern; // D a decimal number, H a hexadecimal digit, h a lower-case one
    QSize size;
    std::optional<Diagram> (*build)(const Fields&);
};

// The picture areas: the timer/counter window stretches its diagrams over
// 6085 x 4650 twips, the third-series window shows them unscaled in
// 6030 x 4530 twips.
constexpr QSize kSize620(405, 310);
constexpr QSize kSize630(402, 302);

const Family kFamilies[] = {
    { "610/image_D_D_D_0", kSize620, timer610 },
    { "620/image_D_D_H_1", kSize620, counter620 },
    { "630/Output_ST/image_Ind_Timer_Out_D_0", kSize630, timerA630 },
    { "630/Output_SC/image_Ind_Counter_Out_D_h_0", kSize630, counter630 },
    { "630/Output_SF/image_Ind_Freq_Out_D_0", kSize630, tacho630 },
    { "630/Output_DT/image_Dual_Timer_Out_D_D_0", kSize630, dualTimer630 },
    { "630/Output_DF/image_Dual_Freq_Out_D_D_0", kSize630, dualTacho630 },
    { "630/Output_DC/image_Dual_Counter_Out_D_D_D_h_0", kSize630, counterPair630 },
};

// A family's pattern as a regular expression: numbers without leading
// zeros (a name never has them), hexadecimal digits in the family's case.
const QRegularExpression& expressionOf(const Family& fam)
{
    static std::vector<QRegularExpression> cache;
    if (cache.empty()) {
        for (const Family& f : kFamilies) {
            QString re = QStringLiteral("^");
            const QStringList pieces = QString::fromLatin1(f.pattern).split(QLatin1Char('_'));
            for (int i = 0; i < pieces.size(); ++i) {
                if (i)
                    re += QLatin1Char('_');
                const QString& piece = pieces[i];
                if (piece == QLatin1String("D"))
                    re += QStringLiteral("(0|[1-9][0-9]{0,2})");
                else if (piece == QLatin1String("H"))
                    re += QStringLiteral("([0-9A-F])");
                else if (piece == QLatin1String("h"))
                    re += QStringLiteral("([0-9a-f])");
                else
                    re += QRegularExpression::escape(piece);
            }
            cache.emplace_back(re + QLatin1Char('$'));
        }
    }
    return cache[static_cast<std::size_t>(&fam - kFamilies)];
}

const Family* familyOf(const QString& name, Fields* fields)
{
    for (const Family& fam : kFamilies) {
        const QRegularExpressionMatch m = expressionOf(fam).match(name);
        if (!m.hasMatch())
            continue;
        if (fields) {
            fields->clear();
            for (int i = 1; i <= m.lastCapturedIndex(); ++i)
                fields->push_back(m.captured(i).toInt(nullptr, m.captured(i).size() == 1 ? 16 : 10));
        }
        return &fam;
    }
    return nullptr;
}

} // namespace

std::optional<Diagram> buildDiagram(const QString& name)
{
    Fields f;
    const Family* fam = familyOf(name, &f);
    if (!fam)
        return std::nullopt;
    return fam->build(f);
}

QSize diagramSize(const QString& name)
{
    const Family* fam = familyOf(name, nullptr);
    return fam ? fam->size : QSize();
}

} // namespace varn::diagrams

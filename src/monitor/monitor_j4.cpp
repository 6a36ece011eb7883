// The counter series' monitor start: the instrument's counter settings as
// information lines, its mirror bytes, and the panels' static icons.
#include "monitor/monitor_j4.h"

#include "base/errors.h"
#include "base/shared_state.h"
#include "monitor/lcd_record.h"
#include "monitor/lcd_values.h"
#include "monitor/start_steps.h"
#include "platform/strings.h"

#include <vector>

namespace varn {

namespace {

using platform::LoadResString;

QString dotText(int code) { return fListText({ "----", "---.-", "--.--", "-.---" }, code); }
QString levelText(int code) { return fListText({ "KP-1", "KP-2", "KP-3", "KP-4", "KP-5" }, code); }
QString inputText(int code) { return fListText({ "UP", "DOWN", "UP/DOWN A", "UP/DOWN B", "UP/DOWN C" }, code); }
QString addSubText(int code) { return fListText({ "ADD", "SUB" }, code); }
QString outputText(int code)
{
    return fListText({ "N", "F", "C", "R", "K-1", "P", "Q", "A", "K-2", "D", "L", "H" }, code);
}
QString speedText(int code, bool tachometer)
{
    return tachometer ? fListText({ "30 Hz", "10K Hz" }, code) : fListText({ "30 Hz", "5K Hz" }, code);
}
QString tachoOutputText(int code) { return fListText({ "HI_LO", "AREA", "HI_HI", "LO_LO" }, code); }
QString averagingText(int code) { return fListText({ "OFF", "2", "4", "8" }, code); }

bool allDecimal(const QString& s)
{
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Panel B of a function: its letter (nGroup), "Range" or nothing, the rows
// with the decimal point, both rows blank (the 1-stage counter switches
// panel B off), and the small T or B before the lower row.
struct PanelB {
    std::uint8_t group;
    std::uint8_t rangeMode;
    bool upperPoint;
    bool lowerPoint;
    bool blank;
    bool t;
    bool b;
};

// One counter-series function 3..8 as its start shows it.
struct CounterFunction {
    enum Body : std::uint8_t {
        Counter, // input, output, output times and speed of a 1-stage, 2-stage, total or batch counter
        Dual,    // ADD/SUB from 0x6BC, output, speed and output time
        Tacho,   // the tachometer's output, averaging and times from 0x6BE
    };
    // What box B shows: nothing, lines of its own, the name of the second
    // value alone, or box A's lines.
    enum BoxB : std::uint8_t { Empty, Own, NameOnly, SameAsA };
    Body body;
    int titleA;         // the function line of box A
    int titleB;         // of box B (Own or NameOnly)
    bool twoStageTimes; // output times 1 and 2 (335, 336) rather than one (311)
    BoxB boxB;
    PanelB panel;
};
constexpr CounterFunction kFunctions[] = {
    { CounterFunction::Counter, 226, 0, false, CounterFunction::Empty, { 0, 0, false, false, true, false, false } },   // 3 1-stage counter
    { CounterFunction::Counter, 227, 227, true, CounterFunction::Own, { 2, 2, true, true, false, false, false } },    // 4 2-stage counter
    { CounterFunction::Counter, 226, 228, false, CounterFunction::NameOnly, { 0, 0, true, false, false, true, false } }, // 5 total counter
    { CounterFunction::Counter, 226, 229, false, CounterFunction::NameOnly, { 0, 0, false, false, false, false, true } }, // 6 batch counter
    { CounterFunction::Dual, 230, 0, false, CounterFunction::SameAsA, { 4, 0, true, true, false, false, false } },     // 7 dual counter
    { CounterFunction::Tacho, 231, 0, false, CounterFunction::SameAsA, { 2, 2, true, true, false, false, false } },    // 8 tachometer
};

// What a start has read of the counter registers 0x6A0.. and the common lines.
struct CounterReads {
    int input;
    int output;
    int speed;
    QString outputTime1;
    QString outputTime2;
    QString common; // signal width, decimal point, prescale, NPN/PNP, KP level
    QString tacho1; // decimal point and prescale
    QString tacho2; // NPN/PNP and KP level
};

// Box A's lines of a counter (and box B's own in `textB`); 0 or the
// failed start's result.
std::int16_t counterLines(const CounterFunction& f, const CounterReads& c, QString& textA, QString& textB)
{
    const QString in = inputText(c.input);
    const QString out = outputText(c.output);
    const QString spd = speedText(c.speed, false);
    if (in.isEmpty() || out.isEmpty() || spd.isEmpty())
        return fFailStart(kErrData);
    QString fa = fInfoLine(306, LoadResString(f.titleA));
    QString fb;
    if (f.titleB != 0)
        fb = fInfoLine(306, LoadResString(f.titleB));
    fa += fInfoLine(312, in);
    fb += fInfoLine(312, in);
    fa += fInfoLine(309, out);
    fb += fInfoLine(309, out);
    if (f.twoStageTimes) {
        if (c.output <= 8) {
            if (c.outputTime1.isEmpty())
                return fFailStart(kErrData);
            fa += fInfoLine(335, c.outputTime1);
            if (c.output >= 2) {
                if (c.outputTime2.isEmpty())
                    return fFailStart(kErrData);
                fb += fInfoLine(336, c.outputTime2);
            }
        }
    } else if (c.output >= 2 && c.output <= 8) {
        if (c.outputTime1.isEmpty())
            return fFailStart(kErrData);
        fa += fInfoLine(311, c.outputTime1);
    }
    fa += fInfoLine(314, spd);
    fb += fInfoLine(314, spd);
    textA = fa + c.common;
    textB = fb + c.common;
    return 0;
}

std::int16_t dualLines(const CounterFunction& f, const CounterReads& c, QString& textA)
{
    Registers r;
    if (fMonitorRead(nDeviceID, 0x6BC, 1, r) != kErrOk)
        return kStartFailed;
    const QString op = addSubText(fLowByte(r[0]));
    const QString out = outputText(c.output);
    const QString spd = speedText(c.speed, false);
    if (op.isEmpty() || out.isEmpty() || spd.isEmpty())
        return fFailStart(kErrData);
    QString fn = fInfoLine(312, op) + fInfoLine(309, out) + fInfoLine(314, spd);
    if (c.output >= 2 && c.output <= 8) {
        if (c.outputTime1.isEmpty())
            return fFailStart(kErrData);
        fn += fInfoLine(311, c.outputTime1);
    }
    textA = fInfoLine(306, LoadResString(f.titleA)) + fn + c.common;
    return 0;
}

// The tachometer's lines; `code` becomes its output code.
std::int16_t tachoLines(const CounterFunction& f, const CounterReads& c, QString& textA, int& code)
{
    Registers r;
    if (fMonitorRead(nDeviceID, 0x6BE, 4, r) != kErrOk)
        return kStartFailed;
    code = fLowByte(r[0]);
    const QString out = tachoOutputText(code);
    const QString avg = averagingText(fLowByte(r[1]));
    const QString spd = speedText(c.speed, true);
    if (out.isEmpty() || avg.isEmpty() || spd.isEmpty())
        return fFailStart(kErrData);
    // The tachometer shows no input signal width.
    textA = fInfoLine(306, LoadResString(f.titleA)) + fInfoLine(309, out) + fInfoLine(314, spd) + c.tacho1
        + fInfoLine(318, avg) + fInfoLine(333, fTachoTimeText_J4(r[2])) + fInfoLine(319, fTachoTimeText_J4(r[3]))
        + c.tacho2;
    return 0;
}

// The decimal-point lamps of a row for a number of decimal places.
void setDotLamps(LcdRecord& r, LcdRow row, int dotAdj) { fSetRowLamps(r, row, fDecimalPointLamps_J4(dotAdj)); }

} // namespace

QString fPrescaleText_J4(std::uint16_t reg6A8, std::uint16_t reg6AA)
{
    const QString c = fRegisterText(reg6AA).right(1) + fRegisterText(reg6A8);
    return c.left(2) + QLatin1Char('.') + c.mid(2);
}

QString fOutputTimeText_J4(std::uint16_t lower, std::uint16_t upper)
{
    const QString c = fRegisterText(upper).right(2) + fRegisterText(lower);
    if (!allDecimal(c))
        return {};
    if (c == QLatin1String("000000"))
        return QStringLiteral("Hold");
    return c.left(3) + QLatin1Char('.') + c.mid(3);
}

QString fTachoTimeText_J4(std::uint16_t reg)
{
    const QString c = fRegisterText(reg);
    return c.left(2) + QLatin1Char('.') + c.mid(2);
}

std::int16_t fMonitorStart_J4(MonitorInfo& info)
{
    if (!bMonitorActive)
        return 0;
    Registers r;
    if (fMonitorRead(nDeviceID, 0x432, 4, r) != kErrOk)
        return kStartFailed;
    nFunction_Dev = fLowByte(r[0]);
    const std::uint8_t width = fLowByte(r[1]);
    const std::uint8_t npn = fLowByte(r[2]);
    const std::uint8_t level = fLowByte(r[3]);
    // Only a counter function is polled as one: a timer function belongs to
    // the other family, anything else to none.
    if (nFunction_Dev < 3 || nFunction_Dev > 8)
        return fFailStart(nFunction_Dev < 3 ? kErrMachineType : kErrData);
    const int function = nFunction_Dev;

    if (fMonitorRead(nDeviceID, 0x6A0, 14, r) != kErrOk)
        return kStartFailed;
    const int input = fLowByte(r[0]);
    const int output = fLowByte(r[1]);
    const int speed = fLowByte(r[2]);
    const int dotAdj = fLowByte(r[3]);
    CounterReads c { input, output, speed, fOutputTimeText_J4(r[10], r[11]), fOutputTimeText_J4(r[12], r[13]), {}, {}, {} };
    const QString prescale = fPrescaleText_J4(r[4], r[5]);

    // The common lines; the tachometer takes them in two parts of its own.
    const QString dot = dotText(dotAdj);
    const QString kp = levelText(level);
    if (dot.isEmpty() || kp.isEmpty())
        return fFailStart(kErrData);
    nDotAdj_Dev_J4 = static_cast<std::uint8_t>(dotAdj);
    c.tacho1 = fInfoLine(313, dot) + fInfoLine(315, prescale);
    c.tacho2 = fInfoLine(317, npn == 0 ? QStringLiteral("NPN") : QStringLiteral("PNP")) + fInfoLine(325, kp);
    c.common = fInfoLine(316, width == 0 ? QStringLiteral("20 ms") : QStringLiteral("1 ms")) + c.tacho1 + c.tacho2;

    const CounterFunction& f = kFunctions[function - 3];
    QString textA, ownB;
    int code = output;
    std::int16_t result = 0;
    switch (f.body) {
    case CounterFunction::Counter: result = counterLines(f, c, textA, ownB); break;
    case CounterFunction::Dual: result = dualLines(f, c, textA); break;
    case CounterFunction::Tacho: result = tachoLines(f, c, textA, code); break;
    }
    if (result != 0)
        return result;
    const QString type = fInfoTypeLine();
    switch (f.boxB) {
    case CounterFunction::Empty: info.txtInformation_B = QString(); break;
    case CounterFunction::Own: info.txtInformation_B = type + ownB; break;
    // The total and the batch counter name their second value and nothing more.
    case CounterFunction::NameOnly:
        info.txtInformation_B = type + LoadResString(306) + QStringLiteral(" : ") + LoadResString(f.titleB);
        break;
    case CounterFunction::SameAsA: info.txtInformation_B = type + textA; break;
    }
    info.txtInformation_A = type + textA;
    fInitLcd_J4(static_cast<std::int16_t>(function), static_cast<std::int16_t>(dotAdj), static_cast<std::int16_t>(code));
    bSilentErrors = true;
    return 0;
}

void fInitLcd_J4(std::int16_t function, std::int16_t dotAdj, std::int16_t code)
{
    LcdRecord& a = LcdWorkA;
    LcdRecord& b = LcdWorkB;
    fDarkStartIcons(a);
    a.nSpare = 0;
    a.nRangeMode = 2;
    a.nTimerMode = 0;
    setDotLamps(a, LcdRow::Upper, dotAdj);
    setDotLamps(a, LcdRow::Lower, dotAdj);
    a.nGroup = (function == 4 || (function == 8 && code < 2)) ? 1 : 0;

    fDarkStartIcons(b);
    b.nTimerMode = 0;
    fSetRowLamps(b, LcdRow::Upper, {});
    fSetRowLamps(b, LcdRow::Lower, {});
    if (function < 3 || function > 8)
        return;
    const PanelB& p = kFunctions[function - 3].panel;
    b.nGroup = p.group;
    b.nRangeMode = p.rangeMode;
    if (p.upperPoint)
        setDotLamps(b, LcdRow::Upper, dotAdj);
    if (p.lowerPoint)
        setDotLamps(b, LcdRow::Lower, dotAdj);
    if (p.blank) {
        b.nCharA.fill(kLcdBlank);
        b.nCharB.fill(kLcdBlank);
    }
    if (p.t)
        b.sTB = QStringLiteral("1");
    if (p.b)
        b.sCharSpB = QStringLiteral("B");
}

} // namespace varn

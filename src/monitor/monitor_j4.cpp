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

// Panel B of each function 3..8: its letter (nGroup), "Range" or nothing,
// the rows with the decimal point, both rows blank (the 1-stage counter
// switches panel B off), and the small T or B before the lower row.
struct PanelB {
    std::uint8_t group;
    std::uint8_t rangeMode;
    bool upperPoint;
    bool lowerPoint;
    bool blank;
    bool t;
    bool b;
};
constexpr PanelB kPanelB[] = {
    { 0, 0, false, false, true, false, false }, // 3 1-stage counter
    { 2, 2, true, true, false, false, false },  // 4 2-stage counter
    { 0, 0, true, false, false, true, false },  // 5 total counter
    { 0, 0, false, false, false, false, true }, // 6 batch counter
    { 4, 0, true, true, false, false, false },  // 7 dual counter
    { 2, 2, true, true, false, false, false },  // 8 tachometer
};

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
    const QString prescale = fPrescaleText_J4(r[4], r[5]);
    const QString outputTime1 = fOutputTimeText_J4(r[10], r[11]);
    const QString outputTime2 = fOutputTimeText_J4(r[12], r[13]);

    // The common lines; the tachometer takes them in two parts of its own.
    const QString dot = dotText(dotAdj);
    const QString kp = levelText(level);
    if (dot.isEmpty() || kp.isEmpty())
        return fFailStart(kErrData);
    nDotAdj_Dev_J4 = static_cast<std::uint8_t>(dotAdj);
    const QString tacho1 = fInfoLine(313, dot) + fInfoLine(315, prescale);
    const QString tacho2 = fInfoLine(317, npn == 0 ? QStringLiteral("NPN") : QStringLiteral("PNP")) + fInfoLine(325, kp);
    const QString common = fInfoLine(316, width == 0 ? QStringLiteral("20 ms") : QStringLiteral("1 ms")) + tacho1 + tacho2;

    const QString type = fInfoTypeLine();
    QString textA;
    int code = output;
    if (function <= 6) {
        const QString in = inputText(input);
        const QString out = outputText(output);
        const QString spd = speedText(speed, false);
        if (in.isEmpty() || out.isEmpty() || spd.isEmpty())
            return fFailStart(kErrData);
        QString fa = fInfoLine(306, LoadResString(function == 4 ? 227 : 226));
        QString fb;
        if (function != 3)
            fb = fInfoLine(306, LoadResString(function == 4 ? 227 : function == 5 ? 228 : 229));
        fa += fInfoLine(312, in);
        fb += fInfoLine(312, in);
        fa += fInfoLine(309, out);
        fb += fInfoLine(309, out);
        if (function == 4) {
            if (output <= 8) {
                if (outputTime1.isEmpty())
                    return fFailStart(kErrData);
                fa += fInfoLine(335, outputTime1);
                if (output >= 2) {
                    if (outputTime2.isEmpty())
                        return fFailStart(kErrData);
                    fb += fInfoLine(336, outputTime2);
                }
            }
        } else if (output >= 2 && output <= 8) {
            if (outputTime1.isEmpty())
                return fFailStart(kErrData);
            fa += fInfoLine(311, outputTime1);
        }
        fa += fInfoLine(314, spd);
        fb += fInfoLine(314, spd);
        textA = fa + common;
        switch (function) {
        case 3: info.txtInformation_B = QString(); break;
        case 4: info.txtInformation_B = type + fb + common; break;
        default:
            // The total and the batch counter name their second value and
            // nothing more.
            info.txtInformation_B = type + LoadResString(306) + QStringLiteral(" : ")
                + LoadResString(function == 5 ? 228 : 229);
            break;
        }
    } else if (function == 7) {
        if (fMonitorRead(nDeviceID, 0x6BC, 1, r) != kErrOk)
            return kStartFailed;
        const QString op = addSubText(fLowByte(r[0]));
        const QString out = outputText(output);
        const QString spd = speedText(speed, false);
        if (op.isEmpty() || out.isEmpty() || spd.isEmpty())
            return fFailStart(kErrData);
        QString fn = fInfoLine(312, op) + fInfoLine(309, out) + fInfoLine(314, spd);
        if (output >= 2 && output <= 8) {
            if (outputTime1.isEmpty())
                return fFailStart(kErrData);
            fn += fInfoLine(311, outputTime1);
        }
        textA = fInfoLine(306, LoadResString(230)) + fn + common;
        info.txtInformation_B = type + textA;
    } else {
        if (fMonitorRead(nDeviceID, 0x6BE, 4, r) != kErrOk)
            return kStartFailed;
        code = fLowByte(r[0]);
        const QString out = tachoOutputText(code);
        const QString avg = averagingText(fLowByte(r[1]));
        const QString spd = speedText(speed, true);
        if (out.isEmpty() || avg.isEmpty() || spd.isEmpty())
            return fFailStart(kErrData);
        // The tachometer shows no input signal width.
        textA = fInfoLine(306, LoadResString(231)) + fInfoLine(309, out) + fInfoLine(314, spd) + tacho1
            + fInfoLine(318, avg) + fInfoLine(333, fTachoTimeText_J4(r[2])) + fInfoLine(319, fTachoTimeText_J4(r[3]))
            + tacho2;
        info.txtInformation_B = type + textA;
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
    const PanelB& p = kPanelB[function - 3];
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

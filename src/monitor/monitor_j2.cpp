// The timer series' monitor start: the instrument's settings as information
// lines, its mirror bytes, and the panels' static icons.
#include "monitor/monitor_j2.h"

#include "base/errors.h"
#include "base/shared_state.h"
#include "monitor/lcd_record.h"
#include "monitor/lcd_values.h"
#include "platform/strings.h"

#include <array>

namespace varn {

std::int16_t nTimerModeIconA = 0;
std::int16_t nTimerModeIconB = 0;
bool bBlinkPhase = false;

namespace {

using platform::LoadResString;

// Time range texts by code: the timer list (0x440) and the twin list.
constexpr std::array<std::array<const char*, 2>, 10> kRangeTexts { {
    { "0.01 s ~ 9999.99 s", "0.01 s ~ 9999.99 s" },
    { "0.1 s ~ 99999.9 s", "0.1 s ~ 99999.9 s" },
    { "1 s ~ 999999 s", "1 ~ 999999 s" },
    { "0 min 1 s ~ 9999 min 59 s", "0 min 01 s ~ 9999 min 59 s" },
    { "0.1 min ~ 99999.9 min", "0.1 min ~ 99999.9 min" },
    { "1 min ~ 999999 min", "1 min ~ 999999 min" },
    { "0 h 1 min ~ 9999 h 59 min", "0 h 01 min ~ 9999 h 59 min" },
    { "0.1 h ~ 99999.9 h", "0.1 h ~ 99999.9 h" },
    { "1 h ~ 999999 h", "1 h ~ 999999 h" },
    { "0.001 s ~ 999.999 s", "0.001 s ~ 999.999 s" },
} };

// String-table texts of coded settings: first entry and number of codes.
struct CodeTexts {
    int firstId;
    int count;
};
constexpr CodeTexts kTimeMode { 161, 2 };     // Up, Down
constexpr CodeTexts kOutputMode { 216, 10 };  // A ... Z
constexpr CodeTexts kStartMode { 214, 2 };    // flicker OFF / ON start
constexpr CodeTexts kSettingMethod { 212, 2 }; // forecast / absolute value

// The text of a code, "" for a code without one.
QString codeText(const CodeTexts& t, int code)
{
    return (code >= 0 && code < t.count) ? LoadResString(t.firstId + code) : QString();
}

void setRangeLamps(LcdRecord& r, LcdRow row, const LcdRangeLayout* layout)
{
    if (layout)
        fSetRowLamps(r, row, layout->lamps);
}

void switchOff(LcdRecord& r)
{
    r.nGroup = 0;
    r.nRangeMode = 0;
    r.nTimerMode = 0;
    fSetRowLamps(r, LcdRow::Upper, {});
    fSetRowLamps(r, LcdRow::Lower, {});
    r.nCharA.fill(kLcdBlank);
    r.nCharB.fill(kLcdBlank);
}

} // namespace

QString fTimerRangeText_J2(int code, bool twinList)
{
    if (code < 0 || code >= static_cast<int>(kRangeTexts.size()))
        return {};
    return QString::fromLatin1(kRangeTexts[static_cast<std::size_t>(code)][twinList ? 1 : 0]);
}

QString fOutputTimeText_J2(std::uint16_t reg446, std::uint16_t reg448)
{
    if (reg446 == 0 && reg448 == 0)
        return QStringLiteral("Hold");
    const QString c = fRegisterText(reg446) + fRegisterText(reg448); // c1..c8
    return c.mid(6, 2) + c.mid(0, 2) + QLatin1Char('.') + c.mid(2, 2) + QStringLiteral(" s");
}

std::int16_t fMonitorStart_J2(MonitorInfo& info)
{
    if (!bMonitorActive)
        return 0;
    QString textA;
    Registers r;
    // Nothing is sent once Stop has ended the run; a failed read has shown
    // its message and closed the port.
    const auto read = [&r](std::int32_t address, int count = 1) {
        return bMonitorActive && fMonitorRead(nDeviceID, address, count, r) == kErrOk;
    };
    const auto line = [&textA](int label, const QString& value) { textA += fInfoLine(label, value); };

    if (!read(0x432))
        return kStartFailed;
    nFunction_Dev = fLowByte(r[0]);
    // Only a timer function is polled as one: a counter function belongs to
    // the other family, anything else to none.
    if (nFunction_Dev > 2)
        return fFailStart(nFunction_Dev <= 8 ? kErrMachineType : kErrData);

    switch (nFunction_Dev) {
    case 0: {
        line(306, LoadResString(195));
        if (!read(0x440))
            return kStartFailed;
        nTimeRange_Dev = fLowByte(r[0]);
        const QString range = fTimerRangeText_J2(nTimeRange_Dev, false);
        if (range.isEmpty())
            return fFailStart(kErrData);
        line(307, range);
        if (!read(0x442))
            return kStartFailed;
        nTimerDir_Dev_J2 = fLowByte(r[0]);
        const QString dir = codeText(kTimeMode, nTimerDir_Dev_J2);
        if (dir.isEmpty())
            return fFailStart(kErrData);
        line(308, dir);
        if (!read(0x444))
            return kStartFailed;
        nTimerOutputMode_Dev = fLowByte(r[0]);
        const QString mode = codeText(kOutputMode, nTimerOutputMode_Dev);
        if (mode.isEmpty())
            return fFailStart(kErrData);
        line(309, mode);
        if (nTimerOutputMode_Dev <= 5) {
            if (!read(0x446, 2))
                return kStartFailed;
            line(311, fOutputTimeText_J2(r[0], r[1]));
        }
        fInitLcdTimer_J2(nTimeRange_Dev, nTimerOutputMode_Dev);
        break;
    }
    case 1: {
        line(306, LoadResString(196));
        if (!read(0x460))
            return kStartFailed;
        nRangeOFF_Dev_J2 = fLowByte(r[0]);
        const QString off = fTimerRangeText_J2(nRangeOFF_Dev_J2, true);
        if (off.isEmpty())
            return fFailStart(kErrData);
        line(321, off);
        if (!read(0x462))
            return kStartFailed;
        nRangeON_Dev_J2 = fLowByte(r[0]);
        const QString on = fTimerRangeText_J2(nRangeON_Dev_J2, true);
        if (on.isEmpty())
            return fFailStart(kErrData);
        line(323, on);
        if (!read(0x464))
            return kStartFailed;
        nTimerDir_Dev_J2 = fLowByte(r[0]);
        const QString dir = codeText(kTimeMode, nTimerDir_Dev_J2);
        if (dir.isEmpty())
            return fFailStart(kErrData);
        line(308, dir);
        if (!read(0x466))
            return kStartFailed;
        nTimerOutputMode_Dev = fLowByte(r[0]);
        const QString start = codeText(kStartMode, nTimerOutputMode_Dev);
        if (start.isEmpty())
            return fFailStart(kErrData);
        line(320, start);
        fInitLcdTwinTimer_J2();
        break;
    }
    case 2: {
        line(306, LoadResString(197));
        if (!read(0x480))
            return kStartFailed;
        nSettingMethod_Dev_J2 = fLowByte(r[0]);
        const QString method = codeText(kSettingMethod, nSettingMethod_Dev_J2);
        if (method.isEmpty())
            return fFailStart(kErrData);
        line(328, method);
        if (!read(0x482))
            return kStartFailed;
        nTimeRange_Dev = fLowByte(r[0]);
        const QString range = fTimerRangeText_J2(nTimeRange_Dev, true);
        if (range.isEmpty())
            return fFailStart(kErrData);
        line(307, range);
        if (!read(0x484))
            return kStartFailed;
        line(309, LoadResString(fLowByte(r[0]) == 0 ? 302 : 303));
        fInitLcd2StageTimer_J2(nTimeRange_Dev);
        break;
    }
    default: break;
    }

    if (!read(0x434))
        return kStartFailed;
    line(316, fLowByte(r[0]) == 0 ? QStringLiteral("20 ms") : QStringLiteral("1 ms"));
    if (!read(0x436))
        return kStartFailed;
    line(317, fLowByte(r[0]) == 0 ? QStringLiteral("NPN") : QStringLiteral("PNP"));
    if (!read(0x438))
        return kStartFailed;
    const int level = fByteAsDecimal(fLowByte(r[0]));
    if (level < 0 || level > 4)
        return fFailStart(kErrData);
    line(325, QStringLiteral("KP-%1").arg(level + 1));

    const QString type = fInfoTypeLine();
    // Two panels (the flicker output and the 2-stage timer) show the same
    // settings beside both; one panel leaves box B as it was.
    if ((nFunction_Dev == 0 && nTimerOutputMode_Dev == 9) || nFunction_Dev == 2)
        info.txtInformation_B = type + textA;
    info.txtInformation_A = type + textA;
    bSilentErrors = true;
    return 0;
}

void fInitLcdTimer_J2(std::uint8_t range, std::uint8_t outputMode)
{
    LcdRecord& a = LcdWorkA;
    LcdRecord& b = LcdWorkB;
    a.nAU = 0;
    a.nRangeMode = 2;
    a.sTB = QStringLiteral("0");
    a.sCharSpB = QStringLiteral("99");
    a.nCountDir = 0;
    a.nOnOff = 2;
    b.nCountDir = 0;
    b.nOnOff = 2;
    const LcdRangeLayout* layout = fTimerRangeLayout_J2(range);
    if (outputMode != 9) {
        // One panel: the value above, the set value below.
        setRangeLamps(a, LcdRow::Upper, layout);
        setRangeLamps(a, LcdRow::Lower, layout);
        if (layout)
            nTimerModeIconA = layout->timeUnit;
        a.nTimerMode = static_cast<std::uint8_t>(nTimerModeIconA);
        a.nGroup = 0;
        switchOff(b);
    } else {
        // Flicker output: panel A the value over the duty ratio, panel B
        // the value over the cycle time.
        a.nGroup = 1;
        b.nGroup = 2;
        b.nRangeMode = 2;
        setRangeLamps(b, LcdRow::Upper, layout);
        setRangeLamps(b, LcdRow::Lower, layout);
        if (layout)
            nTimerModeIconB = layout->timeUnit;
        b.nTimerMode = static_cast<std::uint8_t>(nTimerModeIconB);
        setRangeLamps(a, LcdRow::Upper, layout);
        fSetRowLamps(a, LcdRow::Lower, {});
        a.nTimerMode = b.nTimerMode;
    }
    b.nAU = 0;
    b.sTB = QStringLiteral("0");
    b.sCharSpB = QStringLiteral("99");
}

void fInitLcdTwinTimer_J2()
{
    LcdRecord& a = LcdWorkA;
    LcdRecord& b = LcdWorkB;
    a.nAU = 0;
    a.nRangeMode = 2;
    a.sTB = QStringLiteral("0");
    a.sCharSpB = QStringLiteral("99");
    a.nCountDir = 0;
    a.nOnOff = 2;
    // Panel A's lamps, letter and time unit follow the phases at every poll.
    b.nOnOff = 2;
    b.nAU = 0;
    b.sTB = QStringLiteral("0");
    b.sCharSpB = QStringLiteral("99");
    b.nCountDir = 0;
    b.sWeek = QStringLiteral("0000000");
    switchOff(b);
}

void fInitLcd2StageTimer_J2(std::uint8_t range)
{
    LcdRecord& a = LcdWorkA;
    LcdRecord& b = LcdWorkB;
    a.nAU = 0;
    a.sTB = QStringLiteral("0");
    a.sCharSpB = QStringLiteral("99");
    a.nCountDir = 0;
    a.nOnOff = 2;
    b.nOnOff = 2;
    if (nSettingMethod_Dev_J2 == 0) {
        a.nGroup = 0;
        a.nRangeMode = 2;
        b.nGroup = 1;
        b.nRangeMode = 0;
    } else {
        a.nGroup = 1;
        a.nRangeMode = 2;
        b.nGroup = 2;
        b.nRangeMode = 2;
    }
    const LcdRangeLayout* layout = fTimerRangeLayout_J2(range);
    setRangeLamps(a, LcdRow::Upper, layout);
    setRangeLamps(a, LcdRow::Lower, layout);
    if (layout)
        nTimerModeIconA = layout->timeUnit;
    a.nTimerMode = static_cast<std::uint8_t>(nTimerModeIconA);
    b.nDPColA = a.nDPColA;
    b.nDPColB = a.nDPColB;
    b.nDPA = a.nDPA;
    b.nDPB = a.nDPB;
    b.nTimerMode = a.nTimerMode;
    b.nAU = 0;
    b.sTB = QStringLiteral("0");
    b.sCharSpB = QStringLiteral("99");
    b.nCountDir = a.nCountDir;
}

} // namespace varn

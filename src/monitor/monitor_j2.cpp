// The timer series' monitor start: the instrument's settings as information
// lines, its mirror bytes, and the panels' static icons.
#include "monitor/monitor_j2.h"

#include "base/errors.h"
#include "base/shared_state.h"
#include "monitor/lcd_record.h"
#include "monitor/lcd_values.h"
#include "monitor/start_steps.h"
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

// Texts of the start's rows, by the code read.
QString timerRangeText(int code) { return fTimerRangeText_J2(code, false); }
QString twinRangeText(int code) { return fTimerRangeText_J2(code, true); }
QString timeModeText(int code) { return codeText(kTimeMode, code); }
QString outputModeText(int code) { return codeText(kOutputMode, code); }
QString startModeText(int code) { return codeText(kStartMode, code); }
QString settingMethodText(int code) { return codeText(kSettingMethod, code); }
QString stageOutputText(int code) { return LoadResString(code == 0 ? 302 : 303); }
QString inputWidthText(int code) { return code == 0 ? QStringLiteral("20 ms") : QStringLiteral("1 ms"); }
QString inputModeText(int code) { return code == 0 ? QStringLiteral("NPN") : QStringLiteral("PNP"); }
// The level is the byte read as a decimal number, 0..4 for KP-1..KP-5.
QString protectLevelText(int code)
{
    const int level = fByteAsDecimal(static_cast<std::uint8_t>(code));
    return (level < 0 || level > 4) ? QString() : QStringLiteral("KP-%1").arg(level + 1);
}

// The settings each function shows, in the order they are read.
constexpr StartStep kTimerSteps[] = {
    { 0x440, &nTimeRange_Dev, fCodeText<timerRangeText>, 307 },
    { 0x442, &nTimerDir_Dev_J2, fCodeText<timeModeText>, 308 },
    { 0x444, &nTimerOutputMode_Dev, fCodeText<outputModeText>, 309 },
};
constexpr StartStep kTwinTimerSteps[] = {
    { 0x460, &nRangeOFF_Dev_J2, fCodeText<twinRangeText>, 321 },
    { 0x462, &nRangeON_Dev_J2, fCodeText<twinRangeText>, 323 },
    { 0x464, &nTimerDir_Dev_J2, fCodeText<timeModeText>, 308 },
    { 0x466, &nTimerOutputMode_Dev, fCodeText<startModeText>, 320 },
};
constexpr StartStep k2StageTimerSteps[] = {
    { 0x480, &nSettingMethod_Dev_J2, fCodeText<settingMethodText>, 328 },
    { 0x482, &nTimeRange_Dev, fCodeText<twinRangeText>, 307 },
    { 0x484, nullptr, fCodeText<stageOutputText>, 309 },
};
// What every function shows after its own settings.
constexpr StartStep kCommonSteps[] = {
    { 0x434, nullptr, fCodeText<inputWidthText>, 316 },
    { 0x436, nullptr, fCodeText<inputModeText>, 317 },
    { 0x438, nullptr, fCodeText<protectLevelText>, 325 },
};

// Functions 0 timer, 1 twin timer, 2 2-stage timer: the name's string id
// and the settings' rows.
struct TimerFunction {
    int name;
    std::span<const StartStep> steps;
};
constexpr TimerFunction kFunctions[] = {
    { 195, kTimerSteps },
    { 196, kTwinTimerSteps },
    { 197, k2StageTimerSteps },
};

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
    Registers r;
    if (!fStartRead(0x432, 1, r))
        return kStartFailed;
    nFunction_Dev = fLowByte(r[0]);
    // Only a timer function is polled as one: a counter function belongs to
    // the other family, anything else to none.
    if (nFunction_Dev > 2)
        return fFailStart(nFunction_Dev <= 8 ? kErrMachineType : kErrData);

    const TimerFunction& function = kFunctions[nFunction_Dev];
    QString textA = fInfoLine(306, LoadResString(function.name));
    if (fRunStartSteps(function.steps, textA))
        return kStartFailed;
    switch (nFunction_Dev) {
    case 0:
        // The first six output modes hold the output for a time.
        if (nTimerOutputMode_Dev <= 5) {
            if (!fStartRead(0x446, 2, r))
                return kStartFailed;
            textA += fInfoLine(311, fOutputTimeText_J2(r[0], r[1]));
        }
        fInitLcdTimer_J2(nTimeRange_Dev, nTimerOutputMode_Dev);
        break;
    case 1: fInitLcdTwinTimer_J2(); break;
    default: fInitLcd2StageTimer_J2(nTimeRange_Dev); break;
    }
    if (fRunStartSteps(kCommonSteps, textA))
        return kStartFailed;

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
    fDarkStartIcons(a);
    fDarkStartIcons(b);
    a.nRangeMode = 2;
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
}

void fInitLcdTwinTimer_J2()
{
    LcdRecord& a = LcdWorkA;
    LcdRecord& b = LcdWorkB;
    fDarkStartIcons(a);
    a.nRangeMode = 2;
    // Panel A's lamps, letter and time unit follow the phases at every poll.
    fDarkStartIcons(b);
    b.sWeek = QStringLiteral("0000000");
    switchOff(b);
}

void fInitLcd2StageTimer_J2(std::uint8_t range)
{
    LcdRecord& a = LcdWorkA;
    LcdRecord& b = LcdWorkB;
    fDarkStartIcons(a);
    fDarkStartIcons(b);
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
}

} // namespace varn

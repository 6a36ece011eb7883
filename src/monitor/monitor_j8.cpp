// The third series' monitor start: the instrument's configuration as
// information lines (with its power saving and its menu code), its mirror
// bytes, and the panels' static icons.
#include "monitor/monitor_j8.h"

#include "base/errors.h"
#include "base/shared_state.h"
#include "monitor/lcd_record.h"
#include "monitor/lcd_values.h"
#include "platform/strings.h"

#include <initializer_list>

namespace varn {

namespace {

using platform::LoadResString;

QString listText(std::initializer_list<const char*> list, int code)
{
    if (code < 0 || code >= static_cast<int>(list.size()))
        return {};
    return QString::fromLatin1(*(list.begin() + code));
}

QString rangeText(int modeCode)
{
    return listText({ "0.01~9999.99 Sec", "1~999999 Sec", "1~999999 Min", "1~999999 Hour" }, modeCode / 2);
}
QString speedText(int code) { return listText({ "30 Hz", "100 Hz", "1K Hz", "5K Hz" }, code); }
QString averagingText(int code) { return listText({ "OFF", "2", "4", "8" }, code); }
QString outputName(int code)
{
    return listText({ "N-1", "F-1", "C-1", "R-1", "K-1", "P-1", "N-2", "F-2", "C-2", "R-2", "K-2", "P-2", "Q-1", "Q-2" },
        code);
}

// The characters of a two-register block, numbered 1..8.
QString blockText(const Registers& r) { return fRegisterText(r[0]) + fRegisterText(r[1]); }
QString prescaleText(const Registers& r)
{
    const QString b = blockText(r);
    return fShortNumber_J8(b.mid(6, 2) + QLatin1Char('.') + b.mid(1, 3));
}
QString startupText(const Registers& r)
{
    const QString b = blockText(r);
    return fShortNumber_J8(b.mid(4, 4) + QLatin1Char('.') + b.mid(2, 2));
}

// The counter's input modes 0, 1, 2 and 6 count up, the others down.
bool countsUp(int inputMode) { return inputMode == 0 || inputMode == 1 || inputMode == 2 || inputMode == 6; }

// What every panel an icon routine sets shows: its letter, "Range", no AU,
// no T and no small character.
void commonIcons(LcdRecord& r, std::uint8_t group)
{
    r.nAU = 0;
    r.nGroup = group;
    r.nRangeMode = 2;
    r.sTB = QStringLiteral("0");
    r.sCharSpB = QStringLiteral("99");
}

void lampsOff(LcdRecord& r)
{
    fSetRowLamps(r, LcdRow::Upper, {});
    fSetRowLamps(r, LcdRow::Lower, {});
}

} // namespace

QString fShortNumber_J8(const QString& digits)
{
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? digits : digits.left(point);
    QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
}

QString fMenuCode_J8(const std::uint8_t (&flags)[6])
{
    QString code;
    for (const std::uint8_t b : flags) {
        const QString two = QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        code += two.mid(1, 1) + two.left(1);
    }
    return code;
}

std::int16_t fMonitorStart_J8(MonitorInfo& info)
{
    if (!bMonitorActive)
        return 0;
    QString textA, textB;
    Registers r;
    // Nothing is sent once Stop has ended the run; a failed read has shown
    // its message and closed the port.
    const auto read = [&r](std::int32_t address, int count = 1) {
        return bMonitorActive && fMonitorRead(nDeviceID, address, count, r) == kErrOk;
    };
    const auto lineA = [&textA](int label, const QString& value) { textA += fInfoLine(label, value); };
    const auto lineB = [&textB](int label, const QString& value) { textB += fInfoLine(label, value); };
    const auto decimal = [&r] { return QString::number(fLowByte(r[0])); };
    const auto labelOnly = [](int id) { return LoadResString(id) + kCrLf; };

    if (!read(0x606))
        return kStartFailed;
    nFunction_Dev = fLowByte(r[0]);
    // A function group the poll has no registers for is refused rather than
    // reported as a run that never polls.
    if (nFunction_Dev > 1)
        return fFailStart(kErrData);

    if (nFunction_Dev == 0) {
        if (!read(0x45A))
            return kStartFailed;
        nTimeRange_Dev = fLowByte(r[0]);
        // A mode code outside 0..7 names no present-value register.
        if (nTimeRange_Dev > 7)
            return fFailStart(kErrData);
        textA += LoadResString(306) + QStringLiteral(" : ") + LoadResString(195) + kCrLf;
        lineA(307, rangeText(nTimeRange_Dev));
        lineA(308, LoadResString(nTimeRange_Dev % 2 == 0 ? 161 : 162));
        if (!read(0x498))
            return kStartFailed;
        nTimerOutputMode_Dev = fLowByte(r[0]);
        lineA(309, decimal());
        if (!read(0x610))
            return kStartFailed;
        nChannelBKind_Dev_J8 = fLowByte(r[0]);
        if (nChannelBKind_Dev_J8 == 0) {
            if (!read(0x55E))
                return kStartFailed;
            nCountInputModeB_Dev_J8 = fLowByte(r[0]);
            textB += LoadResString(306) + QStringLiteral(" : ");
            if (nCountInputModeB_Dev_J8 <= 7) {
                textB += LoadResString(226) + kCrLf;
                lineB(312, LoadResString(177 + nCountInputModeB_Dev_J8));
            }
            if (!read(0x560))
                return kStartFailed;
            nOutputModeB_Dev_J8 = fLowByte(r[0]);
            const QString name = outputName(nOutputModeB_Dev_J8);
            if (name.isEmpty())
                return fFailStart(kErrData);
            lineB(309, decimal() + QStringLiteral(" ( ") + name + QStringLiteral(" ) "));
            if (!read(0x554))
                return kStartFailed;
            nDotAdjB_Dev_J8 = fLowByte(r[0]);
            lineB(313, decimal());
            if (!read(0x54C))
                return kStartFailed;
            const QString speed = speedText(fLowByte(r[0]));
            if (speed.isEmpty())
                return fFailStart(kErrData);
            lineB(314, speed);
            if (!read(0x550, 2))
                return kStartFailed;
            lineB(315, prescaleText(r));
        } else if (nChannelBKind_Dev_J8 == 1) {
            if (!read(0x614))
                return kStartFailed;
            nSampleAvg_Dev_J8 = fLowByte(r[0]);
            const QString avg = averagingText(nSampleAvg_Dev_J8);
            if (avg.isEmpty())
                return fFailStart(kErrData);
            lineB(306, LoadResString(231));
            lineB(318, avg);
            if (!read(0x554))
                return kStartFailed;
            nDotAdjF_Dev_J8 = fLowByte(r[0]);
            lineB(313, decimal());
            if (!read(0x54C))
                return kStartFailed;
            nMaxFreq_Dev_J8 = fLowByte(r[0]);
            const QString speed = speedText(nMaxFreq_Dev_J8);
            if (speed.isEmpty())
                return fFailStart(kErrData);
            lineB(314, speed);
            if (!read(0x612))
                return kStartFailed;
            nOutputModeF_Dev_J8 = fLowByte(r[0]);
            lineB(309, decimal());
            if (!read(0x550, 2))
                return kStartFailed;
            lineB(315, prescaleText(r));
            if (!read(0x626, 2))
                return kStartFailed;
            lineB(319, startupText(r));
        }
        fInitLcdTimerA_J8(nTimeRange_Dev);
        if (nChannelBKind_Dev_J8 == 0)
            fInitLcdChannelB_J8(0, nCountInputModeB_Dev_J8, nDotAdjB_Dev_J8);
        else
            fInitLcdChannelB_J8(1, 0, nDotAdjF_Dev_J8);
    } else {
        if (!read(0x630))
            return kStartFailed;
        nDualFunc_Dev_J8 = fLowByte(r[0]);
        if (nDualFunc_Dev_J8 == 0) {
            const QString head = labelOnly(197) + fInfoLine(307, QStringLiteral("0 ~ 999999 Sec"))
                + fInfoLine(308, LoadResString(161));
            textA += head;
            textB += head;
            if (!read(0x63A))
                return kStartFailed;
            nOutputMode_T_Dual_0_Dev_J8 = fLowByte(r[0]);
            lineA(309, decimal());
            if (!read(0x63C))
                return kStartFailed;
            nOutputMode_T_Dual_1_Dev_J8 = fLowByte(r[0]);
            lineB(309, decimal());
            fInitLcd2StageTimer_J8();
        } else if (nDualFunc_Dev_J8 == 1) {
            if (!read(0x670))
                return kStartFailed;
            nDualCounterType_Dev_J8 = fLowByte(r[0]);
            switch (nDualCounterType_Dev_J8) {
            case 0: textA += labelOnly(228); break;
            case 1: textA += labelOnly(229); break;
            default:
                textA += labelOnly(226);
                lineA(312, LoadResString(178));
                lineA(314, QStringLiteral("30Hz"));
                break;
            }
            if (!read(0x67A))
                return kStartFailed;
            nOutputMode_C_Dual_0_Dev_J8 = fLowByte(r[0]);
            lineA(309, decimal());
            if (!read(0x55E))
                return kStartFailed;
            nCountInputModeB_Dev_J8 = fLowByte(r[0]);
            if (nCountInputModeB_Dev_J8 <= 7) {
                textB += labelOnly(226);
                lineB(312, LoadResString(177 + nCountInputModeB_Dev_J8));
            }
            if (!read(0x560))
                return kStartFailed;
            nOutputModeB_Dev_J8 = fLowByte(r[0]);
            const QString name = outputName(nOutputModeB_Dev_J8);
            if (name.isEmpty())
                return fFailStart(kErrData);
            QString number;
            if (nDualCounterType_Dev_J8 == 1) {
                // The batch counter's four outputs are numbered 0..3.
                switch (nOutputModeB_Dev_J8) {
                case 4: number = QStringLiteral("0"); break;
                case 10: number = QStringLiteral("1"); break;
                case 12: number = QStringLiteral("2"); break;
                case 13: number = QStringLiteral("3"); break;
                default: break;
                }
            } else {
                number = QLatin1Char(' ') + decimal();
            }
            lineB(309, number + QStringLiteral(" ( ") + name + QStringLiteral(" ) "));
            if (!read(0x54C))
                return kStartFailed;
            const QString speed = speedText(fLowByte(r[0]));
            if (speed.isEmpty())
                return fFailStart(kErrData);
            lineB(314, speed);
            fInitLcdCounters_J8();
        } else {
            textA += labelOnly(231);
            if (!read(0x694))
                return kStartFailed;
            nOutputModeA_Dual_F_Dev_J8 = fLowByte(r[0]);
            lineA(309, decimal());
            if (!read(0x614))
                return kStartFailed;
            nSampleAvg_Dev_J8 = fLowByte(r[0]);
            const QString avg = averagingText(nSampleAvg_Dev_J8);
            if (avg.isEmpty())
                return fFailStart(kErrData);
            textB += labelOnly(231);
            lineB(318, avg);
            if (!read(0x54C))
                return kStartFailed;
            nMaxFreq_Dev_J8 = fLowByte(r[0]);
            const QString speed = speedText(nMaxFreq_Dev_J8);
            if (speed.isEmpty())
                return fFailStart(kErrData);
            lineB(314, speed);
            if (!read(0x612))
                return kStartFailed;
            nOutputModeF_Dev_J8 = fLowByte(r[0]);
            lineB(309, decimal());
            if (!read(0x626, 2))
                return kStartFailed;
            lineB(319, startupText(r));
            fInitLcdDualTacho_J8();
        }
    }

    // Common lines of both boxes.
    if (!read(0x49A))
        return kStartFailed;
    const QString width = fInfoLine(316, fLowByte(r[0]) == 0 ? QStringLiteral("1 ms") : QStringLiteral("20 ms"));
    if (!read(0x54E))
        return kStartFailed;
    const QString npn = fInfoLine(317, fLowByte(r[0]) == 0 ? QStringLiteral("NPN") : QStringLiteral("PNP"));
    if (!read(0x696, 2))
        return kStartFailed;
    const QString power = labelOnly(r[0] == 0 ? 292 : 293);
    textA += width + npn + power;
    textB += width + npn + power;

    // The menu code: the six system-flag bytes, each low field first.
    std::uint8_t flags[6] = {};
    for (int i = 0; i < 6; ++i) {
        if (!read(0x6F4 + i))
            return kStartFailed;
        flags[i] = fLowByte(r[0]);
    }
    const QString menu = QStringLiteral(" Menu : ") + fMenuCode_J8(flags);
    textA += menu;
    textB += menu;

    const QString type = fInfoTypeLine();
    info.txtInformation_A = type + textA;
    info.txtInformation_B = type + textB;
    bSilentErrors = true;
    return 0;
}

void fInitLcdTimerA_J8(int modeCode)
{
    LcdRecord& a = LcdWorkA;
    commonIcons(a, 1);
    if (const LcdRangeLayout* layout = fTimerModeLayout_J8(modeCode)) {
        a.nTimerMode = layout->timeUnit;
        fSetRowLamps(a, LcdRow::Upper, layout->lamps);
        fSetRowLamps(a, LcdRow::Lower, layout->lamps);
    }
    a.nCountDir = modeCode % 2 == 0 ? 1 : 2;
}

void fInitLcdChannelB_J8(int kind, int inputMode, int dotAdj)
{
    LcdRecord& b = LcdWorkB;
    commonIcons(b, 2);
    b.nTimerMode = 0;
    if (const LcdRowLamps* lamps = fDecimalPointLamps_J8(dotAdj)) {
        fSetRowLamps(b, LcdRow::Upper, *lamps);
        fSetRowLamps(b, LcdRow::Lower, *lamps);
    }
    b.nCountDir = kind == 0 ? (countsUp(inputMode) ? 1 : 2) : 0;
}

void fInitLcd2StageTimer_J8()
{
    for (LcdRecord* r : { &LcdWorkA, &LcdWorkB }) {
        commonIcons(*r, r == &LcdWorkA ? 1 : 2);
        lampsOff(*r);
        r->nCountDir = 1;
        r->nTimerMode = 4;
    }
}

void fInitLcdCounters_J8()
{
    LcdRecord& a = LcdWorkA;
    commonIcons(a, 1);
    lampsOff(a);
    a.nTimerMode = 0;
    fInitLcdChannelB_J8(0, nCountInputModeB_Dev_J8, 0);
    a.nCountDir = LcdWorkB.nCountDir;
}

void fInitLcdDualTacho_J8()
{
    LcdRecord& a = LcdWorkA;
    commonIcons(a, 1);
    lampsOff(a);
    a.nCountDir = 0;
    a.nTimerMode = 0;
    fInitLcdChannelB_J8(1, 0, 0);
}

} // namespace varn

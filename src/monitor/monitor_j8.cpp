// The third series' monitor start: the instrument's configuration as
// information lines (with its power saving and its menu code), its mirror
// bytes, and the panels' static icons.
#include "monitor/monitor_j8.h"

#include "base/errors.h"
#include "base/shared_state.h"
#include "monitor/lcd_record.h"
#include "monitor/lcd_values.h"
#include "monitor/start_steps.h"
#include "platform/strings.h"

namespace varn {

namespace {

using platform::LoadResString;

// Codes pair up by integer halving, so 2k and 2k+1 share range k: code 5 gives 5 / 2 = 2, which is
// "1~999999 Min". The code's parity is used separately, for the direction text and the count
// direction.
QString rangeText(int modeCode)
{
    return fListText({ "0.01~9999.99 Sec", "1~999999 Sec", "1~999999 Min", "1~999999 Hour" }, modeCode / 2);
}
// The code indexes the list directly: 0 gives "30 Hz" and 3 gives "5K Hz".
QString speedText(int code) { return fListText({ "30 Hz", "100 Hz", "1K Hz", "5K Hz" }, code); }
QString averagingText(int code) { return fListText({ "OFF", "2", "4", "8" }, code); }
// Codes 0..13 index the fourteen names. namedOutput treats an empty result as an output without a
// name.
QString outputName(int code)
{
    return fListText({ "N-1", "F-1", "C-1", "R-1", "K-1", "P-1", "N-2", "F-2", "C-2", "R-2", "K-2", "P-2", "Q-1", "Q-2" },
        code);
}

// The characters of a two-register block, numbered 1..8.
QString blockText(const Registers& r) { return fRegisterText(r[0]) + fRegisterText(r[1]); }
// The eight characters are taken zero-based, so mid(6, 2) is characters 7 and 8 and mid(1, 3) is
// characters 2 to 4. Registers 0x0123 and 0x4501 give "01234501", then "01.123", shortened to
// "1.123".
QString prescaleText(const Registers& r)
{
    const QString b = blockText(r);
    return fShortNumber_J8(b.mid(6, 2) + QLatin1Char('.') + b.mid(1, 3));
}
// Characters 5 to 8 form the whole part and characters 3 and 4 the fraction. Registers 0x0025 and
// 0x0012 give "00250012", then "0012.25", shortened to "12.25".
QString startupText(const Registers& r)
{
    const QString b = blockText(r);
    return fShortNumber_J8(b.mid(4, 4) + QLatin1Char('.') + b.mid(2, 2));
}

// A resource text on a line of its own, without the " : value" that fInfoLine adds.
QString labelOnly(int id) { return LoadResString(id) + kCrLf; }
// The counter's input mode line for a mode 0..7.
QString inputModeLine(int mode) { return fInfoLine(312, LoadResString(177 + mode)); }

// Texts of the start's rows.
QString decimalText(const Registers& r) { return QString::number(fLowByte(r[0])); }
// An output mode's number and name, "" for a mode without a name.
QString namedOutput(const QString& number, int code)
{
    // For example, number "3" with code 3 gives "3 ( R-1 ) ".
    const QString name = outputName(code);
    return name.isEmpty() ? QString() : number + QStringLiteral(" ( ") + name + QStringLiteral(" ) ");
}
// The same low byte serves as both the printed number and the name's index.
QString counterOutputText(const Registers& r) { return namedOutput(decimalText(r), fLowByte(r[0])); }
// In a counter pair the batch counter's four outputs are numbered 0..3.
QString pairOutputText(const Registers& r)
{
    // This depends on nDualCounterType_Dev_J8, so kCounterTypeStep has to be read before
    // kCounterPairBSteps, as the start does.
    const int code = fLowByte(r[0]);
    if (nDualCounterType_Dev_J8 != 1)
        return namedOutput(QLatin1Char(' ') + decimalText(r), code);
    // Only codes 4, 10, 12 and 13 (K-1, K-2, Q-1, Q-2) get a number. Any other code prints its
    // name with an empty number, so code 0 gives " ( N-1 ) ".
    switch (code) {
    case 4: return namedOutput(QStringLiteral("0"), code);
    case 10: return namedOutput(QStringLiteral("1"), code);
    case 12: return namedOutput(QStringLiteral("2"), code);
    case 13: return namedOutput(QStringLiteral("3"), code);
    default: return namedOutput(QString(), code);
    }
}
// Only a low byte of 0 gives the first text; every other value gives "20 ms" here and "PNP" in
// inputModeText.
QString inputWidthText(const Registers& r) { return fLowByte(r[0]) == 0 ? QStringLiteral("1 ms") : QStringLiteral("20 ms"); }
QString inputModeText(const Registers& r) { return fLowByte(r[0]) == 0 ? QStringLiteral("NPN") : QStringLiteral("PNP"); }

// The start's rows, in the order they are read. Group 0: timer A, then
// channel B as a counter or a tachometer.
constexpr StartStep kTimerModeStep[] = { { 0x45A, &nTimeRange_Dev, fCodeText<rangeText>, 307 } };
// The kind stored from 0x610 chooses between the counter rows and the tachometer rows below. It is
// also one of the bytes fMonitorCheckIdentity later compares.
constexpr StartStep kTimerASteps[] = {
    { 0x498, &nTimerOutputMode_Dev, decimalText, 309 },
    { 0x610, &nChannelBKind_Dev_J8 },
};
constexpr StartStep kInputModeBStep[] = { { 0x55E, &nCountInputModeB_Dev_J8 } };
// 0x554 fills nDotAdjB_Dev_J8, which is passed to fInitLcdChannelB_J8 for the decimal-point lamps
// once all rows are read.
constexpr StartStep kCounterBSteps[] = {
    { 0x560, &nOutputModeB_Dev_J8, counterOutputText, 309, InfoBox::B },
    { 0x554, &nDotAdjB_Dev_J8, decimalText, 313, InfoBox::B },
    { 0x54C, nullptr, fCodeText<speedText>, 314, InfoBox::B },
    { 0x550, nullptr, prescaleText, 315, InfoBox::B, 2 },
};
// The same register 0x554 lands in nDotAdjF_Dev_J8 here, so the counter and the tachometer keep
// separate copies of the decimal places.
constexpr StartStep kTachoBSteps[] = {
    { 0x614, &nSampleAvg_Dev_J8, fCodeText<averagingText>, 318, InfoBox::B },
    { 0x554, &nDotAdjF_Dev_J8, decimalText, 313, InfoBox::B },
    { 0x54C, &nMaxFreq_Dev_J8, fCodeText<speedText>, 314, InfoBox::B },
    { 0x612, &nOutputModeF_Dev_J8, decimalText, 309, InfoBox::B },
    { 0x550, nullptr, prescaleText, 315, InfoBox::B, 2 },
    { 0x626, nullptr, startupText, 319, InfoBox::B, 2 },
};
// Group 1: the paired function, then the 2-stage timer, the counter pair
// or the tachometer with two set values.
constexpr StartStep kDualFuncStep[] = { { 0x630, &nDualFunc_Dev_J8 } };
constexpr StartStep k2StageTimerSteps[] = {
    { 0x63A, &nOutputMode_T_Dual_0_Dev_J8, decimalText, 309, InfoBox::A },
    { 0x63C, &nOutputMode_T_Dual_1_Dev_J8, decimalText, 309, InfoBox::B },
};
constexpr StartStep kCounterTypeStep[] = { { 0x670, &nDualCounterType_Dev_J8 } };
// 0x55E is read here for the pair as well. The start checks it against 0..7 before the B rows, and
// fInitLcdCounters_J8 takes both panels' count direction from it.
constexpr StartStep kCounterPairSteps[] = {
    { 0x67A, &nOutputMode_C_Dual_0_Dev_J8, decimalText, 309, InfoBox::A },
    { 0x55E, &nCountInputModeB_Dev_J8 },
};
constexpr StartStep kCounterPairBSteps[] = {
    { 0x560, &nOutputModeB_Dev_J8, pairOutputText, 309, InfoBox::B },
    { 0x54C, nullptr, fCodeText<speedText>, 314, InfoBox::B },
};
constexpr StartStep kDualTachoSteps[] = {
    { 0x694, &nOutputModeA_Dual_F_Dev_J8, decimalText, 309, InfoBox::A },
    { 0x614, &nSampleAvg_Dev_J8, fCodeText<averagingText>, 318, InfoBox::B },
    { 0x54C, &nMaxFreq_Dev_J8, fCodeText<speedText>, 314, InfoBox::B },
    { 0x612, &nOutputModeF_Dev_J8, decimalText, 309, InfoBox::B },
    { 0x626, nullptr, startupText, 319, InfoBox::B, 2 },
};
// Both boxes end with these.
constexpr StartStep kCommonSteps[] = {
    { 0x49A, nullptr, inputWidthText, 316, InfoBox::Both },
    { 0x54E, nullptr, inputModeText, 317, InfoBox::Both },
};

// The counter's input modes 0, 1, 2 and 6 count up, the others down.
bool countsUp(int inputMode) { return inputMode == 0 || inputMode == 1 || inputMode == 2 || inputMode == 6; }

// What every panel an icon routine sets shows: its letter, "Range", no AU,
// no T and no small character.
void commonIcons(LcdRecord& r, std::uint8_t group)
{
    r.nAU = 0;
    // Callers pass group 1 for LcdWorkA and group 2 for LcdWorkB.
    r.nGroup = group;
    r.nRangeMode = 2;
    r.sTB = QStringLiteral("0");
    r.sCharSpB = QStringLiteral("99");
}

// Empty lamp sets for both rows, for panels that show no decimal point or range lamps.
void lampsOff(LcdRecord& r)
{
    fSetRowLamps(r, LcdRow::Upper, {});
    fSetRowLamps(r, LcdRow::Lower, {});
}

} // namespace

// Without a point, the whole string is the whole part. Leading zeros are removed down to one
// character and all trailing zeros of the fraction go. An empty whole part becomes "0", so ".50"
// gives "0.5", and an empty fraction drops the point.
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

// Each byte is printed as two uppercase hexadecimal digits, then the two are swapped: 0x1A gives
// "1A", then "A1". Six bytes give twelve characters.
QString fMenuCode_J8(const std::uint8_t (&flags)[6])
{
    QString code;
    for (const std::uint8_t b : flags) {
        const QString two = QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        code += two.mid(1, 1) + two.left(1);
    }
    return code;
}

// The texts are built locally and written to info only at the end, so a start that returns early
// leaves info as it was. The reads run in a fixed order: function group, the branch's rows, common
// rows, power saving, then the flags.
std::int16_t fMonitorStart_J8(MonitorInfo& info)
{
    if (!bMonitorActive)
        return 0;
    QString textA, textB;
    Registers r;
    // Both texts are handed to fRunStartSteps so the rows can add to them. A result of 0 counts as
    // success.
    const auto steps = [&textA, &textB](std::span<const StartStep> rows) {
        return fRunStartSteps(rows, textA, textB) == 0;
    };

    // The bytes read at 0x606, 0x610, 0x630 and 0x670 during this start are the ones
    // fMonitorCheckIdentity later rereads to confirm the same configuration.
    if (!fStartRead(0x606, 1, r))
        return kStartFailed;
    nFunction_Dev = fLowByte(r[0]);
    // A function group the poll has no registers for is refused rather than
    // reported as a run that never polls.
    if (nFunction_Dev > 1)
        return fFailStart(kErrData);

    if (nFunction_Dev == 0) {
        textA += fInfoLine(306, LoadResString(195));
        // The mode code's range: a code outside 0..7 names no present-value
        // register and has no text.
        if (!steps(kTimerModeStep))
            return kStartFailed;
        // An even mode code picks resource 161 and an odd one picks 162. The same parity gives the
        // count direction in fInitLcdTimerA_J8.
        textA += fInfoLine(308, LoadResString(nTimeRange_Dev % 2 == 0 ? 161 : 162));
        if (!steps(kTimerASteps))
            return kStartFailed;
        // A kind other than 0 or 1 adds no channel-B rows, and its panel gets the tachometer icons
        // through the else below.
        if (nChannelBKind_Dev_J8 == 0) {
            if (!steps(kInputModeBStep))
                return kStartFailed;
            textB += LoadResString(306) + QStringLiteral(" : ");
            // inputModeLine maps modes 0..7 to resources 177..184. A larger mode leaves only the
            // label and " : " on the line.
            if (nCountInputModeB_Dev_J8 <= 7)
                textB += LoadResString(226) + kCrLf + inputModeLine(nCountInputModeB_Dev_J8);
            if (!steps(kCounterBSteps))
                return kStartFailed;
        } else if (nChannelBKind_Dev_J8 == 1) {
            textB += fInfoLine(306, LoadResString(231));
            if (!steps(kTachoBSteps))
                return kStartFailed;
        }
        // Icons are set only after every read of the branch has succeeded.
        fInitLcdTimerA_J8(nTimeRange_Dev);
        if (nChannelBKind_Dev_J8 == 0)
            fInitLcdChannelB_J8(0, nCountInputModeB_Dev_J8, nDotAdjB_Dev_J8);
        else
            fInitLcdChannelB_J8(1, 0, nDotAdjF_Dev_J8);
    } else {
        if (!steps(kDualFuncStep))
            return kStartFailed;
        if (nDualFunc_Dev_J8 == 0) {
            // Both boxes share this head: the 2-stage timer has a fixed range text and always uses
            // resource 161.
            const QString head = labelOnly(197) + fInfoLine(307, QStringLiteral("0 ~ 999999 Sec"))
                + fInfoLine(308, LoadResString(161));
            textA += head;
            textB += head;
            if (!steps(k2StageTimerSteps))
                return kStartFailed;
            fInitLcd2StageTimer_J8();
        } else if (nDualFunc_Dev_J8 == 1) {
            if (!steps(kCounterTypeStep))
                return kStartFailed;
            // Types 0 and 1 have their own labels. Any other type is shown as a counter with input
            // mode 1 and a fixed 30Hz speed.
            switch (nDualCounterType_Dev_J8) {
            case 0: textA += labelOnly(228); break;
            case 1: textA += labelOnly(229); break;
            default: textA += labelOnly(226) + inputModeLine(1) + fInfoLine(314, QStringLiteral("30Hz")); break;
            }
            if (!steps(kCounterPairSteps))
                return kStartFailed;
            if (nCountInputModeB_Dev_J8 <= 7)
                textB += labelOnly(226) + inputModeLine(nCountInputModeB_Dev_J8);
            if (!steps(kCounterPairBSteps))
                return kStartFailed;
            // This reads nCountInputModeB_Dev_J8 as just stored by kCounterPairSteps.
            fInitLcdCounters_J8();
        } else {
            // Any value of nDualFunc_Dev_J8 other than 0 or 1 takes this tachometer branch.
            textA += labelOnly(231);
            textB += labelOnly(231);
            if (!steps(kDualTachoSteps))
                return kStartFailed;
            fInitLcdDualTacho_J8();
        }
    }

    // Common lines of both boxes.
    if (!steps(kCommonSteps) || !fStartRead(0x696, 2, r))
        return kStartFailed;
    // Only the first of the two registers decides: 0 gives resource 292 and any other value gives
    // 293.
    const QString power = labelOnly(r[0] == 0 ? 292 : 293);
    textA += power;
    textB += power;

    // The menu code: the six system-flag bytes, each low field first.
    std::uint8_t flags[6] = {};
    // Each flag register is read on its own. A failure here ends the start before info is written.
    for (int i = 0; i < 6; ++i) {
        if (!fStartRead(0x6F4 + i, 1, r))
            return kStartFailed;
        flags[i] = fLowByte(r[0]);
    }
    const QString menu = QStringLiteral(" Menu : ") + fMenuCode_J8(flags);
    textA += menu;
    textB += menu;

    const QString type = fInfoTypeLine();
    info.txtInformation_A = type + textA;
    info.txtInformation_B = type + textB;
    // fMonitorStart cleared this flag so that the start's reads report their failures. Setting it
    // back leaves the polls that follow silent.
    bSilentErrors = true;
    return 0;
}

// A mode code with no layout keeps the panel's timer mode and lamps as they were. Even codes count
// in direction 1 and odd codes in direction 2, so mode code 3 gives 2.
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

// Kind 0 is the counter, whose direction follows countsUp (1 up, 2 down, so input mode 3 gives 2).
// Any other kind has no direction (0). A dotAdj without lamps leaves both rows as they were.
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

// Both panels are timers with timer mode 4, counting in direction 1 with all lamps off.
void fInitLcd2StageTimer_J8()
{
    for (LcdRecord* r : { &LcdWorkA, &LcdWorkB }) {
        commonIcons(*r, r == &LcdWorkA ? 1 : 2);
        lampsOff(*r);
        r->nCountDir = 1;
        r->nTimerMode = 4;
    }
}

// Panel B is set first because panel A then copies its count direction. Both panels count with
// channel B's input mode.
void fInitLcdCounters_J8()
{
    LcdRecord& a = LcdWorkA;
    commonIcons(a, 1);
    lampsOff(a);
    a.nTimerMode = 0;
    fInitLcdChannelB_J8(0, nCountInputModeB_Dev_J8, 0);
    a.nCountDir = LcdWorkB.nCountDir;
}

// Panel A shows no direction, and panel B is set as a tachometer with no decimal places.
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

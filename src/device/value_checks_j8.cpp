/*
 * Implements the range checks of the third series' settings. Each block check joins a row's digit
 * captions into a decimal text with fCheckText_J8, placing the point by the kind or by the
 * decimal-point option. fCheckValue then parses that text exactly and turns each kind into a
 * whole-number range in units of its last decimal. A block check stops at the first failing value
 * and returns its code, so the order of its tests decides which code is reported when several
 * values are bad.
 */
#include "device/value_checks_j8.h"

#include "base/errors.h"

namespace varn {

namespace {

struct KindRange {
    int decimals;     // digits after the point the kind allows
    qint64 lowest;    // in units of the last allowed decimal
    qint64 highest;
};

// Bounds are scaled by the kind's decimals: kind 2 is {2, 1, 999999}, that is 0.01 to 9999.99. Any
// other kind gets 0..0, so only a text whose value is zero passes.
KindRange rangeOf(std::uint8_t kind, bool limited)
{
    switch (kind) {
    case 0: return { 0, 1, 999999 };
    case 1: return { 1, 1, 999999 };
    case 2: return { 2, 1, 999999 };
    // With `limited` the top unit is 99999, so the highest value is 99.999 instead of 999.999.
    case 3: return { 3, 1, limited ? 99999 : 999999 };
    case 4: return { 4, 1, 999999 };
    // Kind 5 is the only kind whose lowest unit is 0, so a zero startup time passes.
    case 5: return { 2, 0, 999999 };
    default: return { 0, 0, 0 };
    }
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Turns a failed test into its error code, and a passed one into 0.
std::int16_t failed(bool bad, std::int16_t code) { return bad ? code : 0; }

// True when the text fails its kind; `limited` reaches fCheckValue as 1 or 0.
bool bad(std::uint8_t kind, const QString& text, bool limited = false)
{
    return fCheckValue(kind, limited ? 1 : 0, text) != 0;
}

const QStringList& rowOf(const SettingsJ8& s, RowJ8 r) { return s.row(r); }

// Output and startup times always carry two decimals; set values of decimal point 0 carry none.
QString time(const SettingsJ8& s, RowJ8 r) { return fCheckText_J8(rowOf(s, r), 2); }
QString whole(const SettingsJ8& s, RowJ8 r) { return fCheckText_J8(rowOf(s, r), 0); }

} // namespace

std::int16_t fCheckValue(std::uint8_t kind, std::uint8_t limited, const QString& text)
{
    // Exact decimal arithmetic, in units of the kind's last decimal: a text
    // equal to a bound passes and the next text beyond it fails.
    const KindRange range = rangeOf(kind, limited != 0);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // A second point anywhere fails the text.
    if (point >= 0 && text.indexOf(QLatin1Char('.'), point + 1) >= 0)
        return 1;
    const QString whole = point >= 0 ? text.left(point) : text;
    const QString fraction = point >= 0 ? text.mid(point + 1) : QString();
    // Catches an empty text and a lone "." alike; ".5" and "5." still parse, since one side has
    // digits.
    if (whole.isEmpty() && fraction.isEmpty())
        return 1;
    // Any sign, space or other character fails, in either part.
    for (QChar c : whole + fraction)
        if (!isDigit(c))
            return 1;
    // Decimals beyond the kind's are allowed only as trailing zeros.
    for (qsizetype i = range.decimals; i < fraction.size(); ++i)
        if (fraction[i] != QLatin1Char('0'))
            return 1;

    // Leading zeros are skipped, so "000012" counts as two significant digits in the length test.
    qsizetype lead = 0;
    while (lead < whole.size() && whole[lead] == QLatin1Char('0'))
        ++lead;
    // With at most twelve significant whole digits and four decimals, `units` stays below 10^16
    // and cannot overflow qint64.
    if (whole.size() - lead > 12)
        return 1; // far beyond every bound
    qint64 units = 0;
    for (qsizetype i = lead; i < whole.size(); ++i)
        units = units * 10 + (whole[i].unicode() - '0');
    // Missing decimals count as zeros. For kind 2, "12.3" becomes 12, then 123, then 1230 and
    // passes. "0.00" becomes 0, which is below 1 and fails.
    for (int i = 0; i < range.decimals; ++i)
        units = units * 10 + (i < fraction.size() ? fraction[i].unicode() - '0' : 0);
    // Both bounds are inclusive.
    return (units >= range.lowest && units <= range.highest) ? 0 : 1;
}

// Example: captions "0","1","2","3","4","5" with 2 decimals give "0123.45". A row with fewer than
// six captions gives a shorter text, and an empty row gives "", which fCheckValue rejects.
QString fCheckText_J8(const QStringList& captions, int decimals)
{
    QString digits;
    for (int i = 0; i < 6 && i < captions.size(); ++i)
        digits += captions[i];
    // When `decimals` exceeds the number of digits, no point is inserted.
    if (decimals > 0 && decimals <= digits.size())
        digits.insert(digits.size() - decimals, QLatin1Char('.'));
    return digits;
}

std::int16_t fCheckTimerA_J8(const SettingsJ8& s)
{
    // Time range 0 is set with two decimals; every other range is a whole six-digit number of kind
    // 0.
    const bool fraction = s.nTimeRangeA_J8 == 0;
    const QString set = fCheckText_J8(s.row(RowJ8::lblTimerSettingA), fraction ? 2 : 0);
    if (bad(fraction ? 2 : 0, set))
        return kErrTimerSetValue;
    // The output time is tested only when timer A's mode has one.
    if (fTimerOutputHasTime(s.nOutputModeA_J8) && bad(2, time(s, RowJ8::lblHoldTimeA)))
        return kErrOutputTime;
    return 0;
}

std::int16_t fCheckChannelB_J8(const SettingsJ8& s)
{
    if (s.nChannelBKind_J8 == 0) {
        // The decimal-point option serves both as the kind and as the point position. With 2, the
        // text gets "." before its last two digits and is checked as kind 2.
        const int p = s.nDotAdjB_J8;
        if (bad(static_cast<std::uint8_t>(p), fCheckText_J8(s.row(RowJ8::lblCounterSettingB), p)))
            return kErrCounterSetValue;
        if (fCounterOutputHasTime(s.nOutputModeB_J8) && bad(2, time(s, RowJ8::lblHoldCounterB)))
            return kErrOutputTime;
        // The prescale is always three decimals, limited to 0.001..99.999.
        return failed(bad(3, fCheckText_J8(s.row(RowJ8::lblMagnificationB), 3), true), kErrPrescale);
    }
    const int p = s.nDotAdjB_F_J8;
    if (bad(static_cast<std::uint8_t>(p), fCheckText_J8(s.row(RowJ8::lblCounterSettingB_F), p)))
        return kErrTachoSetValue;
    // The startup time is kind 5, so 0.00 passes.
    if (bad(5, time(s, RowJ8::lblHoldCounterB_F)))
        return kErrStartupTime;
    return failed(bad(3, fCheckText_J8(s.row(RowJ8::lblMagnificationB_F), 3), true), kErrPrescale);
}

std::int16_t fCheckDualTimer_J8(const SettingsJ8& s)
{
    const QString t0 = whole(s, RowJ8::lblTimerSetting_T_Dual_0);
    const QString t1 = whole(s, RowJ8::lblTimerSetting_T_Dual_1);
    // Both set values are tested before they are compared, so toLongLong reads only valid whole
    // numbers.
    if (bad(0, t0) || bad(0, t1))
        return kErrTimerSetValue;
    // Both passed kind 0, so both are whole numbers of at most six digits.
    if (t1.toLongLong() < t0.toLongLong())
        return kErrTimer1Order;
    // In the paired timer, an output time is tested only for output mode 1.
    if (s.nOutputMode_T_Dual_0_J8 == 1 && bad(2, time(s, RowJ8::lblHoldTime_T_Dual_0)))
        return kErrOutputTime;
    if (s.nOutputMode_T_Dual_1_J8 == 1 && bad(2, time(s, RowJ8::lblHoldTime_T_Dual_1)))
        return kErrOutputTime;
    return 0;
}

std::int16_t fCheckDualCounter_J8(const SettingsJ8& s)
{
    // Counter 0 and its output time are tested before counter 1, so a bad counter 0 masks the
    // errors of counter 1.
    if (bad(0, whole(s, RowJ8::lblCounterSetting_C_Dual_0)))
        return kErrCounterSetValue;
    if (s.nOutputMode_C_Dual_0_J8 == 1 && bad(2, time(s, RowJ8::lblHoldCounter_C_Dual_0)))
        return kErrOutputTime;
    if (bad(0, whole(s, RowJ8::lblCounterSetting_C_Dual_1)))
        return kErrCounterSetValue;
    // This byte may hold an output code (4, 10, 12 or 13 with the batch counter), so
    // fCounterOutputHasTime decides.
    if (fCounterOutputHasTime(s.nOutputMode_C_Dual_1_J8) && bad(2, time(s, RowJ8::lblHoldCounter_C_Dual_1)))
        return kErrOutputTime;
    return 0;
}

std::int16_t fCheckDualTacho_J8(const SettingsJ8& s)
{
    // Either set value failing gives the same code.
    if (bad(0, whole(s, RowJ8::lblCounterSettingA_Dual_F)) || bad(0, whole(s, RowJ8::lblCounterSettingB_Dual_F)))
        return kErrTachoSetValue;
    // The startup time is kind 5, where zero is allowed.
    return failed(bad(5, time(s, RowJ8::lblHoldCounterB_Dual_F)), kErrStartupTime);
}

} // namespace varn

// The value checks of the third series: fCheckValue over texts and the
// five block checks over a copy of the settings model.
#include "base/errors.h"
#include "device/value_checks_j8.h"

#include <gtest/gtest.h>

using namespace varn;

namespace {

// Captions of elements 0..5 from six digits, element 6 the separator.
QStringList rowOf(const char* digits, const char* separator = ".")
{
    // Reads exactly six characters from digits and checks no length, so callers pass at least six;
    // rowOf("000500", "0") gives "0","0","0","5","0","0","0".
    QStringList out;
    // Each digit becomes a caption of its own, so element i holds the i-th digit.
    for (int i = 0; i < 6; ++i)
        out << QString(QLatin1Char(digits[i]));
    // The separator always lands at element 6; the defaults put "." in some rows and "0" in
    // others.
    out << QString::fromLatin1(separator);
    return out;
}

// The settings of a freshly loaded window: every value at its default.
SettingsJ8 defaults()
{
    // Rows not named below keep what SettingsJ8's constructor gives them.
    SettingsJ8 s;
    for (RowJ8 r : { RowJ8::lblTimerSettingA, RowJ8::lblHoldTimeA, RowJ8::lblHoldCounterB, RowJ8::lblHoldCounter_C_Dual_0,
             RowJ8::lblHoldCounter_C_Dual_1, RowJ8::lblHoldTime_T_Dual_0, RowJ8::lblHoldTime_T_Dual_1 })
        s.row(r) = rowOf("999999");
    // These eight rows differ from the first group only in their element-6 caption, "0" instead of
    // ".".
    for (RowJ8 r : { RowJ8::lblCounterSettingB, RowJ8::lblCounterSettingB_F, RowJ8::lblCounterSetting_C_Dual_0,
             RowJ8::lblCounterSetting_C_Dual_1, RowJ8::lblTimerSetting_T_Dual_0, RowJ8::lblTimerSetting_T_Dual_1,
             RowJ8::lblCounterSettingA_Dual_F, RowJ8::lblCounterSettingB_Dual_F })
        s.row(r) = rowOf("999999", "0");
    for (RowJ8 r : { RowJ8::lblHoldCounterB_F, RowJ8::lblHoldCounterB_Dual_F })
        s.row(r) = rowOf("000000");
    // "001000" sits inside the prescale range that the later cases probe: "099999" passes, while
    // "000000" and "100000" fail.
    for (RowJ8 r : { RowJ8::lblMagnificationB, RowJ8::lblMagnificationB_F })
        s.row(r) = rowOf("001000");
    return s;
}

} // namespace

// The table pairs each kind's lowest and highest accepted text with one just outside; result 0
// means accepted and 1 refused. For example, kind 2 accepts "0000.01" to "9999.99", kind 5 also
// accepts all zeros, kind 7 accepts only "0", and limited 1 on kind 3 refuses "100.000".
TEST(ValueChecksJ8, EachKindTakesItsRangeAndRefusesJustOutsideIt)
{
    // kind and limited are plain ints here and are narrowed to std::uint8_t at the call.
    const struct {
        int kind;
        int limited;
        const char* text;
        int result;
    } cases[] = {
        { 0, 0, "000001", 0 }, { 0, 0, "999999", 0 }, { 0, 0, "000000", 1 }, { 0, 0, "1000000", 1 },
        { 1, 0, "00000.1", 0 }, { 1, 0, "99999.9", 0 }, { 1, 0, "00000.0", 1 }, { 1, 0, "100000.0", 1 },
        { 2, 0, "0000.01", 0 }, { 2, 0, "9999.99", 0 }, { 2, 0, "0000.00", 1 }, { 2, 0, "10000.00", 1 },
        { 3, 0, "000.001", 0 }, { 3, 0, "999.999", 0 }, { 3, 0, "000.000", 1 }, { 3, 0, "1000.000", 1 },
        { 3, 1, "099.999", 0 }, { 3, 1, "100.000", 1 }, { 3, 1, "000.001", 0 },
        { 4, 0, "00.0001", 0 }, { 4, 0, "99.9999", 0 }, { 4, 0, "00.0000", 1 }, { 4, 0, "100.0000", 1 },
        { 5, 0, "0000.00", 0 }, { 5, 0, "9999.99", 0 }, { 5, 0, "10000.00", 1 },
        { 7, 0, "0", 0 }, { 7, 0, "1", 1 },
        // Decimals beyond the kind's only as trailing zeros.
        { 2, 0, "12.340", 0 }, { 2, 0, "12.345", 1 }, { 0, 0, "12.0", 0 }, { 0, 0, "12.5", 1 },
        // Texts that are not a number of the row's form.
        { 2, 0, "1.2.3", 1 }, { 0, 0, "1.2.3", 1 }, { 5, 0, "1.2.3", 1 }, { 2, 0, "12x4.56", 1 },
        { 0, 0, "12345x", 1 }, { 0, 0, "-12345", 1 }, { 2, 0, "+12.00", 1 }, { 0, 0, " 12345", 1 },
        { 0, 0, "", 1 }, { 5, 0, "", 1 }, { 5, 0, ".", 1 },
    };
    // EXPECT_EQ keeps going after a mismatch, so the streamed message names each failing case by
    // its kind, limit and text.
    for (const auto& c : cases)
        EXPECT_EQ(fCheckValue(static_cast<std::uint8_t>(c.kind), static_cast<std::uint8_t>(c.limited),
                      QString::fromLatin1(c.text)),
            c.result)
            << "kind " << c.kind << " limited " << c.limited << " \"" << c.text << "\"";
}

TEST(ValueChecksJ8, TheDefaultsPassEveryCheck)
{
    SettingsJ8 s = defaults();
    // Channel B is checked under both kinds, so the default counter rows and the _F tachometer
    // rows must each pass on their own.
    for (std::uint8_t kind : { 0, 1 }) {
        s.nChannelBKind_J8 = kind;
        EXPECT_EQ(fCheckChannelB_J8(s), 0) << int(kind);
    }
    // The output modes are moved to non-zero values before the remaining blocks run, and the
    // defaults must still pass under them.
    s.nOutputModeA_J8 = 4;
    s.nOutputModeB_J8 = 13;
    s.nOutputMode_T_Dual_0_J8 = s.nOutputMode_T_Dual_1_J8 = s.nOutputMode_C_Dual_0_J8 = 1;
    s.nOutputMode_C_Dual_1_J8 = 12;
    EXPECT_EQ(fCheckTimerA_J8(s), 0);
    EXPECT_EQ(fCheckDualTimer_J8(s), 0);
    EXPECT_EQ(fCheckDualCounter_J8(s), 0);
    EXPECT_EQ(fCheckDualTacho_J8(s), 0);
}

// Each case starts from the defaults and changes one to three fields. It expects the block's error
// code, or 0 where the change stays inside the rules.
TEST(ValueChecksJ8, EachBlockReturnsTheCodeOfItsFirstFailingValue)
{
    using Check = std::int16_t (*)(const SettingsJ8&);
    const struct {
        const char* what;
        Check check;
        // Only a lambda without captures converts to this plain function pointer, so each change
        // must capture nothing.
        void (*change)(SettingsJ8&);
        int code;
    } cases[] = {
        { "timer A range 0, 0000.00", fCheckTimerA_J8, [](SettingsJ8& s) { s.row(RowJ8::lblTimerSettingA) = rowOf("000000"); }, kErrTimerSetValue },
        { "timer A range 0, 0000.01", fCheckTimerA_J8, [](SettingsJ8& s) { s.row(RowJ8::lblTimerSettingA) = rowOf("000001"); }, 0 },
        { "timer A range 1, 000000", fCheckTimerA_J8,
            [](SettingsJ8& s) {
                // Under time range 1 the row uses "0" as its element-6 caption, and an all-zero
                // set value is still refused.
                s.nTimeRangeA_J8 = 1;
                s.row(RowJ8::lblTimerSettingA) = rowOf("000000", "0");
            },
            kErrTimerSetValue },
        { "timer A output time 0 with mode 0", fCheckTimerA_J8, [](SettingsJ8& s) { s.row(RowJ8::lblHoldTimeA) = rowOf("000000"); }, 0 },
        { "timer A output time 0 with mode 5", fCheckTimerA_J8,
            [](SettingsJ8& s) {
                // Output modes 0 and 5 accept a zero output time; mode 3 refuses it with
                // kErrOutputTime.
                s.nOutputModeA_J8 = 5;
                s.row(RowJ8::lblHoldTimeA) = rowOf("000000");
            },
            0 },
        { "timer A output time 0 with mode 3", fCheckTimerA_J8,
            [](SettingsJ8& s) {
                s.nOutputModeA_J8 = 3;
                s.row(RowJ8::lblHoldTimeA) = rowOf("000000");
            },
            kErrOutputTime },
        { "counter B point 3, 000.000", fCheckChannelB_J8,
            [](SettingsJ8& s) {
                // Point position 3 reads "000001" as 000.001, the smallest accepted value;
                // "000000" is refused.
                s.nDotAdjB_J8 = 3;
                s.row(RowJ8::lblCounterSettingB) = rowOf("000000");
            },
            kErrCounterSetValue },
        { "counter B point 3, 000.001", fCheckChannelB_J8,
            [](SettingsJ8& s) {
                s.nDotAdjB_J8 = 3;
                s.row(RowJ8::lblCounterSettingB) = rowOf("000001");
            },
            0 },
        { "counter B output time 0 under C-1", fCheckChannelB_J8,
            [](SettingsJ8& s) {
                // Mode 2 (the case's C-1) allows a zero output time, and mode 12 (Q-1) refuses it.
                s.nOutputModeB_J8 = 2;
                s.row(RowJ8::lblHoldCounterB) = rowOf("000000");
            },
            0 },
        { "counter B output time 0 under Q-1", fCheckChannelB_J8,
            [](SettingsJ8& s) {
                s.nOutputModeB_J8 = 12;
                s.row(RowJ8::lblHoldCounterB) = rowOf("000000");
            },
            kErrOutputTime },
        { "counter B zero set value before zero output time", fCheckChannelB_J8,
            [](SettingsJ8& s) {
                // Both the set value and the output time are bad here. The expected code is the
                // set value's, so the block tests the set value first.
                s.nOutputModeB_J8 = 3;
                s.row(RowJ8::lblCounterSettingB) = rowOf("000000", "0");
                s.row(RowJ8::lblHoldCounterB) = rowOf("000000");
            },
            kErrCounterSetValue },
        { "prescale 000.000", fCheckChannelB_J8, [](SettingsJ8& s) { s.row(RowJ8::lblMagnificationB) = rowOf("000000"); }, kErrPrescale },
        { "prescale 099.999", fCheckChannelB_J8, [](SettingsJ8& s) { s.row(RowJ8::lblMagnificationB) = rowOf("099999"); }, 0 },
        { "prescale 100.000", fCheckChannelB_J8, [](SettingsJ8& s) { s.row(RowJ8::lblMagnificationB) = rowOf("100000"); }, kErrPrescale },
        { "tachometer set value 0", fCheckChannelB_J8,
            [](SettingsJ8& s) {
                // Kind 1 moves channel B onto the _F rows, and their set value, startup time and
                // prescale are checked in place of the counter rows.
                s.nChannelBKind_J8 = 1;
                s.row(RowJ8::lblCounterSettingB_F) = rowOf("000000", "0");
            },
            kErrTachoSetValue },
        { "tachometer startup time with a letter", fCheckChannelB_J8,
            [](SettingsJ8& s) {
                s.nChannelBKind_J8 = 1;
                // Element 2 is a letter, so the text is not a number and kErrStartupTime is
                // expected.
                s.row(RowJ8::lblHoldCounterB_F) = rowOf("00x000");
            },
            kErrStartupTime },
        { "tachometer prescale 0", fCheckChannelB_J8,
            [](SettingsJ8& s) {
                s.nChannelBKind_J8 = 1;
                s.row(RowJ8::lblMagnificationB_F) = rowOf("000000");
            },
            kErrPrescale },
        { "2-stage timer, both 500", fCheckDualTimer_J8,
            [](SettingsJ8& s) {
                // Equal stage times pass, while 499 after 500 gives kErrTimer1Order. Timer_1 may
                // equal Timer_0 but not fall below it.
                s.row(RowJ8::lblTimerSetting_T_Dual_0) = rowOf("000500", "0");
                s.row(RowJ8::lblTimerSetting_T_Dual_1) = rowOf("000500", "0");
            },
            0 },
        { "2-stage timer, 500 then 499", fCheckDualTimer_J8,
            [](SettingsJ8& s) {
                s.row(RowJ8::lblTimerSetting_T_Dual_0) = rowOf("000500", "0");
                s.row(RowJ8::lblTimerSetting_T_Dual_1) = rowOf("000499", "0");
            },
            kErrTimer1Order },
        { "2-stage timer, Timer_0 zero", fCheckDualTimer_J8,
            [](SettingsJ8& s) { s.row(RowJ8::lblTimerSetting_T_Dual_0) = rowOf("000000", "0"); }, kErrTimerSetValue },
        { "2-stage timer, Timer_1 one-shot without time", fCheckDualTimer_J8,
            [](SettingsJ8& s) {
                // Mode 1 on Timer_1 with a zero hold time is refused, like the one-shot cases of
                // the other blocks.
                s.nOutputMode_T_Dual_1_J8 = 1;
                s.row(RowJ8::lblHoldTime_T_Dual_1) = rowOf("000000");
            },
            kErrOutputTime },
        { "counter pair, counter B zero", fCheckDualCounter_J8,
            [](SettingsJ8& s) { s.row(RowJ8::lblCounterSetting_C_Dual_1) = rowOf("000000", "0"); }, kErrCounterSetValue },
        { "counter pair, batch K-1 without time", fCheckDualCounter_J8,
            [](SettingsJ8& s) {
                // Mode 4 on the pair's counter B needs a non-zero hold time, as does mode 1 on
                // counter A below.
                s.nOutputMode_C_Dual_1_J8 = 4;
                s.row(RowJ8::lblHoldCounter_C_Dual_1) = rowOf("000000");
            },
            kErrOutputTime },
        { "counter pair, A one-shot without time", fCheckDualCounter_J8,
            [](SettingsJ8& s) {
                s.nOutputMode_C_Dual_0_J8 = 1;
                s.row(RowJ8::lblHoldCounter_C_Dual_0) = rowOf("000000");
            },
            kErrOutputTime },
        { "two-set-value tachometer, set value 2 zero", fCheckDualTacho_J8,
            [](SettingsJ8& s) { s.row(RowJ8::lblCounterSettingB_Dual_F) = rowOf("000000", "0"); }, kErrTachoSetValue },
        { "two-set-value tachometer, startup 9999.99", fCheckDualTacho_J8,
            [](SettingsJ8& s) { s.row(RowJ8::lblHoldCounterB_Dual_F) = rowOf("999999"); }, 0 },
    };
    // A fresh copy of the defaults for each case keeps one case's change from reaching the next.
    for (const auto& c : cases) {
        SettingsJ8 s = defaults();
        // The change runs on the copy before the check, so each check sees exactly the defaults
        // plus that one change.
        c.change(s);
        EXPECT_EQ(c.check(s), c.code) << c.what;
    }
}

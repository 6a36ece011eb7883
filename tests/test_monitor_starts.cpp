// The families' monitor starts against the simulated instruments: the
// information texts, the mirror bytes and the static icons they leave, and
// the starts that refuse what the poll could not follow.
#include "base/identity.h"
#include "monitor/lcd_values.h"
#include "monitor/monitor_j2.h"
#include "monitor/monitor_j4.h"
#include "monitor/monitor_j8.h"
#include "support/monitor_run.h"

#include <gtest/gtest.h>

using namespace varn;
using varnsim::Family;

namespace {

// Fixture over the shared monitor run: a test picks an instrument family with instrument(), may
// change its registers with set(), calls start(), and then reads the info boxes, the LCD work
// records and the globals that the start left behind.
class MonitorStart : public testsupport::MonitorRun {
protected:
    // Whether any request read the register at `address`.
    bool wasRead(int address) const
    {
        // Only function-3 (read holding registers) requests count. In an ASCII request such as
        // ":01030446…", characters 5 to 8 come after the colon, the two-digit station and the
        // two-digit function. The address is formatted the same way: 0x446 becomes "0446", upper
        // case, so that it compares equal.
        for (const varnsim::Exchange& e : sim->sim.exchanges())
            if (e.function == 3 && e.request.substr(5, 4) == QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper().toStdString())
                return true;
        // If no exchange was recorded, the answer is false.
        return false;
    }
};

// The third series' pickup, point, prescale, input and key-protect lines in their default form.
// The 1-stage and dual counter boxes carry them after their own lines and before the final empty
// entry.
const QStringList kJ4Common { "Input Signal Width : 20 ms", "Decimal Point Position : ----", "Prescale Value : 01.000",
    "NPN / PNP Input Mode : NPN", "Key Protect Level : KP-1" };

} // namespace

// A start on an untouched timer-series instrument: the simulator's default registers give a timer
// in range 0.01 s to 9999.99 s.
TEST_F(MonitorStart, ATimerShowsItsSettingsBesidePanelAAndOnePanel)
{
    instrument(Family::J2);
    // start() gives 0 for a start that succeeded and 1 for one that failed.
    ASSERT_EQ(start(), 0);
    // The final empty entry is the line end after the last line. The total and batch counter texts
    // below have no line end and so end without one.
    EXPECT_EQ(boxA(),
        QStringList({ "Type    : QD-Pro610 / 810 / 910", "Function Selection : Timer", "Time Range : 0.01 s ~ 9999.99 s",
            "Time Mode : Up", "Output Mode : A : Signal ON delay 1", "Output Time : 0012.50 s",
            "Input Signal Width : 20 ms", "NPN / PNP Input Mode : NPN", "Key Protect Level : KP-1", "" }));
    EXPECT_FALSE(info.txtInformation_B) << "box B keeps what it showed";
    EXPECT_TRUE(bSilentErrors) << "the polls read silently";
    EXPECT_TRUE(fPortOpen());
    // The start records the family and its function as well as the text. Function 0 and output
    // mode 0 go with "Timer" and mode "A" in the box.
    EXPECT_EQ(nDeviceSeries, kTypeTimerSeries);
    EXPECT_EQ(nFunction_Dev, 0);
    EXPECT_EQ(nTimerOutputMode_Dev, 0);
    // Panel A: "Range", seconds, the point before the last two digits of
    // both rows; panel B switched off.
    EXPECT_EQ(LcdWorkA.nRangeMode, 2);
    EXPECT_EQ(LcdWorkA.nTimerMode, 4);
    EXPECT_EQ(LcdWorkA.nDPColA, (LcdLamps { 0, 1 }));
    EXPECT_EQ(LcdWorkA.nDPColB, (LcdLamps { 0, 1 }));
    EXPECT_EQ(LcdWorkA.nOnOff, 2);
    // Six digits of 99 are what a blank panel B holds, as in the twin timer case below.
    EXPECT_EQ(LcdWorkB.nCharA, (LcdDigits { 99, 99, 99, 99, 99, 99 }));
    EXPECT_EQ(LcdWorkB.nRangeMode, 0);
    // The start fills only the work records. The drawn record stays default until a poll copies
    // and paints.
    EXPECT_EQ(LcdShownA, LcdRecord {}) << "nothing is drawn before the first poll";
}

TEST_F(MonitorStart, TimerSeriesFunctionsSetTheirLinesBoxesAndIcons)
{
    // Flicker output Z: no output time; both boxes; letters A and B.
    instrument(Family::J2, { { 0x444, 9 }, { 0x440, 5 } });
    ASSERT_EQ(start(), 0);
    EXPECT_FALSE(boxA().join(QLatin1Char('|')).contains(QStringLiteral("Output Time")));
    // With this output mode the start skips the output time read entirely, and it does more than
    // leave the line out.
    EXPECT_FALSE(wasRead(0x446));
    // This guard stops the test before at(4) indexes past the end, and it prints the lines that
    // were there.
    ASSERT_GE(boxA().size(), 5) << boxA().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(boxA().at(4), QStringLiteral("Output Mode : Z : ON/OFF-duty adjustable flicker"));
    EXPECT_EQ(boxB(), boxA());
    EXPECT_EQ(LcdWorkA.nGroup, 1);
    EXPECT_EQ(LcdWorkB.nGroup, 2);
    EXPECT_EQ(LcdWorkB.nRangeMode, 2);
    EXPECT_EQ(LcdWorkB.nTimerMode, 3);
    EXPECT_EQ(LcdWorkA.nTimerMode, 3);
    EXPECT_EQ(nTimerModeIconB, 3);
    // Zero lamps here, whereas a plain timer has the point lamp in both rows.
    EXPECT_EQ(LcdWorkA.nDPColB, (LcdLamps { 0, 0 })) << "the duty ratio row has no lamps";
    EXPECT_EQ(LcdWorkA.nDPB, (LcdLamps { 0, 0 }));

    // An output time of all zeros holds.
    instrument(Family::J2, { { 0x446, 0 }, { 0x448, 0 } });
    // Each call to instrument() starts again from the defaults, so only the two output time
    // registers differ from the first test.
    ASSERT_EQ(start(), 0);
    ASSERT_GE(boxA().size(), 6) << boxA().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(boxA().at(5), QStringLiteral("Output Time : Hold"));

    // Twin timer: minutes and seconds on the twin list; panel B blank and
    // box B untouched.
    instrument(Family::J2, { { 0x432, 1 }, { 0x460, 3 }, { 0x462, 9 }, { 0x464, 1 }, { 0x466, 1 } });
    // Week letters are set before the start so that the reset to all zeros can be seen.
    LcdWorkB.sWeek = QStringLiteral("1111111");
    ASSERT_EQ(start(), 0);
    // mid(1, …) skips the type line, which does not change between functions.
    EXPECT_EQ(boxA().mid(1, 5),
        QStringList({ "Function Selection : Twin Timer", "OFF Time Range : 0 min 01 s ~ 9999 min 59 s",
            "ON Time Range : 0.001 s ~ 999.999 s", "Time Mode : Down", "ON/OFF Start Mode : Flicker ON start" }));
    EXPECT_FALSE(info.txtInformation_B);
    EXPECT_EQ(LcdWorkB.sWeek, QStringLiteral("0000000"));
    EXPECT_EQ(LcdWorkB.nCharB, (LcdDigits { 99, 99, 99, 99, 99, 99 }));
    // 1 goes with the "Down" time mode shown in this box.
    EXPECT_EQ(nTimerDir_Dev_J2, 1);

    // 2-stage timer: forecast value lights B on panel B only; absolute
    // value A and B and both range lamps.
    for (const int method : { 0, 1 }) {
        // 0x480 chooses the setting method: 0 forecast, 1 absolute. The other registers are the
        // same in both rounds.
        instrument(Family::J2, { { 0x432, 2 }, { 0x480, method }, { 0x482, 7 }, { 0x484, 1 } });
        ASSERT_EQ(start(), 0);
        EXPECT_EQ(boxA().mid(1, 4),
            QStringList({ "Function Selection : 2-stage Timer",
                method == 0 ? "Setting Method : Forecast Value" : "Setting Method : Absolute Value",
                "Time Range : 0.1 h ~ 99999.9 h", "Output Mode : F-1 : Cumulative" }));
        EXPECT_EQ(boxB(), boxA());
        // Traced per method: forecast gives group 0 on A and 1 on B, so letter B shows on panel B
        // alone; absolute gives 1 and 2, so A and B both show.
        EXPECT_EQ(LcdWorkA.nGroup, method == 0 ? 0 : 1);
        EXPECT_EQ(LcdWorkB.nGroup, method == 0 ? 1 : 2);
        // The range lamp on panel B lights only for the absolute method.
        EXPECT_EQ(LcdWorkB.nRangeMode, method == 0 ? 0 : 2);
        // Expected the same for both methods.
        EXPECT_EQ(LcdWorkB.nDPB, (LcdLamps { 0, 1 })) << "panel B copies panel A's lamps";
        EXPECT_EQ(LcdWorkB.nTimerMode, 2);
    }
}

TEST_F(MonitorStart, CounterSeriesFunctionsWriteTheirBoxes)
{
    instrument(Family::J4);
    ASSERT_EQ(start(), 0);
    const QString type = QStringLiteral("Type    : QD-Pro620 / 820 / 920");
    // The whole box is compared: the function lines, then the shared lines, then the line end.
    EXPECT_EQ(boxA(),
        QStringList({ type, "Function Selection : 1-stage Counter", "Input Mode : UP", "Output Mode : C",
            "Output Time : 000.500", "Counting Speed : 30 Hz" })
            + kJ4Common + QStringList({ "" }));
    // Unlike the timer case, box B is written here, and it is written with an empty text rather
    // than left unset.
    EXPECT_EQ(info.txtInformation_B, QString()) << "function 3 empties box B";
    EXPECT_EQ(LcdWorkB.nCharA, (LcdDigits { 99, 99, 99, 99, 99, 99 }));

    // 2-stage counter, output mode 1: output time 1 only.
    instrument(Family::J4, { { 0x432, 4 }, { 0x6A2, 1 } });
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(boxA().mid(1, 5),
        QStringList({ "Function Selection : 2-stage Counter", "Input Mode : UP", "Output Mode : F",
            "Output Time 1 : 000.500", "Counting Speed : 30 Hz" }));
    // Box B has the same lines minus any output time, so only four follow the type line.
    EXPECT_EQ(boxB().mid(1, 4),
        QStringList({ "Function Selection : 2-stage Counter", "Input Mode : UP", "Output Mode : F", "Counting Speed : 30 Hz" }));
    EXPECT_EQ(LcdWorkA.nGroup, 1);
    EXPECT_EQ(LcdWorkB.nGroup, 2);

    // Total and batch counters name their second value, without a line end.
    instrument(Family::J4, { { 0x432, 5 } });
    ASSERT_EQ(start(), 0);
    // The whole text is compared, so any trailing line end would fail this check.
    EXPECT_EQ(info.txtInformation_B, type + QStringLiteral("\r\nFunction Selection : Total counter"));
    EXPECT_EQ(LcdWorkB.sTB, QStringLiteral("1"));
    instrument(Family::J4, { { 0x432, 6 } });
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(info.txtInformation_B, type + QStringLiteral("\r\nFunction Selection : Batch counter"));
    EXPECT_EQ(LcdWorkB.sCharSpB, QStringLiteral("B"));

    // Dual counter: the operation from 0x6BC; both boxes alike.
    instrument(Family::J4, { { 0x432, 7 }, { 0x6BC, 1 }, { 0x6A2, 11 } });
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(boxA(),
        QStringList({ type, "Function Selection : Dual Counter", "Input Mode : SUB", "Output Mode : H", "Counting Speed : 30 Hz" })
            + kJ4Common + QStringList({ "" }));
    EXPECT_EQ(boxB(), boxA());
    EXPECT_EQ(LcdWorkB.nGroup, 4);

    // Tachometer: no input signal width; 10K Hz; its times.
    instrument(Family::J4, { { 0x432, 8 }, { 0x6A4, 1 }, { 0x6A6, 2 }, { 0x6BE, 1 }, { 0x6C0, 3 }, { 0x6C2, 0x9999 } });
    ASSERT_EQ(start(), 0);
    // The point register chooses "--.--". The hex digits of 0x9999 are shown as decimal digits,
    // 99.99.
    EXPECT_EQ(boxA(),
        QStringList({ type, "Function Selection : Tachometer", "Output Mode : AREA", "Counting Speed : 10K Hz",
            "Decimal Point Position : --.--", "Prescale Value : 01.000", "Average Processing : 8",
            "Auto-zero Time : 99.99", "Startup Time : 01.00", "NPN / PNP Input Mode : NPN", "Key Protect Level : KP-1", "" }));
    EXPECT_EQ(boxB(), boxA());
    // Holds the point setting written at 0x6A6.
    EXPECT_EQ(nDotAdj_Dev_J4, 2);
    // Two decimals: the separator before the last two digits, both rows,
    // both panels; HI_LO and AREA light letter A.
    EXPECT_EQ(LcdWorkA.nDPColA, (LcdLamps { 0, 1 }));
    EXPECT_EQ(LcdWorkB.nDPColB, (LcdLamps { 0, 1 }));
    EXPECT_EQ(LcdWorkA.nGroup, 1);
}

// The third series fills box A from channel A and box B from channel B. Both boxes end with the
// same input, power saving and menu lines.
TEST_F(MonitorStart, ThirdSeriesShowsItsConfigurationPowerSavingAndMenuCode)
{
    instrument(Family::J8);
    ASSERT_EQ(start(), 0);
    const QString type = QStringLiteral("Type    : QD - Pro630C  /  830C  /  930C");
    const QStringList common { "Input Signal Width : 1 ms", "NPN / PNP Input Mode : NPN", "Power Saving : OFF",
        " Menu : 002001320000" };
    EXPECT_EQ(boxA(),
        QStringList({ type, "Function Selection : Timer", "Time Range : 0.01~9999.99 Sec", "Time Mode : Up", "Output Mode : 2" })
            + common);
    EXPECT_EQ(boxB(),
        QStringList({ type, "Function Selection : 1-stage Counter", "Input Mode : 1 : Individual (Up)",
            "Output Mode : 3 ( R-1 ) ", "Decimal Point Position : 0", "Counting Speed : 1K Hz", "Prescale Value : 1" })
            + common);
    EXPECT_EQ(LcdWorkA.nGroup, 1);
    EXPECT_EQ(LcdWorkA.nTimerMode, 4);
    EXPECT_EQ(LcdWorkA.nCountDir, 1);
    EXPECT_EQ(LcdWorkA.nDPColB, (LcdLamps { 0, 1 }));
    EXPECT_EQ(LcdWorkB.nGroup, 2);
    EXPECT_EQ(LcdWorkB.nCountDir, 1);

    // The menu code's bytes each show their low field first; power saving
    // by the whole register; numbers in their shortest form.
    const std::uint8_t menu[6] = { 0x12, 0x34, 0xAB, 0x00, 0x01, 0xFF };
    for (int i = 0; i < 6; ++i)
        sim->sim.setByte(1, 0x6F4 + i, menu[i]);
    set(0x696, 0x0100);
    set(0x550, 0x0500);
    set(0x552, 0x0012);
    set(0x610, 1);
    set(0x626, 0x0050);
    set(0x628, 0x0012);
    set(0x45A, 7);
    ASSERT_EQ(start(), 0);
    ASSERT_GE(boxA().size(), 2) << boxA().join(QLatin1Char('|')).toStdString();
    // The same menu line closes both boxes.
    EXPECT_EQ(boxA().last(), QStringLiteral(" Menu : 2143BA0010FF"));
    EXPECT_EQ(boxB().last(), QStringLiteral(" Menu : 2143BA0010FF"));
    EXPECT_EQ(boxA().at(boxA().size() - 2), QStringLiteral("Power Saving : ON"));
    EXPECT_EQ(boxA().mid(2, 2), QStringList({ "Time Range : 1~999999 Hour", "Time Mode : Down" }));
    // 0x610 = 1 makes channel B a tachometer. "12.5" is the shortest form of a fixed-width value,
    // as fShortNumber_J8 turns "12.500" into "12.5".
    EXPECT_EQ(boxB().mid(1, 7),
        QStringList({ "Function Selection : Tachometer", "Average Processing : OFF", "Decimal Point Position : 0",
            "Counting Speed : 1K Hz", "Output Mode : 0", "Prescale Value : 12.5", "Startup Time : 12.5" }));
    EXPECT_EQ(LcdWorkA.nTimerMode, 2);
    EXPECT_EQ(LcdWorkA.nCountDir, 2);
    EXPECT_EQ(LcdWorkA.nDPColA, (LcdLamps { 0, 0 }));
    // Panel A's direction code is 2 here, and channel B's tachometer leaves its own at 0.
    EXPECT_EQ(LcdWorkB.nCountDir, 0) << "a tachometer has no direction";
}

TEST_F(MonitorStart, ThirdSeriesPairedFunctionsWriteBothBoxes)
{
    // 2-stage timer.
    instrument(Family::J8, { { 0x606, 1 }, { 0x630, 0 }, { 0x63A, 0 }, { 0x63C, 1 } });
    ASSERT_EQ(start(), 0);
    // In the paired group the function line is the bare name, with no "Function Selection :"
    // before it.
    EXPECT_EQ(boxA().mid(1, 4),
        QStringList({ "2-stage Timer", "Time Range : 0 ~ 999999 Sec", "Time Mode : Up", "Output Mode : 0" }));
    // Both boxes describe one 2-stage timer; only the output mode number differs.
    EXPECT_EQ(boxB().mid(1, 4),
        QStringList({ "2-stage Timer", "Time Range : 0 ~ 999999 Sec", "Time Mode : Up", "Output Mode : 1" }));
    EXPECT_EQ(LcdWorkB.nTimerMode, 4);
    EXPECT_EQ(LcdWorkB.nCountDir, 1);

    // Counter pair: the batch counter numbers its outputs, two 1-stage
    // counters give the code after a space.
    instrument(Family::J8, { { 0x606, 1 }, { 0x630, 1 }, { 0x670, 1 }, { 0x560, 10 }, { 0x55E, 4 } });
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(boxA().mid(1, 2), QStringList({ "Batch counter", "Output Mode : 0" }));
    EXPECT_EQ(boxB().mid(1, 4),
        QStringList({ "1-stage Counter", "Input Mode : 4 : Individual (Down)", "Output Mode : 1 ( K-2 ) ",
            "Counting Speed : 1K Hz" }));
    EXPECT_EQ(LcdWorkB.nCountDir, 2);
    // Panel A takes counter B's direction, so both show 2 here.
    EXPECT_EQ(LcdWorkA.nCountDir, 2) << "panel A shows counter B's direction";
    set(0x670, 2);
    // set() changed only the sub-type on the same simulator, so every other register keeps its
    // value from the previous case.
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(boxA().mid(1, 4),
        QStringList({ "1-stage Counter", "Input Mode : 1 : Individual (Up)", "Counting Speed : 30Hz", "Output Mode : 0" }));
    ASSERT_GE(boxB().size(), 4) << boxB().join(QLatin1Char('|')).toStdString();
    // The expected text keeps two spaces before 10, the output value from 0x560.
    EXPECT_EQ(boxB().at(3), QStringLiteral("Output Mode :  10 ( K-2 ) "));

    // Tachometer with two set values.
    instrument(Family::J8, { { 0x606, 1 }, { 0x630, 2 }, { 0x614, 2 }, { 0x54C, 3 } });
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(boxA().mid(1, 2), QStringList({ "Tachometer", "Output Mode : 0" }));
    EXPECT_EQ(boxB().mid(1, 5),
        QStringList({ "Tachometer", "Average Processing : 4", "Counting Speed : 5K Hz", "Output Mode : 0",
            "Startup Time : 1" }));
    EXPECT_EQ(LcdWorkA.nCountDir, 0);
    EXPECT_EQ(LcdWorkB.nCountDir, 0);
}

// Each case changes one register that the start reads. The start must fail with a message box, a
// closed port and box A unset.
TEST_F(MonitorStart, AValueThePollCouldNotFollowFailsTheStartAndClosesThePort)
{
    struct Case {
        Family family;
        int address;
        int value;
        const char* message;
    };
    const Case cases[] = {
        { Family::J2, 0x432, 3, "Wrong machine type !" }, // a counter function on a timer
        { Family::J4, 0x432, 1, "Wrong machine type !" }, // a timer function on a counter
        { Family::J6, 0x432, 9, "Data error !" },         // no such function
        { Family::J2, 0x438, 0x07, "Data error !" },      // no key-protect level 8
        { Family::J2, 0x440, 10, "Data error !" },        // no time range 10
        { Family::J4, 0x6A2, 12, "Data error !" },        // no output mode 12
        { Family::J4, 0x6A6, 4, "Data error !" },         // no decimal point 4
        { Family::J8, 0x606, 2, "Data error !" },         // no function group 2
        { Family::J8, 0x45A, 9, "Data error !" },         // no timer mode code 9
        { Family::J8, 0x560, 14, "Data error !" },        // no counter output 14
    };
    for (const Case& c : cases) {
        // The trace names the case in hex, for example "432 = 3".
        SCOPED_TRACE(QStringLiteral("%1 = %2").arg(c.address, 0, 16).arg(c.value).toStdString());
        instrument(c.family, { { c.address, c.value } });
        // Clearing first means that only this case's message is compared.
        ui->clear();
        EXPECT_EQ(start(), 1);
        // Exactly one message per failed start.
        EXPECT_EQ(ui->texts(), QStringList({ QString::fromLatin1(c.message) }));
        EXPECT_FALSE(fPortOpen());
        EXPECT_FALSE(info.txtInformation_A);
        EXPECT_FALSE(bSilentErrors) << "left to the window's failed Start";
    }
}

TEST_F(MonitorStart, AStoppedRunReadsNothingAndAFailedReadEndsTheStart)
{
    // 0x610 = 1 makes channel B a tachometer, so the start reaches 0x54C, which is silenced below.
    instrument(Family::J8, { { 0x610, 1 } });
    for (const auto family : { fMonitorStart_J2, fMonitorStart_J4, fMonitorStart_J8 }) {
        bMonitorActive = false;
        sim->sim.clearExchanges();
        MonitorInfo untouched;
        // A start while the run is inactive returns 0 with no request made, and leaves the given
        // record untouched.
        EXPECT_EQ(family(untouched), 0);
        EXPECT_TRUE(sim->sim.exchanges().empty());
        EXPECT_FALSE(untouched.txtInformation_A);
    }

    // The tachometer's counting speed goes unanswered.
    nTimeOutMs = 100;
    varnsim::Fault silent;
    silent.kind = varnsim::FaultKind::Silence;
    silent.address = 0x54C;
    sim->sim.injectFault(silent);
    // The read that times out fails the whole start: no box is written, and the port is closed.
    EXPECT_EQ(start(), 1);
    EXPECT_EQ(ui->texts(), QStringList({ "Time out !" }));
    EXPECT_FALSE(info.txtInformation_A);
    EXPECT_FALSE(info.txtInformation_B);
    EXPECT_FALSE(fPortOpen());
    EXPECT_FALSE(bSilentErrors);
}

TEST_F(MonitorStart, TheCombinedInstrumentStartsByItsFunction)
{
    instrument(Family::J6, { { 0x432, 8 } });
    ASSERT_EQ(start(), 0);
    ASSERT_GE(boxA().size(), 2) << boxA().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(boxA().at(0), QStringLiteral("Type    : VARN - 3"));
    EXPECT_EQ(boxA().at(1), QStringLiteral("Function Selection : Tachometer"));
    set(0x432, 2);
    // A successful start leaves the port open, as the first test checks, so it is closed here and
    // the second start opens it afresh.
    fCommClose();
    ASSERT_EQ(start(), 0);
    ASSERT_GE(boxA().size(), 2) << boxA().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(boxA().at(1), QStringLiteral("Function Selection : 2-stage Timer"));
    // The combined instrument records the function it was started with.
    EXPECT_EQ(nFunction_Dev, 2);
}

TEST(MonitorTexts, NumbersAndCodesOfTheInformationLines)
{
    // Leading zeros go, then trailing zeros and a bare point: "0000.00" shortens to "0".
    EXPECT_EQ(fShortNumber_J8(QStringLiteral("01.000")), QStringLiteral("1"));
    EXPECT_EQ(fShortNumber_J8(QStringLiteral("12.500")), QStringLiteral("12.5"));
    EXPECT_EQ(fShortNumber_J8(QStringLiteral("0000.00")), QStringLiteral("0"));
    EXPECT_EQ(fShortNumber_J8(QStringLiteral("0100.05")), QStringLiteral("100.05"));
    // The high word gives the first two digits and the low word the last four, with the point
    // before the last two. 0x0012 and 0x3456 join as "123456", which is "1234.56 s".
    EXPECT_EQ(fOutputTimeText_J2(0x1250, 0x0000), QStringLiteral("0012.50 s"));
    EXPECT_EQ(fOutputTimeText_J2(0x3456, 0x0012), QStringLiteral("1234.56 s"));
    // One digit comes from the high word and four from the low word, with the point after the
    // first: 0x0009 and 0x9999 give "99.999".
    EXPECT_EQ(fPrescaleText_J4(0x1000, 0x0000), QStringLiteral("01.000"));
    EXPECT_EQ(fPrescaleText_J4(0x9999, 0x0009), QStringLiteral("99.999"));
    EXPECT_EQ(fOutputTimeText_J4(0x0500, 0x0000), QStringLiteral("000.500"));
    EXPECT_EQ(fOutputTimeText_J4(0x0000, 0x0000), QStringLiteral("Hold"));
    // The hex digit A is not a decimal digit, so the text is empty.
    EXPECT_EQ(fOutputTimeText_J4(0x0A00, 0x0000), QString()) << "not a number";
    EXPECT_EQ(fTimerRangeText_J2(3, false), QStringLiteral("0 min 1 s ~ 9999 min 59 s"));
    // The second argument pads the seconds to two digits.
    EXPECT_EQ(fTimerRangeText_J2(3, true), QStringLiteral("0 min 01 s ~ 9999 min 59 s"));
    // A range code with no text gives an empty string.
    EXPECT_EQ(fTimerRangeText_J2(10, false), QString());
}

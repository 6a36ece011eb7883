// The families' polls against the simulated instruments: the panel rows,
// lamps and log texts that register values give, the drawing after a
// successful poll only, and the value nibbles that are no digits.
#include "monitor/lcd_panel.h"
#include "monitor/lcd_values.h"
#include "monitor/monitor_j2.h"
#include "monitor/monitor_j4.h"
#include "monitor/monitor_j8.h"
#include "monitor/poll_status.h"
#include "support/monitor_run.h"

#include <gtest/gtest.h>

using namespace varn;
using varnsim::Family;

namespace {

class MonitorPoll : public testsupport::MonitorRun {
protected:
    // Starts a run on the instrument as it is now, then polls once.
    std::int16_t startAndPoll()
    {
        EXPECT_EQ(start(), 0) << ui->texts().join(QLatin1Char('|')).toStdString();
        return poll();
    }
    std::int16_t poll()
    {
        switch (nDeviceSeries) {
        case 1: return fDisplay_J8(1);
        case 2: return fDisplay_J2(1, nTimerDir_Dev_J2);
        default: return fDisplay_J4(1);
        }
    }
    void fail(int address)
    {
        varnsim::Fault f;
        f.kind = varnsim::FaultKind::Exception02;
        f.address = address;
        sim->sim.injectFault(f);
    }
};

constexpr LcdDigits kBlank { 99, 99, 99, 99, 99, 99 };

} // namespace

TEST_F(MonitorPoll, ACounterShowsItsSignedValueWithItsDecimalPoint)
{
    instrument(Family::J4, { { 0x6A6, 2 }, { 0x924, 0x2345 }, { 0x926, 0x0001 }, { 0x928, 0x0001 } });
    ASSERT_EQ(startAndPoll(), 0);
    EXPECT_EQ(LcdWorkA.nCharA, (LcdDigits { 98, 1, 2, 3, 4, 5 }));
    EXPECT_EQ(LcdWorkA.nDPColA, (LcdLamps { 0, 1 }));
    EXPECT_EQ(sLogTexts[0], QStringLiteral("-123.45"));
    EXPECT_EQ(sLogTexts[1], QString());
    // Set value 1 (0x6AC, 0x6AE, sign 0x6C6) below.
    EXPECT_EQ(LcdWorkA.nCharB, (LcdDigits { 0, 0, 1, 0, 0, 0 }));
    // Drawn: the shown records are the work records, the pictures theirs.
    EXPECT_EQ(LcdShownA, LcdWorkA);
    EXPECT_EQ(LcdPanel(0).names[kLcdCharA0].toLower(), QStringLiteral("image_98"));
    EXPECT_EQ(LcdPanel(0).names[kLcdDPColA1].toLower(), QStringLiteral("image_dpcol_1"));
    // One panel: B is dark, without key lamp or strip, whatever the
    // instrument's lamps say.
    EXPECT_EQ(LcdWorkB.nCharA, kBlank);
    EXPECT_EQ(LcdWorkB.sWeek, QStringLiteral("0000000"));
    EXPECT_EQ(LcdWorkB.nKP, 0);
}

TEST_F(MonitorPoll, EveryCounterFunctionFillsItsPanels)
{
    struct Case {
        int function;
        LcdDigits upperB;
        LcdDigits lowerB;
        const char* logB;
    };
    // Present values 000123 / 004567; set values 001000 / 002000 with the
    // second one negative; the dual counter's block 000321 / 000654.
    const Case cases[] = {
        { 4, { 0, 0, 0, 1, 2, 3 }, { 98, 0, 2, 0, 0, 0 }, "" },
        { 5, { 0, 0, 4, 5, 6, 7 }, kBlank, " 004567" },
        { 6, { 0, 0, 4, 5, 6, 7 }, { 98, 0, 2, 0, 0, 0 }, " 004567" },
        { 7, { 0, 0, 0, 3, 2, 1 }, { 0, 0, 0, 6, 5, 4 }, "" },
        { 8, { 0, 0, 0, 1, 2, 3 }, { 98, 0, 2, 0, 0, 0 }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        // Key protection on; OUT1 and RST2 lit (RST lamps light while their
        // bit is clear).
        instrument(Family::J4, { { 0x432, c.function }, { 0x6C8, 1 }, { 0x43C, 1 }, { 0x50A, 0x08 }, { 0x50C, 0x01 } });
        ASSERT_EQ(startAndPoll(), 0);
        EXPECT_EQ(LcdWorkA.nCharA, (LcdDigits { 0, 0, 0, 1, 2, 3 }));
        EXPECT_EQ(LcdWorkA.nCharB, (LcdDigits { 0, 0, 1, 0, 0, 0 }));
        EXPECT_EQ(LcdWorkB.nCharA, c.upperB);
        EXPECT_EQ(LcdWorkB.nCharB, c.lowerB);
        EXPECT_EQ(sLogTexts[1], QString::fromLatin1(c.logB));
        EXPECT_EQ(LcdWorkA.sWeek, QStringLiteral("0010100"));
        EXPECT_EQ(LcdWorkB.sWeek, LcdWorkA.sWeek);
        EXPECT_EQ(LcdWorkB.nKP, 1);
        EXPECT_EQ(LcdShownB, LcdWorkB);
    }
    // Both reset inputs open: both lamps dark; both closed: both lit.
    instrument(Family::J4, { { 0x50A, 0x18 }, { 0x50C, 0x03 } });
    ASSERT_EQ(startAndPoll(), 0);
    EXPECT_EQ(LcdWorkA.sWeek, QStringLiteral("0000101"));
    set(0x50C, 0x00);
    ASSERT_EQ(poll(), 0);
    EXPECT_EQ(LcdWorkA.sWeek, QStringLiteral("1010101"));
}

TEST_F(MonitorPoll, AFailedReadDrawsNothingAndKeepsTheLogTexts)
{
    instrument(Family::J4, { { 0x432, 4 } });
    ASSERT_EQ(startAndPoll(), 0);
    const LcdRecord shownA = LcdShownA;
    const auto logged = sLogTexts;
    set(0x6AC, 0x0777);
    set(0x924, 0x0999);
    fail(0x924);
    EXPECT_EQ(poll(), 1);
    EXPECT_EQ(LcdWorkA.nCharB, (LcdDigits { 0, 0, 0, 7, 7, 7 })) << "read before the failure";
    EXPECT_EQ(LcdShownA, shownA);
    EXPECT_EQ(sLogTexts, logged);
    EXPECT_TRUE(ui->messages().isEmpty()) << "polls fail silently";
    EXPECT_TRUE(fPortOpen());
    // The next good poll draws everything, the set value read before too.
    ASSERT_EQ(poll(), 0);
    EXPECT_EQ(LcdShownA.nCharB, (LcdDigits { 0, 0, 0, 7, 7, 7 }));
    EXPECT_EQ(LcdShownA.nCharA, (LcdDigits { 0, 0, 0, 9, 9, 9 }));
}

TEST_F(MonitorPoll, ANibbleThatIsNoDigitBlanksItsPlace)
{
    instrument(Family::J4, { { 0x6AC, 0x1234 } });
    ASSERT_EQ(startAndPoll(), 0);
    EXPECT_EQ(LcdWorkA.nCharB, (LcdDigits { 0, 0, 1, 2, 3, 4 }));
    set(0x6AC, 0x12A4);
    set(0x924, 0x00B7);
    ASSERT_EQ(poll(), 0);
    // Never the 3 of the last reading beside the new digits.
    EXPECT_EQ(LcdWorkA.nCharB, (LcdDigits { 0, 0, 1, 2, 99, 4 }));
    EXPECT_EQ(LcdShownA.nCharA, (LcdDigits { 0, 0, 0, 0, 99, 7 }));
    EXPECT_EQ(sLogTexts[0], QStringLiteral(" 0000 7")) << "a blank place logs as a space";

    // The timer and the third series alike.
    instrument(Family::J2, { { 0x502, 0x1C34 } });
    ASSERT_EQ(startAndPoll(), 0);
    EXPECT_EQ(LcdWorkA.nCharA, (LcdDigits { 0, 0, 1, 99, 3, 4 }));
    instrument(Family::J8, { { 0x4A0, 0x00A5 } });
    ASSERT_EQ(startAndPoll(), 0);
    EXPECT_EQ(LcdWorkA.nCharA[4], kLcdBlank);
    EXPECT_EQ(LcdWorkA.nCharA[5], 5);
}

TEST_F(MonitorPoll, TimerValuesTakeTheirRangesLampsAndPanels)
{
    instrument(Family::J2, { { 0x502, 0x1234 }, { 0x504, 0x0056 } });
    ASSERT_EQ(startAndPoll(), 0);
    EXPECT_EQ(LcdWorkA.nCharA, (LcdDigits { 5, 6, 1, 2, 3, 4 }));
    EXPECT_EQ(sLogTexts[0], QStringLiteral(" 5612.34"));
    EXPECT_EQ(LcdWorkA.nCharB, (LcdDigits { 0, 0, 3, 0, 0, 0 })) << "the set value 0x44A";
    EXPECT_EQ(LcdWorkB.sWeek, QStringLiteral("0000000"));

    // Flicker output: the duty ratio behind three blanks; panel B the same
    // value over the cycle time, the same lamps.
    instrument(Family::J2, { { 0x444, 9 }, { 0x44E, 0x0050 }, { 0x43C, 1 }, { 0x429, 0x08 }, { 0x424, 0x01 }, { 0x50A, 0x18 } });
    ASSERT_EQ(startAndPoll(), 0);
    EXPECT_EQ(LcdWorkA.nCharB, (LcdDigits { 99, 99, 99, 0, 5, 0 }));
    EXPECT_EQ(LcdWorkB.nCharA, LcdWorkA.nCharA);
    EXPECT_EQ(LcdWorkB.nCharB, (LcdDigits { 0, 0, 3, 0, 0, 0 }));
    EXPECT_EQ(LcdWorkA.sWeek, QStringLiteral("1010101"));
    EXPECT_EQ(LcdWorkB.sWeek, LcdWorkA.sWeek);
    EXPECT_EQ(LcdWorkB.nKP, 1);
    EXPECT_EQ(LcdWorkB.nTimerMode, LcdWorkA.nTimerMode);

    // Twin timer in its ON phase above and OFF phase below: each row the
    // lamps of its phase's range, the lower phase's letter.
    instrument(Family::J2, { { 0x432, 1 }, { 0x460, 3 }, { 0x462, 9 }, { 0x680, 1 }, { 0x800, 0 }, { 0x506, 0x4321 } });
    ASSERT_EQ(startAndPoll(), 0);
    EXPECT_EQ(LcdWorkA.nDPA, (LcdLamps { 1, 0 })) << "range 9 above";
    EXPECT_EQ(LcdWorkA.nDPColB, (LcdLamps { 0, 2 })) << "range 3 below";
    EXPECT_EQ(LcdWorkA.nGroup, 1);
    EXPECT_EQ(LcdWorkA.nTimerMode, 4);
    EXPECT_EQ(LcdWorkA.nCharB, (LcdDigits { 0, 0, 4, 3, 2, 1 }));
    EXPECT_EQ(LcdWorkB.nCharA, kBlank);
    set(0x800, 1);
    ASSERT_EQ(poll(), 0);
    EXPECT_EQ(LcdWorkA.nGroup, 2);
    EXPECT_EQ(LcdWorkA.nDPB, (LcdLamps { 1, 0 }));

    // 2-stage timer: both panels the present value, each its set value.
    instrument(Family::J2, { { 0x432, 2 }, { 0x48A, 0x4000 } });
    ASSERT_EQ(startAndPoll(), 0);
    EXPECT_EQ(LcdWorkB.nCharA, LcdWorkA.nCharA);
    EXPECT_EQ(LcdWorkA.nCharB, (LcdDigits { 0, 0, 1, 0, 0, 0 }));
    EXPECT_EQ(LcdWorkB.nCharB, (LcdDigits { 0, 0, 4, 0, 0, 0 }));
}

TEST_F(MonitorPoll, TheTimeUnitBlinksWhileAMinuteOrHourTimerRuns)
{
    const auto units = [this](int polls) {
        QString s;
        for (int i = 0; i < polls; ++i) {
            EXPECT_EQ(poll(), 0);
            s += QString::number(LcdWorkA.nTimerMode);
        }
        return s;
    };
    // Range 5 (minutes): status bit 0 set, 2 and 4 clear.
    instrument(Family::J2, { { 0x440, 5 }, { 0x4D2, 0x01 } });
    ASSERT_EQ(start(), 0);
    const QString blinking = units(4);
    EXPECT_TRUE(blinking == QStringLiteral("0303") || blinking == QStringLiteral("3030")) << blinking.toStdString();
    set(0x4D2, 0x11);
    EXPECT_EQ(units(3), QStringLiteral("333"));
    // Range 3 (minutes and seconds) and the seconds ranges never blink.
    instrument(Family::J2, { { 0x440, 3 }, { 0x4D2, 0x01 } });
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(units(3), QStringLiteral("666"));
    // Output mode A-1 blinks by its own counter 0x4F0 and status bit 2.
    instrument(Family::J2, { { 0x440, 7 }, { 0x444, 1 }, { 0x4F0, 0x0001 }, { 0x4D2, 0x10 } });
    ASSERT_EQ(start(), 0);
    EXPECT_TRUE(units(2).contains(QLatin1Char('0')));
    set(0x4F0, 0x8000);
    EXPECT_EQ(units(2), QStringLiteral("22"));
}

TEST_F(MonitorPoll, ThirdSeriesTimerAndChannelB)
{
    instrument(Family::J8, { { 0x4A0, 0x0045 }, { 0x4A2, 0x1234 }, { 0x5DA, 0x30 }, { 0x4FE, 0x03 }, { 0x4E0, 0 } });
    ASSERT_EQ(startAndPoll(), 0);
    EXPECT_EQ(LcdWorkA.nCharA, (LcdDigits { 1, 2, 3, 4, 4, 5 }));
    EXPECT_EQ(sLogTexts[0], QStringLiteral(" 1234.45"));
    EXPECT_EQ(LcdWorkA.sWeek, QStringLiteral("0000101"));
    EXPECT_EQ(LcdWorkB.sWeek, QStringLiteral("0000101"));
    EXPECT_EQ(LcdWorkA.nKP, 1);
    EXPECT_EQ(LcdWorkB.nKP, 1);
    EXPECT_EQ(LcdWorkA.nOnOff, 0) << "OFF lit";
    EXPECT_EQ(LcdWorkB.nOnOff, 1);
    for (const auto& [lamps, strip] : { std::pair { 0x10, "0000100" }, std::pair { 0x0F, "0000000" } }) {
        set(0x5DA, lamps);
        ASSERT_EQ(poll(), 0);
        EXPECT_EQ(LcdWorkA.sWeek, QString::fromLatin1(strip));
    }

    // Mode code 2 (whole seconds): order W.
    instrument(Family::J8, { { 0x45A, 2 }, { 0x4AA, 0x5678 }, { 0x4AC, 0x0012 } });
    ASSERT_EQ(startAndPoll(), 0);
    EXPECT_EQ(LcdWorkA.nCharA, (LcdDigits { 1, 2, 5, 6, 7, 8 }));

    // The counter's present value ends its decimal places after block
    // character 8; down-counting modes read their own registers.
    struct Case {
        int dp;
        LcdDigits row;
        const char* text;
    };
    const Case cases[] = {
        { 0, { 1, 2, 3, 4, 7, 8 }, " 123478" },
        { 1, { 2, 3, 4, 7, 8, 4 }, " 23478.4" },
        { 2, { 3, 4, 7, 8, 4, 5 }, " 3478.45" },
        { 3, { 4, 7, 8, 4, 5, 6 }, " 478.456" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dp);
        instrument(Family::J8, { { 0x554, c.dp }, { 0x5E0, 0x0456 }, { 0x5E2, 0x0078 }, { 0x5E4, 0x1234 } });
        ASSERT_EQ(startAndPoll(), 0);
        EXPECT_EQ(LcdWorkB.nCharA, c.row);
        EXPECT_EQ(sLogTexts[1], QString::fromLatin1(c.text));
    }
    instrument(Family::J8, { { 0x55E, 3 }, { 0x5E6, 0x0000 }, { 0x5E8, 0x0042 }, { 0x5EA, 0x0000 }, { 0x55A, 0x0007 } });
    ASSERT_EQ(startAndPoll(), 0);
    EXPECT_EQ(LcdWorkB.nCharA, (LcdDigits { 0, 0, 0, 0, 4, 2 }));
    EXPECT_EQ(LcdWorkB.nCharB, (LcdDigits { 0, 0, 0, 5, 0, 7 })) << "0x55C then 0x55A";
    EXPECT_EQ(LcdWorkB.nCountDir, 2);

    // Tachometer on channel B: 0x61A and 0x556.
    instrument(Family::J8, { { 0x610, 1 }, { 0x61A, 0x0000 }, { 0x61C, 0x0034 }, { 0x61E, 0x0012 } });
    ASSERT_EQ(startAndPoll(), 0);
    EXPECT_EQ(LcdWorkB.nCharA, (LcdDigits { 0, 0, 1, 2, 3, 4 }));
    EXPECT_EQ(LcdWorkB.nCharB, (LcdDigits { 0, 0, 1, 0, 0, 0 }));
}

TEST_F(MonitorPoll, ThirdSeriesPairedFunctions)
{
    // 2-stage timer: one present value on both panels, the run lamp on both.
    instrument(Family::J8, { { 0x606, 1 }, { 0x630, 0 }, { 0x648, 0x4500 }, { 0x64A, 0x0012 }, { 0x4E0, 0 } });
    ASSERT_EQ(startAndPoll(), 0);
    EXPECT_EQ(LcdWorkA.nCharA, (LcdDigits { 0, 0, 1, 2, 0, 0 }));
    EXPECT_EQ(LcdWorkB.nCharA, LcdWorkA.nCharA);
    EXPECT_EQ(LcdWorkA.nCharB, (LcdDigits { 0, 0, 0, 1, 0, 0 }));
    EXPECT_EQ(LcdWorkB.nCharB, (LcdDigits { 0, 0, 0, 2, 0, 0 }));
    EXPECT_EQ(LcdWorkB.nOnOff, 0);
    EXPECT_EQ(sLogTexts[1], QString());

    // Counter pair: counter A from 0x680 / 0x672, counter B as channel B
    // without decimals; run lamps fixed on ON.
    instrument(Family::J8, { { 0x606, 1 }, { 0x630, 1 }, { 0x5E0, 0x0000 }, { 0x5E2, 0x0099 }, { 0x5E4, 0x0000 } });
    ASSERT_EQ(startAndPoll(), 0);
    EXPECT_EQ(LcdWorkA.nCharA, (LcdDigits { 0, 0, 0, 3, 2, 1 }));
    EXPECT_EQ(LcdWorkA.nCharB, (LcdDigits { 0, 0, 0, 5, 0, 0 }));
    EXPECT_EQ(LcdWorkB.nCharA, (LcdDigits { 0, 0, 0, 0, 9, 9 }));
    EXPECT_EQ(LcdWorkA.nOnOff, 1);
    EXPECT_EQ(LcdWorkB.nOnOff, 1);
    EXPECT_EQ(sLogTexts[1], QStringLiteral(" 000099"));

    // Tachometer with two set values: 0x61C / 0x690 above, channel B below.
    instrument(Family::J8, { { 0x606, 1 }, { 0x630, 2 } });
    ASSERT_EQ(startAndPoll(), 0);
    EXPECT_EQ(LcdWorkA.nCharA, (LcdDigits { 0, 0, 1, 2, 5, 0 }));
    EXPECT_EQ(LcdWorkA.nCharB, (LcdDigits { 0, 0, 1, 5, 0, 0 }));
    EXPECT_EQ(LcdWorkB.nCharA, (LcdDigits { 0, 0, 1, 2, 5, 0 }));
    EXPECT_EQ(sLogTexts[1], QString());
}

TEST_F(MonitorPoll, PanelBsFailedReadFailsThePairsPoll)
{
    for (const int paired : { 1, 2 }) {
        SCOPED_TRACE(paired);
        instrument(Family::J8, { { 0x606, 1 }, { 0x630, paired } });
        ASSERT_EQ(startAndPoll(), 0);
        const LcdRecord shownA = LcdShownA;
        const LcdRecord shownB = LcdShownB;
        const auto logged = sLogTexts;
        set(0x680, 0x0777);
        set(0x61C, 0x0777);
        fail(paired == 1 ? 0x5E0 : 0x61A);
        EXPECT_EQ(poll(), 29) << "the exception's code";
        EXPECT_EQ(LcdShownA, shownA) << "panel A is not drawn beside a stale panel B";
        EXPECT_EQ(LcdShownB, shownB);
        EXPECT_EQ(sLogTexts, logged);
        ASSERT_EQ(poll(), 0);
        EXPECT_NE(LcdShownA, shownA);
    }
}

// What the status bar says of a failed poll: the reason by the failed
// read's code, in the user's language; a code that tells nothing gives the
// text alone.
TEST(PollStatus, TheTextsOfFailedPollsSayWhyInEachLanguage)
{
    using platform::Language;
    const struct {
        int code;
        const char* en;
        const char* zhTW;
        const char* zhCN;
    } cases[] = {
        { 3, "No answer (time-out)", "儀表沒有回應（逾時）", "仪表没有应答（超时）" },
        { 12, "No answer (checksum error)", "儀表沒有回應（檢查碼錯誤）", "仪表没有应答（校验码错误）" },
        { 28, "No answer (exception 01)", "儀表沒有回應（例外碼 01）", "仪表没有应答（异常码 01）" },
        { 29, "No answer (exception 02)", "儀表沒有回應（例外碼 02）", "仪表没有应答（异常码 02）" },
        { 23, "No answer (exception)", "儀表沒有回應（例外回應）", "仪表没有应答（异常应答）" },
        { 1, "No answer (the port is gone)", "儀表沒有回應（連接埠已中斷）", "仪表没有应答（端口已断开）" },
        { 0, "No answer", "儀表沒有回應", "仪表没有应答" },
        { 99, "No answer", "儀表沒有回應", "仪表没有应答" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fNoAnswerText(c.code, Language::English), QString::fromUtf8(c.en)) << c.code;
        EXPECT_EQ(fNoAnswerText(c.code, Language::Neutral), QString::fromUtf8(c.en)) << c.code;
        EXPECT_EQ(fNoAnswerText(c.code, Language::TraditionalChinese), QString::fromUtf8(c.zhTW)) << c.code;
        EXPECT_EQ(fNoAnswerText(c.code, Language::SimplifiedChinese), QString::fromUtf8(c.zhCN)) << c.code;
    }
    EXPECT_EQ(fNotThisInstrumentText(Language::English), QStringLiteral("Another instrument answers"));
    EXPECT_EQ(fNotThisInstrumentText(Language::Neutral), QStringLiteral("Another instrument answers"));
    EXPECT_EQ(fNotThisInstrumentText(Language::TraditionalChinese), QString::fromUtf8("回應的不是監視中的儀表"));
    EXPECT_EQ(fNotThisInstrumentText(Language::SimplifiedChinese), QString::fromUtf8("应答的不是监视中的仪表"));
    platform::setLanguage(Language::SimplifiedChinese);
    EXPECT_EQ(fNoAnswerText(3), QString::fromUtf8("仪表没有应答（超时）"));
    EXPECT_EQ(fNotThisInstrumentText(), QString::fromUtf8("应答的不是监视中的仪表"));
    platform::setLanguage(Language::English);
}

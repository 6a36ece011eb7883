// Downloads of the timer/counter window into the simulated instrument,
// through the window's Download command and the progress window: the
// exchanges on the line in order, the bracket and its pauses, the memory
// afterwards, and every way a download can fail.
#include "core/frmCommSetup.h"
#include "core/frmMDI.h"
#include "base/shared_state.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "support/transfer_test.h"
#include "transfer/frmWriteProcess1.h"

#include <QAction>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace varn;
using namespace testsupport;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

namespace {

class Download : public TransferTest {
protected:
    // Runs the window's Download and notes when its closing box came up.
    void download(frmModeSetting_J4* w)
    {
        ui->clear();
        ui->whileShown = [this](const ShownMessage& m) {
            if (m.title == QStringLiteral("Download"))
                boxAt = steady_clock::now();
        };
        w->mDownload_Click();
        ui->whileShown = nullptr;
    }

    // The exchanges of a successful download: identity, type, write enable,
    // the bracket around `data`, the vendor frame.
    static std::vector<Seen> bracket(const std::vector<Seen>& data)
    {
        std::vector<Seen> out { read1(0x400), read1(0x402), read1(0x404), read1(0x43E), write(0x4D2, 0) };
        out.insert(out.end(), data.begin(), data.end());
        out.push_back(write(0x578, 1));
        out.push_back({ kVendor, -1, -1 });
        return out;
    }

    // The pauses as the line saw them: after the write of 0x578 nothing
    // for 8 s, then the vendor frame, then 4 s before the download reports
    // (both scaled).
    void expectPauses()
    {
        const auto ex = sim->sim.exchanges();
        ASSERT_GE(ex.size(), 2u);
        const varnsim::Exchange& end = ex[ex.size() - 2];
        const varnsim::Exchange& dd = ex.back();
        ASSERT_EQ(end.address, 0x578);
        ASSERT_EQ(dd.function, kVendor);
        ASSERT_EQ(pauses.pauses.size(), 2u);
        const PauseClock::Pause& first = pauses.pauses[0];
        const PauseClock::Pause& second = pauses.pauses[1];
        EXPECT_EQ(first.ms, 8000);
        EXPECT_EQ(second.ms, 4000);
        EXPECT_LE(end.requestAt, first.began);
        EXPECT_LE(first.ended, dd.requestAt);
        EXPECT_LE(second.ended, boxAt);
        const auto lasted = [](const PauseClock::Pause& p) {
            return std::chrono::duration_cast<milliseconds>(p.ended - p.began).count();
        };
        // (the clock counts whole milliseconds)
        EXPECT_GE(lasted(first), 8000 * kPauseScale - 1);
        EXPECT_GE(lasted(second), 4000 * kPauseScale - 1);
        EXPECT_GE(std::chrono::duration_cast<milliseconds>(dd.requestAt - end.requestAt).count(), 8000 * kPauseScale - 1);
    }

    void expectWrittenCompletely(frmModeSetting_J4* w)
    {
        ASSERT_EQ(ui->messages().size(), 1) << ui->texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(ui->messages()[0].text, QStringLiteral("The settings are written completely!"));
        EXPECT_EQ(ui->messages()[0].title, QStringLiteral("Download"));
        EXPECT_EQ(ui->messages()[0].icon, platform::MsgIcon::Information);
        EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("The settings are written completely!"));
        EXPECT_FALSE(fPortOpen());
        EXPECT_TRUE(w->mDownload->isEnabled());
        EXPECT_TRUE(mdi->button(QStringLiteral("Download"))->isEnabled());
        EXPECT_EQ(fLastTransferTally().result, 0);
    }

    // A failed download: exactly the one message, the failure in panel 4,
    // the port closed and nothing left locked.
    void expectFailed(frmModeSetting_J4* w, const QString& message)
    {
        EXPECT_EQ(ui->texts(), QStringList { message });
        EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Failed to download the settings!"));
        EXPECT_FALSE(fPortOpen());
        EXPECT_TRUE(w->mDownload->isEnabled());
        EXPECT_TRUE(w->picMode_J4->lblCounterSetting_1st_J4->isElementEnabled(5) || nFuncMode < 3);
        EXPECT_TRUE(mdi->button(QStringLiteral("Download"))->isEnabled());
    }

    steady_clock::time_point boxAt {};
};

std::vector<Seen> counterWords(std::initializer_list<std::pair<int, int>> values)
{
    std::vector<Seen> out;
    for (int a : { 0x432, 0x434, 0x436, 0x438, 0x43C })
        out.push_back(write(a, 0));
    for (int a = 0x6A0; a <= 0x6C8; a += 2)
        out.push_back(write(a, 0));
    for (const auto& [a, v] : values)
        for (Seen& s : out)
            if (s.address == a)
                s.operand = v;
    return out;
}

} // namespace

TEST_F(Download, ACounterSeriesOneStageCounterIsWrittenInOrderThenTheBracketCloses)
{
    varnsim::Simulator& s = instrument(varnsim::Family::J4);
    frmModeSetting_J4* w = openUnchanged(778, 3);
    // Up/down counting offers every output; from output mode 8 on a set
    // value may be negative.
    ASSERT_TRUE(w->picMode_J4->cboCountInputMode_1st_J4->setListIndex(2));
    ASSERT_TRUE(w->picMode_J4->cboOutputMode_1st_J4->setListIndex(8));
    w->picMode_J4->lblCounterSetting_1st_J4->setValue(QStringLiteral("-12345"));
    w->picMode_J4->lblHoldCounter_1st_J4->setValue(QStringLiteral("000750"));
    w->picMode_J4->lblMagnification_Comm_J4->setValue(QStringLiteral("012500"));
    frmMDI::bChange = false;

    download(w);

    expectWrittenCompletely(w);
    const std::vector<Seen> data = counterWords({ { 0x432, 3 }, { 0x6A0, 2 }, { 0x6A2, 8 }, { 0x6A8, 0x2500 }, { 0x6AA, 0x0001 },
        { 0x6AC, 0x2345 }, { 0x6AE, 0x0001 }, { 0x6B4, 0x0750 }, { 0x6C6, 1 } });
    ASSERT_EQ(data.size(), 26u);
    EXPECT_EQ(seen(), bracket(data));
    expectPauses();
    EXPECT_EQ(s.reg(1, 0x6AC), 0x2345);
    EXPECT_EQ(s.reg(1, 0x6AE), 0x0001);
    EXPECT_EQ(s.reg(1, 0x6C6), 1);
    EXPECT_EQ(s.reg(1, 0x6A2), 8);
    EXPECT_EQ(s.reg(1, 0x578), 1);
    EXPECT_EQ(s.overlappingRequests(), 0);
    // The refresh kept what was downloaded and changed nothing.
    EXPECT_EQ(w->picMode_J4->lblCounterSetting_1st_J4->value(), QStringLiteral("-12345"));
    EXPECT_FALSE(frmMDI::bChange);
    const TransferTally& t = fLastTransferTally();
    EXPECT_EQ(t.exchanges, 33);
}

TEST_F(Download, ATimerSeriesTimerWritesAllTwentyEightTimerRegisters)
{
    varnsim::Simulator& s = instrument(varnsim::Family::J2);
    frmModeSetting_J4* w = openUnchanged(522, 0);
    w->picMode_J2->cboOutputMode_A_J2->setListIndex(9); // Z: cycle time and duty ratio
    w->picMode_J2->lblTimerSetting_A_J2->setValue(QStringLiteral("123456"));
    w->picMode_J2->lblDutyRatio_A_J2->setValue(QStringLiteral("000050"));
    w->picMode_J2->lblSettingValueON_B_J2->setValue(QStringLiteral("000321"));
    frmMDI::bChange = false;

    download(w);

    expectWrittenCompletely(w);
    const std::vector<Seen> got = seen();
    ASSERT_EQ(got.size(), 5u + 28u + 2u);
    std::vector<int> addresses;
    for (std::size_t i = 5; i < 5 + 28; ++i) {
        ASSERT_EQ(got[i].function, kWrite);
        addresses.push_back(got[i].address);
    }
    std::vector<int> expected { 0x432, 0x434, 0x436, 0x438, 0x43C };
    for (int base : { 0x440, 0x460 })
        for (int a = base; a <= base + 0xE; a += 2)
            expected.push_back(a);
    for (int a = 0x480; a <= 0x48C; a += 2)
        expected.push_back(a);
    EXPECT_EQ(addresses, expected);
    EXPECT_EQ(std::vector<Seen>(got.begin(), got.begin() + 5),
        (std::vector<Seen> { read1(0x400), read1(0x402), read1(0x404), read1(0x43E), write(0x4D2, 0) }));
    EXPECT_EQ(got[got.size() - 2], write(0x578, 1));
    expectPauses();
    EXPECT_EQ(s.reg(1, 0x444), 9);
    EXPECT_EQ(s.reg(1, 0x44A), 0x3456);
    EXPECT_EQ(s.reg(1, 0x44C), 0x0012);
    EXPECT_EQ(s.reg(1, 0x44E), 0x0050);
    EXPECT_EQ(s.reg(1, 0x46C), 0x0321);
    EXPECT_FALSE(frmMDI::bChange);
}

TEST_F(Download, AnInstrumentThatInhibitsWritingGetsNoWriteAtAll)
{
    varnsim::Options opts;
    opts.writeEnable = 0;
    opts.strict = true;
    varnsim::Simulator& s = instrument(varnsim::Family::J4, opts);
    frmModeSetting_J4* w = openUnchanged(778, 5);
    download(w);
    expectFailed(w, QStringLiteral("Communication writing inhibit !"));
    EXPECT_EQ(seen(), (std::vector<Seen> { read1(0x400), read1(0x402), read1(0x404), read1(0x43E) }));
    EXPECT_EQ(s.refusedWrites(), 0);
}

// Each failure shows its one message and leaves nothing open or locked.
TEST_F(Download, EveryFailureEndsWithItsMessageThePortClosedAndTheWindowUnlocked)
{
    struct Case {
        const char* name;
        varnsim::Family family;
        int model;
        int function;
        std::optional<int> checkByte;
        std::optional<varnsim::Fault> fault;
        const char* message;
        std::vector<Seen> exchanges; // empty: not checked
    };
    varnsim::Fault silent;
    silent.kind = varnsim::FaultKind::Silence;
    silent.address = 0x400;
    varnsim::Fault refused;
    refused.kind = varnsim::FaultKind::Exception02;
    refused.address = 0x6AC;
    varnsim::Fault badReply;
    badReply.kind = varnsim::FaultKind::Exception01;
    badReply.address = 0x43E;
    const Case cases[] = {
        { "wrong check byte", varnsim::Family::J4, 778, 3, 0x11, {}, "Memory address error ! ", { read1(0x400) } },
        { "counter instrument, timer settings", varnsim::Family::J4, 522, 0, {}, {}, "Wrong machine type !",
            { read1(0x400), read1(0x402), read1(0x404) } },
        { "combined settings need type 4 for a timer too", varnsim::Family::J2, 1034, 1, {}, {},
            "Wrong machine type !", { read1(0x400), read1(0x402), read1(0x404) } },
        { "silent instrument", varnsim::Family::J4, 778, 3, {}, silent, "Time out !", { read1(0x400) } },
        { "exception on the write-enable read", varnsim::Family::J4, 778, 3, {}, badReply, "ILLEGAL FUNCTION!", {} },
        { "exception in the middle of the data", varnsim::Family::J4, 778, 4, {}, refused, "ILLEGAL DATA ADDRESS!", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varnsim::Options opts;
        opts.checkByte = c.checkByte;
        varnsim::Simulator& s = instrument(c.family, opts);
        nTimeOutMs = 100;
        if (c.fault)
            s.injectFault(*c.fault);
        frmModeSetting_J4* w = openUnchanged(c.model, c.function);
        StatusBar1().clear();
        download(w);
        expectFailed(w, QString::fromLatin1(c.message));
        if (!c.exchanges.empty()) {
            EXPECT_EQ(seen(), c.exchanges);
        }
        const std::vector<Seen> got = seen();
        EXPECT_TRUE(std::none_of(got.begin(), got.end(), [](const Seen& x) { return x.function == kVendor; }));
        EXPECT_TRUE(std::none_of(got.begin(), got.end(), [](const Seen& x) { return x.address == 0x578; }));
        closeWindow();
    }
}

// What was written before a failed write stays; nothing is undone.
TEST_F(Download, AFailedWriteLeavesTheWritesBeforeItAndSendsNoBracketEnd)
{
    varnsim::Simulator& s = instrument(varnsim::Family::J4);
    varnsim::Fault refused;
    refused.kind = varnsim::FaultKind::Exception02;
    refused.address = 0x6B0;
    s.injectFault(refused);
    frmModeSetting_J4* w = openUnchanged(778, 4);
    w->picMode_J4->lblCounterSetting_2nd_1_J4->setValue(QStringLiteral("004321"));
    download(w);
    expectFailed(w, QStringLiteral("ILLEGAL DATA ADDRESS!"));
    const auto w8 = writes();
    ASSERT_FALSE(w8.empty());
    EXPECT_EQ(w8.back().first, 0x6B0);
    EXPECT_EQ(s.reg(1, 0x6AC), 0x4321);
}

// A damaged file can leave a cell that is no digit: the download stops
// before the port is opened, with "Data error !", and nothing is written.
TEST_F(Download, ACellThatCannotBeEncodedStopsBeforeThePortOpens)
{
    varnsim::Simulator& s = instrument(varnsim::Family::J4);
    frmModeSetting_J4* w = openUnchanged(778, 3);
    w->picMode_J4->lblCounterSetting_1st_J4->setCaption(3, QStringLiteral("x"));
    download(w);
    expectFailed(w, QStringLiteral("Data error !"));
    EXPECT_EQ(s.requestCount(), 0u);

    // A "-" is a sign only in element 0 of a signed value.
    w->picMode_J4->lblCounterSetting_1st_J4->setValue(QStringLiteral("001000"));
    w->picMode_J4->lblHoldCounter_1st_J4->setCaption(0, QStringLiteral("-"));
    download(w);
    expectFailed(w, QStringLiteral("Data error !"));
    EXPECT_EQ(s.requestCount(), 0u);
}

// While the routine runs, the progress window stays whatever is tried, and
// the main window refuses to close; the download finishes as if nothing
// had happened.
TEST_F(Download, NothingClosesTheProgressWindowOrTheMainWindowWhileTheRoutineRuns)
{
    instrument(varnsim::Family::J4);
    frmModeSetting_J4* w = openUnchanged(778, 3);
    int tries = 0;
    bool stayed = true;
    QTimer poke;
    poke.setInterval(2);
    QObject::connect(&poke, &QTimer::timeout, [&] {
        frmWriteProcess1* p = frmWriteProcess1::running();
        if (!p)
            return;
        ++tries;
        QTest::keyClick(p, Qt::Key_Escape);
        p->close();
        EXPECT_FALSE(mdi->close());
        stayed = stayed && frmWriteProcess1::running() == p && p->isVisible() && mdi->isVisible();
    });
    poke.start();
    download(w);
    poke.stop();
    EXPECT_GT(tries, 0);
    EXPECT_TRUE(stayed);
    expectWrittenCompletely(w); // no exit question came up either
    EXPECT_EQ(frmModeSetting_J4::instance(), w);
    EXPECT_FALSE(fTransferRunning());
}

// The refresh after a download re-derives states only: a value loaded
// from a file stays as it came (here the output time of a timer whose
// output mode does not use it), and nothing counts as changed.
TEST_F(Download, TheRefreshAfterADownloadAppliesNoDefaultsAndMarksNothingChanged)
{
    varnsim::Simulator& s = instrument(varnsim::Family::J2);
    openFile(writeFile(QStringLiteral("d.kvz"),
        imageWith("020A", { { 31, "0" }, { 34, "6" }, { 35, "000300" }, { 41, "001250" } })));
    frmModeSetting_J4* w = frmModeSetting_J4::instance();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->picMode_J2->lblHoldTime_A_J2->value(), QStringLiteral("001250"));
    ASSERT_FALSE(frmMDI::bChange);
    download(w);
    expectWrittenCompletely(w);
    EXPECT_EQ(s.reg(1, 0x446), 0x1250);
    EXPECT_EQ(w->picMode_J2->lblHoldTime_A_J2->value(), QStringLiteral("001250"));
    EXPECT_FALSE(w->picMode_J2->lblHoldTime_A_J2->isElementEnabled(0)); // greyed again for output mode d
    EXPECT_FALSE(frmMDI::bChange);
}

// The station search leaves the silent mode on, in which the link writes
// nothing; the download clears it before its first exchange.
TEST_F(Download, ADownloadRightAfterAStationSearchWritesEverything)
{
    varnsim::Simulator& s = instrument(varnsim::Family::J4);
    // Station 1 is asked first and answers at once; Stop then ends the
    // probe under way, so the full time-out costs nothing and holds on a
    // loaded machine.
    {
        frmCommSetup dlg;
        dlg.OptModeSelect[1]->setValue(true);
        // Station 1 answers first; the rest of the search is not needed.
        QObject::connect(dlg.cboAddress_Auto->model(), &QAbstractItemModel::rowsInserted, &dlg,
            [&dlg] { QTimer::singleShot(0, dlg.cmdStop, &QPushButton::click); });
        dlg.cmdSearch_Click();
        ASSERT_GE(dlg.cboAddress_Auto->listCount(), 1);
    }
    ASSERT_TRUE(bSilentErrors);
    s.clearExchanges();

    frmModeSetting_J4* w = openUnchanged(778, 3);
    download(w);
    expectWrittenCompletely(w);
    EXPECT_EQ(writes().size(), 28u);
    EXPECT_FALSE(bSilentErrors);
}

TEST_F(Download, AStationIdOutside1To255IsRefusedBeforeAnythingIsLocked)
{
    frmModeSetting_J4* w = openUnchanged(778, 3);
    nDeviceID = 256;
    frmMDI::nUpDownCompare = 0;
    download(w);
    EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("Wrong Device ID !") });
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Wrong Device ID !"));
    EXPECT_EQ(frmMDI::nUpDownCompare, 0);
    EXPECT_TRUE(w->mDownload->isEnabled());
}

// The function chooses the set: below 3 the timer set (group 3), else the
// counter set (group 4); with no function chosen the timer set, which has
// nothing to encode then.
TEST_F(Download, TheFunctionChoosesTheGroup)
{
    for (int function : { -1, 0, 1, 2, 3, 5, 8 }) {
        SCOPED_TRACE(function);
        frmModeSetting_J4* w = function < 0 ? openWindow(1034) : openUnchanged(1034, function);
        nDownloadGroup = 0;
        download(w); // no instrument on COM1: the open fails
        EXPECT_EQ(frmMDI::nUpDownCompare, 1);
        EXPECT_EQ(nDownloadGroup, function < 3 ? 3 : 4);
        EXPECT_EQ(ui->texts(),
            QStringList { function < 0 ? QStringLiteral("Data error !") : QStringLiteral("Communication error!") });
        closeWindow();
    }
}

// The bar: 1 when the window loads, 2 more per tick, never past 30.
TEST(ProgressWindow, TheBarClimbsByTwoAndStopsBelowItsEnd)
{
    frmWriteProcess1 odd;
    EXPECT_EQ(odd.ProgressBar1->value(), 1);
    EXPECT_EQ(odd.ProgressBar1->maximum(), 30);
    EXPECT_FALSE(odd.Timer1->isActive());
    for (int i = 0; i < 20; ++i)
        odd.Timer1_Timer();
    EXPECT_EQ(odd.ProgressBar1->value(), 29);
    frmWriteProcess1 even;
    even.stepBar();
    for (int i = 0; i < 20; ++i)
        even.Timer1_Timer();
    EXPECT_EQ(even.ProgressBar1->value(), 30);
}

// The progress window of a timer or counter download says "Write…" and is
// paced at 800 ms from the start; its bar stands at 1 through the data
// writes, steps to 2 after them, and starts climbing only once 0x578 := 1
// has its reply, in time for the pauses; a finished download fills it.
TEST_F(Download, TheBarStepsAfterTheDataAndClimbsFromTheEndWriteOn)
{
    const struct {
        varnsim::Family family;
        int model;
        int function;
    } cases[] = { { varnsim::Family::J2, 522, 0 }, { varnsim::Family::J4, 778, 3 }, { varnsim::Family::J6, 1034, 8 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        instrument(c.family);
        frmModeSetting_J4* w = openUnchanged(c.model, c.function);
        ProgressRecord shown(pauses);
        download(w);
        expectWrittenCompletely(w);
        const std::vector<Seen> ex = seen();
        // Every exchange but the vendor frame, which awaits no reply.
        ASSERT_EQ(shown.afterExchange.size() + 1, ex.size());
        ASSERT_GE(ex.size(), 2u);
        const std::size_t end = ex.size() - 2;
        ASSERT_EQ(ex[end], write(0x578, 1));
        for (std::size_t i = 0; i < shown.afterExchange.size(); ++i) {
            const ProgressLook& l = shown.afterExchange[i];
            EXPECT_EQ(l.label, QStringLiteral("Write…")) << i;
            EXPECT_EQ(l.interval, 800) << i;
            EXPECT_FALSE(l.ticking) << i;
            EXPECT_TRUE(l.visible) << i;
            EXPECT_EQ(l.bar, i < end ? 1 : 2) << i;
        }
        ASSERT_EQ(shown.atPause.size(), 2u);
        EXPECT_TRUE(shown.atPause[0].ticking);
        EXPECT_EQ(shown.atPause[0].bar, 2);
        EXPECT_TRUE(shown.atPause[1].ticking);
        EXPECT_EQ(shown.barAtEnd, 30);
        closeWindow();
    }
}

// A mode no starter produces runs nothing: the mode's failure message (or
// "UnKnow Error !" for no mode at all) and the window goes.
TEST_F(Download, AModeNoStarterProducesRunsNothing)
{
    varnsim::Simulator& s = instrument(varnsim::Family::J4);
    const struct {
        std::int16_t mode;
        std::int16_t group;
        const char* message;
        const char* panel;
    } cases[] = {
        { 1, 9, "Failed to download the settings!", "Failed to download the settings!" },
        { 5, 3, "UnKnow Error !", "" },
    };
    for (const auto& c : cases) {
        ui->clear();
        StatusBar1().clear();
        frmMDI::nUpDownCompare = c.mode;
        nDownloadGroup = c.group;
        fShowProgressWindow();
        EXPECT_EQ(ui->texts(), QStringList { QString::fromLatin1(c.message) });
        EXPECT_EQ(StatusBar1().text(kPanelProgress), QString::fromLatin1(c.panel));
        EXPECT_EQ(frmWriteProcess1::running(), nullptr);
        EXPECT_FALSE(fTransferRunning());
    }
    EXPECT_EQ(s.requestCount(), 0u);
}

// Upload: the main window's Upload reads the simulated instrument into the
// upload record and opens it in the family's settings window. The record's
// positions per family and function, the packed-decimal reader, the checks
// of what was read, and every way an upload can fail.
#include "core/frmMDI.h"
#include "base/shared_state.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "support/transfer_test.h"
#include "transfer/upload.h"

#include <QAction>
#include <gtest/gtest.h>

using namespace varn;
using namespace testsupport;

namespace {

class Upload : public TransferTest {
protected:
    void upload()
    {
        ui->clear();
        mdi->mUpload_Click();
        flushDeletes();
    }

    // The record's characters from `pos` on.
    static QString at(int pos, int n)
    {
        return QString::fromLatin1(reinterpret_cast<const char*>(nUploadBuf.data()) + pos, n);
    }

    // A failed upload: the read's message (or none), panel 4, nothing
    // opened, the port closed and the toolbar back.
    void expectFailed(const QStringList& messages,
        const QString& panel = QStringLiteral("Failed to upload the settings!"))
    {
        EXPECT_EQ(ui->texts(), messages);
        EXPECT_EQ(StatusBar1().text(kPanelProgress), panel);
        EXPECT_EQ(frmMDI::sCurrentMacType_Upload, QString());
        EXPECT_EQ(frmModeSetting_J4::instance(), nullptr);
        EXPECT_EQ(mdi->activeChild(), nullptr);
        EXPECT_FALSE(fPortOpen());
        EXPECT_TRUE(mdi->button(QStringLiteral("Upload"))->isEnabled());
        EXPECT_TRUE(mdi->mUpload->isEnabled());
    }

    void expectReadCompletely(const QString& family)
    {
        ASSERT_FALSE(ui->messages().isEmpty());
        EXPECT_EQ(ui->messages()[0].text, QStringLiteral("The settings are read completely!"));
        EXPECT_EQ(ui->messages()[0].title, QStringLiteral("Upload"));
        EXPECT_EQ(ui->messages()[0].icon, platform::MsgIcon::Information);
        EXPECT_EQ(frmMDI::sCurrentMacType_Upload, family);
        EXPECT_EQ(at(0, 4), QStringLiteral("0100"));
        EXPECT_FALSE(fPortOpen());
    }
};

} // namespace

TEST_F(Upload, TheBcdReaderLaysTwoRegistersOutInFourWays)
{
    varnsim::Simulator& s = instrument(varnsim::Family::J8);
    s.setReg(1, 0x700, 0x0045);
    s.setReg(1, 0x702, 0x1234);
    ASSERT_EQ(fCommOpen(), 0);
    EXPECT_EQ(fReadBcdValue(1, 0x700, 0), QStringLiteral("1234.45"));
    EXPECT_EQ(fReadBcdValue(1, 0x700, 1), QStringLiteral("0340045"));
    EXPECT_EQ(fReadBcdValue(1, 0x700, 2), QStringLiteral("34.045"));
    EXPECT_EQ(fReadBcdValue(1, 0x700, 3), QStringLiteral("123445"));
    EXPECT_EQ(s.requestCount(), 4u);
    EXPECT_EQ(fReadBcdValue(1, 0x700, 4), QString());
    EXPECT_EQ(fReadBcdValue(1, 0x700, -1), QString());
    EXPECT_EQ(s.requestCount(), 4u);
    fCommClose();
}

// What a new user sees: Upload with an instrument on the line opens the
// window of its family, showing the instrument's values, as an unsaved
// "Unknown01.kvz".
TEST_F(Upload, TheMainWindowsUploadOpensTheFamilysWindowWithTheInstrumentsValues)
{
    struct Case {
        varnsim::Family family;
        int function; // written to 0x432 before the upload
        const char* code;
        const char* model;
        std::vector<int> items; // function menu items shown
    };
    const Case cases[] = {
        { varnsim::Family::J2, 0, "J2", "QD-Pro610 / 810 / 910", { 0, 1, 2 } },
        { varnsim::Family::J4, 3, "J4", "QD-Pro620 / 820 / 920", { 3, 4, 5, 6, 7, 8 } },
        { varnsim::Family::J6, 0, "J6", "VARN - 3", { 0, 1, 2, 3, 4, 5, 6, 7, 8 } },
        { varnsim::Family::J6, 3, "J6", "VARN - 3", { 0, 1, 2, 3, 4, 5, 6, 7, 8 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + std::to_string(c.function));
        varnsim::Simulator& s = instrument(c.family);
        s.setReg(1, 0x432, static_cast<std::uint16_t>(c.function));
        s.setReg(1, 0x43C, 1); // key protection on
        upload();
        expectReadCompletely(QString::fromLatin1(c.code));
        EXPECT_EQ(ui->messages().size(), 1);
        EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("The settings are read completely!"));
        frmModeSetting_J4* w = frmModeSetting_J4::instance();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(mdi->activeChild(), w);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Unknown01.kvz"));
        EXPECT_EQ(StatusBar1().text(kPanelModel), QString::fromLatin1(c.model));
        EXPECT_TRUE(frmMDI::bChange);
        EXPECT_FALSE(bHasFileName);
        EXPECT_EQ(nFuncMode, c.function);
        EXPECT_EQ(nKeyProtect, 1);
        EXPECT_TRUE(w->mKP->isChecked());
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(w->mFuncModeSelect[i]->isVisible(),
                std::find(c.items.begin(), c.items.end(), i) != c.items.end())
                << i;
        if (c.function == 0) {
            EXPECT_EQ(w->picMode_J2->lblTimerSetting_A_J2->value(), QStringLiteral("003000"));
            EXPECT_EQ(w->picMode_J2->lblHoldTime_A_J2->value(), QStringLiteral("001250"));
            EXPECT_EQ(w->picMode_J2->lblDutyRatio_A_J2->value(), QStringLiteral("000050"));
        } else {
            EXPECT_EQ(w->picMode_J4->lblCounterSetting_1st_J4->value(), QStringLiteral("001000"));
            EXPECT_EQ(w->picMode_J4->lblHoldCounter_1st_J4->value(), QStringLiteral("000500"));
            EXPECT_EQ(w->picMode_J4->cboOutputMode_1st_J4->listIndex(), 2);
            EXPECT_EQ(w->picMode_J4->lblMagnification_Comm_J4->value(), QStringLiteral("001000"));
        }
        EXPECT_TRUE(w->mDownload->isEnabled());
        EXPECT_EQ(s.overlappingRequests(), 0);
        w->unloadSilently();
        flushDeletes();
    }
}

// Positions of the record per family and function; what no row names
// keeps "0".
TEST_F(Upload, TheRecordHoldsTheCurrentFunctionsSettingsAtTheirPositions)
{
    // Timer series, twin timer.
    varnsim::Simulator& s = instrument(varnsim::Family::J2);
    s.setReg(1, 0x432, 1);
    s.setReg(1, 0x460, 3);
    s.setReg(1, 0x462, 6);
    s.setReg(1, 0x464, 1);
    s.setReg(1, 0x466, 1);
    s.setReg(1, 0x438, 2);
    upload();
    expectReadCompletely(QStringLiteral("J2"));
    EXPECT_EQ(at(4, 4), QStringLiteral("020A"));
    EXPECT_EQ(at(10, 4), QStringLiteral("2000"));
    EXPECT_EQ(at(31, 1), QStringLiteral("1"));
    EXPECT_EQ(at(81, 4), QStringLiteral("3611"));
    EXPECT_EQ(at(85, 12), QStringLiteral("000500000250"));
    EXPECT_EQ(at(32, 21), QString(21, QLatin1Char('0'))); // the timer's positions
    EXPECT_EQ(at(121, 15), QString(15, QLatin1Char('0'))); // the 2-stage timer's
    closeWindow();

    // Counter series, 2-stage counter with a negative first set value: the
    // sign register gives the "-".
    varnsim::Simulator& c = instrument(varnsim::Family::J4);
    c.setReg(1, 0x432, 4);
    c.setReg(1, 0x6A0, 2);
    c.setReg(1, 0x6A2, 9);
    c.setReg(1, 0x6AC, 0x2345);
    c.setReg(1, 0x6AE, 0x0001);
    c.setReg(1, 0x6C6, 1);
    c.setReg(1, 0x6B0, 0x6789);
    c.setReg(1, 0x6B2, 0x0005);
    upload();
    expectReadCompletely(QStringLiteral("J4"));
    EXPECT_EQ(at(31, 1), QStringLiteral("4"));
    EXPECT_EQ(at(81, 2), QStringLiteral("29"));
    EXPECT_EQ(at(97, 12), QStringLiteral("-12345056789"));
    EXPECT_EQ(at(13, 6), QStringLiteral("001000"));
    closeWindow();

    // Dual counter: its input from 0x6BC, the batch value without a sign;
    // tachometer: four-digit times with "00" in front.
    varnsim::Simulator& d = instrument(varnsim::Family::J6);
    d.setReg(1, 0x432, 7);
    d.setReg(1, 0x6BC, 1);
    d.setReg(1, 0x6A0, 3);
    d.setReg(1, 0x6A2, 9);
    d.setReg(1, 0x6C8, 1);
    upload();
    expectReadCompletely(QStringLiteral("J6"));
    EXPECT_EQ(at(131, 2), QStringLiteral("19"));
    EXPECT_EQ(at(147, 6), QStringLiteral("002000"));
    closeWindow();

    varnsim::Simulator& t = instrument(varnsim::Family::J6);
    t.setReg(1, 0x432, 8);
    upload();
    expectReadCompletely(QStringLiteral("J6"));
    EXPECT_EQ(at(181, 27), QStringLiteral("000000500000100001000002000"));
    EXPECT_EQ(at(32, 1), QStringLiteral("0")); // the 1-stage counter's positions stay "0"
}

// The third series' reader: the timer's mode code splits into range and
// direction and picks the set value's slot; counter B's set value sits in
// the slot of its counting direction and is placed by its decimal point.
TEST_F(Upload, TheThirdSeriesReaderFollowsItsSelectors)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> regs;
        std::vector<std::pair<int, const char*>> record;
    };
    const Case cases[] = {
        { "mode code 5", { { 0x45A, 5 }, { 0x47C, 0x0123 }, { 0x47E, 0x0000 } },
            { { 21, "0" }, { 25, "21" }, { 29, "0000123" } } },
        { "mode code 0", { { 0x45A, 0 }, { 0x45C, 0x0056 }, { 0x45E, 0x1234 } }, { { 25, "00" }, { 29, "1234.56" } } },
        { "counter B, decimal point 2, input 6", { { 0x55E, 6 }, { 0x554, 2 }, { 0x556, 0x0056 }, { 0x558, 0x1234 } },
            { { 51, "0" }, { 52, "62" }, { 63, "1234.56" } } },
        { "counter B, decimal point 0, input 4", { { 0x55E, 4 }, { 0x554, 0 }, { 0x55A, 0x0056 }, { 0x55C, 0x1234 } },
            { { 52, "40" }, { 63, "0123456" } } },
        { "tachometer B", { { 0x610, 1 }, { 0x614, 2 }, { 0x554, 1 }, { 0x556, 0x0056 }, { 0x558, 0x1234 } },
            { { 51, "1" }, { 91, "21" }, { 95, "01.000" }, { 101, "12345.6" }, { 108, "0001.00" }, { 52, "0" } } },
        { "2-stage timer", { { 0x606, 1 }, { 0x630, 0 }, { 0x63C, 1 } },
            { { 21, "1" }, { 130, "0" }, { 131, "00000100" }, { 151, "10000200" }, { 159, "0001.00" } } },
        { "counter pair", { { 0x606, 1 }, { 0x630, 1 }, { 0x670, 1 }, { 0x560, 12 }, { 0x55E, 3 } },
            { { 171, "10" }, { 173, "0000500" }, { 191, "32C" }, { 195, "0000500" } } },
        { "two-set-value tachometer", { { 0x606, 1 }, { 0x630, 2 }, { 0x696, 1 } },
            { { 9, "1" }, { 221, "00001500" }, { 234, "0001000" }, { 241, "0001.00" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varnsim::Simulator& s = instrument(varnsim::Family::J8);
        for (const auto& [a, v] : c.regs)
            s.setReg(1, a, static_cast<std::uint16_t>(v));
        upload();
        expectReadCompletely(QStringLiteral("J8"));
        EXPECT_EQ(at(4, 4), QStringLiteral("010A"));
        for (const auto& [pos, text] : c.record)
            EXPECT_EQ(at(pos, static_cast<int>(qstrlen(text))), QString::fromLatin1(text)) << pos;
        EXPECT_EQ(at(251, 2), QStringLiteral("00"));
        closeWindow();
    }
}

// What the instrument reports must fit the record: a digit outside 0..9,
// a selector outside its list, an option past its list's end or a sign
// that is neither 0 nor 1 fails the upload (21, no message of its own),
// and nothing is opened.
TEST_F(Upload, WhatDoesNotFitTheRecordFailsTheUploadAndOpensNothing)
{
    struct Case {
        const char* name;
        varnsim::Family family;
        std::vector<std::pair<int, int>> regs;
    };
    const Case cases[] = {
        { "time range 12", varnsim::Family::J2, { { 0x440, 12 } } },
        { "a set value digit A", varnsim::Family::J2, { { 0x44A, 0xA000 } } },
        { "timer function 3", varnsim::Family::J2, { { 0x432, 3 } } },
        { "counter function 9", varnsim::Family::J4, { { 0x432, 9 } } },
        { "counter output code 12", varnsim::Family::J4, { { 0x6A2, 12 } } },
        { "sign register 2", varnsim::Family::J4, { { 0x6C6, 2 } } },
        { "a sign with a digit in front of it", varnsim::Family::J4, { { 0x6C6, 1 }, { 0x6AE, 0x0012 } } },
        { "prescale digit F", varnsim::Family::J4, { { 0x6A8, 0x00F0 } } },
        { "third-series mode code 9", varnsim::Family::J8, { { 0x45A, 9 } } },
        { "third-series group 2", varnsim::Family::J8, { { 0x606, 2 } } },
        { "third-series decimal point 4", varnsim::Family::J8, { { 0x554, 4 } } },
        { "third-series output time digit", varnsim::Family::J8, { { 0x494, 0x000B } } },
        { "type 05", varnsim::Family::J2, { { 0x404, 0x050A } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varnsim::Simulator& s = instrument(c.family);
        for (const auto& [a, v] : c.regs)
            s.setReg(1, a, static_cast<std::uint16_t>(v));
        upload();
        expectFailed({});
    }
}

// A record the readers take but the family's loader refuses (an output code
// that the counting input's list does not hold) shows message 21 and opens
// no window.
TEST_F(Upload, ARecordTheLoaderRefusesShowsItsMessageAndOpensNoWindow)
{
    varnsim::Simulator& s = instrument(varnsim::Family::J4);
    s.setReg(1, 0x6A0, 0); // counting up: outputs 0..7 only
    s.setReg(1, 0x6A2, 9);
    upload();
    EXPECT_EQ(ui->texts(),
        (QStringList { QStringLiteral("The settings are read completely!"), QStringLiteral("Failed to upload the settings!") }));
    EXPECT_EQ(frmModeSetting_J4::instance(), nullptr);
    EXPECT_EQ(mdi->activeChild(), nullptr);
    EXPECT_FALSE(frmMDI::bChange);
}

TEST_F(Upload, EveryFailureEndsWithItsMessageThePortClosedAndNothingOpened)
{
    struct Case {
        const char* name;
        std::optional<int> checkByte;
        std::optional<varnsim::Fault> fault;
        std::optional<std::pair<int, int>> reg;
        QStringList messages;
        int requests; // -1: not checked
    };
    varnsim::Fault silent;
    silent.kind = varnsim::FaultKind::Silence;
    silent.address = 0x6B4;
    varnsim::Fault exception;
    exception.kind = varnsim::FaultKind::Exception02;
    exception.address = 0x432;
    const Case cases[] = {
        { "wrong check byte", 0x33, {}, {}, { QStringLiteral("Memory address error ! ") }, 1 },
        { "0x402 wrong", {}, {}, std::pair { 0x402, 0x0011 }, { QStringLiteral("Memory address error ! ") }, 2 },
        { "silent instrument", {}, silent, {}, { QStringLiteral("Time out !") }, -1 },
        { "exception", {}, exception, {}, { QStringLiteral("ILLEGAL DATA ADDRESS!") }, 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varnsim::Options opts;
        opts.checkByte = c.checkByte;
        varnsim::Simulator& s = instrument(varnsim::Family::J4, opts);
        nTimeOutMs = 100;
        if (c.fault)
            s.injectFault(*c.fault);
        if (c.reg)
            s.setReg(1, c.reg->first, static_cast<std::uint16_t>(c.reg->second));
        upload();
        expectFailed(c.messages);
        if (c.requests >= 0) {
            EXPECT_EQ(s.requestCount(), static_cast<std::uint64_t>(c.requests));
        }
    }

    // A port that will not open: no read, the record as it was, and the
    // reason in panel 4.
    sim.reset();
    qputenv("VARNSET_COM1", "/nonexistent/varnset-tty");
    nUploadBuf.fill('x');
    upload();
    qunsetenv("VARNSET_COM1");
    expectFailed({ QStringLiteral("Communication error!") }, QStringLiteral("No such device: /nonexistent/varnset-tty"));
    EXPECT_EQ(at(0, 4), QStringLiteral("xxxx"));
}

// The progress window of an upload says "Read…" and climbs at 40 ms a tick
// from the first read on, never past 29 by itself; a finished upload fills
// it.
TEST_F(Upload, TheProgressWindowSaysReadClimbsFromTheFirstReadAndEndsFull)
{
    instrument(varnsim::Family::J4);
    ProgressRecord shown(pauses);
    upload();
    expectReadCompletely(QStringLiteral("J4"));
    ASSERT_EQ(shown.afterExchange.size(), sim->sim.exchanges().size());
    int bar = 1;
    for (const ProgressLook& l : shown.afterExchange) {
        EXPECT_EQ(l.label, QStringLiteral("Read…"));
        EXPECT_EQ(l.interval, 40);
        EXPECT_TRUE(l.ticking);
        EXPECT_TRUE(l.visible);
        EXPECT_GE(l.bar, bar);
        EXPECT_EQ(l.bar % 2, 1) << "odd from 1, two a tick";
        bar = l.bar;
    }
    EXPECT_LE(bar, 29);
    EXPECT_EQ(shown.barAtEnd, 30);
}

// A reply that comes after its read has timed out must never be taken as
// the value of a later read: here the late output time lands while the
// next upload waits for the set value.
TEST_F(Upload, ALateReplyIsNeverTakenAsAValue)
{
    varnsim::Simulator& s = instrument(varnsim::Family::J4);
    // The late reply comes half a time-out after its read has timed out and
    // half a time-out before the recovery that follows would end; the slow
    // one half a time-out before its read would time out. Half a time-out
    // is what a loaded machine may be late to wake the program by.
    nTimeOutMs = 400;
    varnsim::Fault late;
    late.kind = varnsim::FaultKind::LateReply;
    late.address = 0x6B4; // output time 000500
    late.delayMs = 600;
    s.injectFault(late);
    upload();
    expectFailed({ QStringLiteral("Time out !") });

    varnsim::Fault slow;
    slow.kind = varnsim::FaultKind::Delay;
    slow.address = 0x6AC; // set value 001000
    slow.delayMs = 200;
    s.injectFault(slow);
    upload();
    expectReadCompletely(QStringLiteral("J4"));
    EXPECT_EQ(at(36, 6), QStringLiteral("000500"));
    EXPECT_EQ(at(42, 6), QStringLiteral("001000"));
    frmModeSetting_J4* w = frmModeSetting_J4::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->picMode_J4->lblCounterSetting_1st_J4->value(), QStringLiteral("001000"));
}

// Upload from a settings window: the window closes first (with its save
// question), then the main window's Upload opens the instrument's settings.
TEST_F(Upload, UploadFromASettingsWindowClosesItFirst)
{
    varnsim::Simulator& s = instrument(varnsim::Family::J4);
    s.setReg(1, 0x432, 5);
    openUnchanged(522, 1); // a timer-series window
    ui->clear();
    mdi->Toolbar1_ButtonClick(ToolKey::Upload);
    flushDeletes();
    EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("The settings are read completely!") });
    frmModeSetting_J4* again = frmModeSetting_J4::instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(nMacTypeCode, 778);
    EXPECT_EQ(nFuncMode, 5);
    EXPECT_EQ(again->windowTitle(), QStringLiteral("Unknown01.kvz"));

    // With unsaved changes the question comes first; Cancel keeps the
    // window and reads nothing.
    frmMDI::bChange = true;
    s.clearExchanges();
    ui->clear();
    ui->answer(platform::MsgResult::Cancel);
    mdi->Toolbar1_ButtonClick(ToolKey::Upload);
    EXPECT_EQ(ui->messages().size(), 1);
    EXPECT_EQ(frmModeSetting_J4::instance(), again);
    EXPECT_TRUE(s.exchanges().empty());
}

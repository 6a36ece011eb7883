// The communication settings window: loading, Apply with its checks, the
// key filters, the station search and the line-event texts.
#include "core/frmCommSetup.h"
#include "core/frmMDI.h"
#include "base/shared_state.h"
#include "base/identity.h"
#include "link/link.h"
#include "support/scripted_ui.h"
#include "support/sim_port.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace varn;
using testsupport::ScriptedUi;

namespace {

// Holds every communication setting that Apply may store, plus the status text, so one == tells
// whether a refused Apply left all of them as they were.
struct Snapshot {
    std::int16_t port, parity, dataBits, stopBits, protocol, idMode, manualIndex;
    std::int32_t baud, id, timeOut, delay;
    QString text;
    // Aggregate initialisation fills the fields by position, so the values must follow the order
    // of the fields above. Swapping two values of the same type would still compile, but would
    // compare the wrong setting.
    static Snapshot take()
    {
        return { nComPortNo, nParityIdx, nDataBitsIdx, nStopBitsIdx, nProtocol, nIDModeAuto, nManualIDIndex,
            nBaudRateIdx, nDeviceID, nTimeOutMs, nCommDelayMs, sCommSettingText };
    }
    // The defaulted == compares member by member, the text included, so any one changed setting
    // makes two snapshots differ.
    bool operator==(const Snapshot&) const = default;
};

// clean puts the shared settings back when the fixture goes. ui answers message boxes by script
// and records them, so a test reads ui.texts() instead of waiting on a dialog.
struct CommSetupTest : ::testing::Test {
    testsupport::CleanState clean;
    ScriptedUi ui;
};

// Puts text into the list's edit field without choosing an entry, as typing would. This lets a
// case give a port or an id that the list has no entry for.
void setText(platform::ListBox* list, const QString& text) { list->setEditText(text); }

} // namespace

// Entry i of the id list shows id i+1 in two-digit hex, and 255 entries cover 01..FF: index 0x1E
// (30) shows "1F". Port 3 shows "COM3", baud index 5 shows "19200   Bps" and parity index 2 shows
// "Even".
TEST_F(CommSetupTest, LoadsTheStoredSettings)
{
    nComPortNo = 3;
    nBaudRateIdx = 5;
    nParityIdx = 2;
    nTimeOutMs = 750;
    nCommDelayMs = 20;
    nManualIDIndex = 0x1E;
    frmCommSetup dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Communication Settings"));
    EXPECT_EQ(dlg.cboComPort->listCount(), 16);
    EXPECT_EQ(dlg.cboComPort->currentText(), QStringLiteral("COM3"));
    EXPECT_FALSE(dlg.cboComPort->itemData(2, Qt::ToolTipRole).toString().isEmpty());
    EXPECT_EQ(dlg.cboBaudRate->currentText(), QStringLiteral("19200   Bps"));
    EXPECT_EQ(dlg.cboParity->currentText(), QStringLiteral("Even"));
    EXPECT_EQ(dlg.cboDeviceID_Menu->listCount(), 255);
    EXPECT_EQ(dlg.cboDeviceID_Menu->currentText(), QStringLiteral("1F"));
    EXPECT_EQ(dlg.txtTimeOut->text(), QStringLiteral("750"));
    EXPECT_EQ(dlg.txtCommDelayTime->text(), QStringLiteral("20"));
    EXPECT_TRUE(dlg.OptModeSelect[0]->value());
    EXPECT_TRUE(dlg.cboDeviceID_Menu->isEnabled());
    EXPECT_FALSE(dlg.cmdSearch->isEnabled());
    EXPECT_FALSE(dlg.cmdStop->isEnabled());
    EXPECT_FALSE(dlg.cmdApply->isEnabled());
    EXPECT_FALSE(dlg.optProtocal[1]->isVisibleTo(&dlg));
}

// The first Apply has a time-out of 49, below the accepted 50, so it returns 1 with one message
// and stores nothing. The status bar therefore keeps its default text. With 1000 it returns 0, and
// the list indices show up in the status text: port 2 → COM3, parity 2 → E, data bits 0 → 7, stop
// bits 1 → 2.
TEST_F(CommSetupTest, ApplyStoresEverythingOrNothing)
{
    frmMDI mdi;
    frmCommSetup dlg;
    dlg.cboComPort->setListIndex(2);
    dlg.cboBaudRate->setListIndex(5);
    dlg.cboParity->setListIndex(2);
    dlg.cboDataBits->setListIndex(0);
    dlg.cboStopBits->setListIndex(1);
    dlg.cboDeviceID_Menu->setListIndex(0x1E);
    dlg.txtCommDelayTime->setText(QStringLiteral("100"));
    dlg.txtTimeOut->setText(QStringLiteral("49"));
    const Snapshot before = Snapshot::take();
    EXPECT_EQ(dlg.ApplySettings(), 1);
    EXPECT_EQ(ui.texts(), QStringList { QStringLiteral("Time out setting error!") });
    EXPECT_TRUE(Snapshot::take() == before); // the delay too
    EXPECT_EQ(StatusBar1().text(kPanelComm), QStringLiteral("COM1 , 9600 , N , 8 , 1"));

    dlg.txtTimeOut->setText(QStringLiteral("1000"));
    EXPECT_EQ(dlg.ApplySettings(), 0);
    EXPECT_EQ(StatusBar1().text(kPanelComm), QStringLiteral("COM3 , 19200 , E , 7 , 2"));
    EXPECT_EQ(StatusBar1().text(kPanelDevice), QStringLiteral("Device ID(Hex) : 1F"));
    EXPECT_EQ(nCommDelayMs, 100);
    EXPECT_EQ(nManualIDIndex, 0x1E);
    EXPECT_FALSE(dlg.cmdApply->isEnabled());
}

// Each case breaks exactly one check and expects exactly its own message. The ranges it shows: a
// time-out that is empty, non-numeric or below 50 is refused; a delay that is empty or above 60000
// is refused; an id of 0, 0x100 or empty is refused; so are a port outside the list and a baud
// rate or parity that was typed in.
TEST_F(CommSetupTest, RefusedApplyChangesNoSetting)
{
    const struct {
        const char* what;
        std::function<void(frmCommSetup&)> edit;
        const char* message;
    } cases[] = {
        { "time-out empty", [](frmCommSetup& d) { d.txtTimeOut->setText(QString()); }, "Time out setting error!" },
        { "time-out 49", [](frmCommSetup& d) { d.txtTimeOut->setText(QStringLiteral("49")); }, "Time out setting error!" },
        { "time-out pasted text", [](frmCommSetup& d) { d.txtTimeOut->setText(QStringLiteral("12ab")); },
            "Time out setting error!" },
        { "delay empty", [](frmCommSetup& d) { d.txtCommDelayTime->setText(QString()); },
            "Communication Delay time error !" },
        { "delay 60001", [](frmCommSetup& d) { d.txtCommDelayTime->setText(QStringLiteral("60001")); },
            "Communication Delay time error !" },
        { "id 0", [](frmCommSetup& d) { setText(d.cboDeviceID_Menu, QStringLiteral("0")); }, "Wrong Device ID !" },
        { "id 100", [](frmCommSetup& d) { setText(d.cboDeviceID_Menu, QStringLiteral("100")); }, "Wrong Device ID !" },
        { "id empty", [](frmCommSetup& d) { setText(d.cboDeviceID_Menu, QString()); }, "Wrong Device ID !" },
        { "id empty, delay valid",
            [](frmCommSetup& d) {
                d.txtCommDelayTime->setText(QStringLiteral("500"));
                setText(d.cboDeviceID_Menu, QString());
            },
            "Wrong Device ID !" },
        { "automatic id empty", [](frmCommSetup& d) { d.OptModeSelect[1]->setValue(true); }, "Wrong Device ID !" },
        { "port COM20", [](frmCommSetup& d) { setText(d.cboComPort, QStringLiteral("COM20")); },
            "Communication settings error!" },
        { "port COM0", [](frmCommSetup& d) { setText(d.cboComPort, QStringLiteral("COM0")); },
            "Communication settings error!" },
        { "port text", [](frmCommSetup& d) { setText(d.cboComPort, QStringLiteral("ttyUSB0")); },
            "Communication settings error!" },
        { "port empty", [](frmCommSetup& d) { setText(d.cboComPort, QString()); }, "Communication settings error!" },
        { "baud typed", [](frmCommSetup& d) { setText(d.cboBaudRate, QStringLiteral("115200")); },
            "Communication settings error!" },
        { "parity typed", [](frmCommSetup& d) { setText(d.cboParity, QStringLiteral("Mark")); },
            "Communication settings error!" },
    };
    // The shared state is reset and the recorded messages are cleared before each case builds a
    // fresh dialog. The snapshot therefore starts from the defaults, and a message left over from
    // an earlier case cannot satisfy the check.
    for (const auto& c : cases) {
        fResetSharedState();
        ui.clear();
        frmCommSetup dlg;
        const Snapshot before = Snapshot::take();
        c.edit(dlg);
        EXPECT_EQ(dlg.ApplySettings(), 1) << c.what;
        EXPECT_EQ(ui.texts(), QStringList { QString::fromLatin1(c.message) }) << c.what;
        EXPECT_TRUE(Snapshot::take() == before) << c.what;
    }
}

// These are the accepted edges: a time-out of 50 and of 999999, a delay of 0 and of 60000. The id
// is read as hex, in either case and with the surrounding spaces dropped: "FF" → 255, "a" and " 0A
// " → 10. The stored list index is always id−1, for example 254 for FF.
TEST_F(CommSetupTest, AcceptedEdgesOfTheChecks)
{
    const struct {
        const char* timeOut;
        const char* delay;
        const char* id;
        int expectedId;
    } cases[] = {
        { "50", "0", "FF", 255 },
        { "999999", "60000", "1", 1 },
        { "1000", "0", "a", 10 },
        { "1000", "0", " 0A ", 10 },
    };
    for (const auto& c : cases) {
        fResetSharedState();
        frmCommSetup dlg;
        dlg.txtTimeOut->setText(QString::fromLatin1(c.timeOut));
        dlg.txtCommDelayTime->setText(QString::fromLatin1(c.delay));
        setText(dlg.cboDeviceID_Menu, QString::fromLatin1(c.id));
        EXPECT_EQ(dlg.ApplySettings(), 0) << c.id;
        EXPECT_EQ(nDeviceID, c.expectedId);
        EXPECT_EQ(nManualIDIndex, c.expectedId - 1);
        EXPECT_EQ(nTimeOutMs, QString::fromLatin1(c.timeOut).toInt());
    }
    // A typed id is shown by its entry the next time the window opens.
    frmCommSetup again;
    EXPECT_EQ(again.cboDeviceID_Menu->currentText(), QStringLiteral("0A"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// The time-out field keeps only digits: "1a2-3 4" becomes "1234". The delay field stops at six
// characters. The id field keeps only hex digits and shows them in upper case: "1gz-f" becomes
// "1F".
TEST_F(CommSetupTest, KeyFiltersTakeOnlyTheirKeys)
{
    frmCommSetup dlg;
    dlg.show();
    dlg.txtTimeOut->clear();
    QTest::keyClicks(dlg.txtTimeOut, QStringLiteral("1a2-3 4"));
    EXPECT_EQ(dlg.txtTimeOut->text(), QStringLiteral("1234"));
    dlg.txtCommDelayTime->clear();
    QTest::keyClicks(dlg.txtCommDelayTime, QStringLiteral("99999999"));
    EXPECT_EQ(dlg.txtCommDelayTime->text(), QStringLiteral("999999")); // at most six characters
    dlg.cboDeviceID_Menu->lineEdit()->clear();
    QTest::keyClicks(dlg.cboDeviceID_Menu->lineEdit(), QStringLiteral("1gz-f"));
    EXPECT_EQ(dlg.cboDeviceID_Menu->currentText(), QStringLiteral("1F"));
    // Typing into a list's text selects nothing and enables nothing.
    dlg.cmdApply->setEnabled(false);
    QTest::keyClicks(dlg.cboComPort->lineEdit(), QStringLiteral("7"));
    EXPECT_FALSE(dlg.cmdApply->isEnabled());
}

// Automatic mode enables the search and the found-address list and disables the manual id list.
// Switching modes also enables Apply.
TEST_F(CommSetupTest, ModeSwitchEnablesTheOtherGroup)
{
    frmCommSetup dlg;
    dlg.OptModeSelect[1]->setValue(true);
    EXPECT_TRUE(dlg.cmdSearch->isEnabled());
    EXPECT_TRUE(dlg.cboAddress_Auto->isEnabled());
    EXPECT_FALSE(dlg.cboDeviceID_Menu->isEnabled());
    EXPECT_TRUE(dlg.cmdApply->isEnabled());
    dlg.OptModeSelect[0]->setValue(true);
    EXPECT_FALSE(dlg.cmdSearch->isEnabled());
    EXPECT_TRUE(dlg.cboDeviceID_Menu->isEnabled());
}

// Codes from 1001 to 1011 have texts, and 1005 and any code outside that range give an empty text.
// An event with an empty text leaves the progress panel as it was, while 1009 writes "Parity
// Error" there.
TEST(LineEvents, TextsOfTheSerialLineEvents)
{
    const struct {
        int event;
        const char* text;
    } cases[] = { { 1001, "Receive Error" }, { 1002, "Timeout" }, { 1003, "Timeout" }, { 1004, "Frameing Error" },
        { 1005, "" }, { 1006, "Data lost" }, { 1007, "Timeout" }, { 1008, "Receive buffer overflow" },
        { 1009, "Parity Error" }, { 1010, "Transmit buffer full" }, { 1011, "Receive Error!" }, { 2, "" } };
    for (const auto& c : cases)
        EXPECT_EQ(fLineEventText(c.event), QString::fromLatin1(c.text)) << c.event;
    StatusBar1().setText(kPanelProgress, QStringLiteral("kept"));
    MSComm1_OnComm(1005);
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("kept"));
    MSComm1_OnComm(1009);
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Parity Error"));
}

// The search probes 255 stations; a short time-out keeps it quick, yet
// long enough for an instrument of the simulator to answer on a loaded
// machine under the address sanitizer.
struct SearchTest : ::testing::Test {
    testsupport::CleanState clean;
    ScriptedUi ui;
    testsupport::NamedSimulator named;
    // A reference into named, declared after it so that it binds to a member already built.
    varnsim::Simulator& sim = named.sim;
    SearchTest()
    {
        qputenv("VARNSET_COM1", named.port());
        nTimeOutMs = 40;
    }
    // The destructor body runs before the members are destroyed, so the redirect of COM1 is
    // removed while the simulator still exists.
    ~SearchTest() override { qunsetenv("VARNSET_COM1"); }
};

// Three instruments answer but only two are listed. Id 7, of family J8, is left out, as id 255 is
// in the next test. The ids are shown as two-digit hex, with the family's name after them. Apply
// then stores the id of the chosen entry, 12, and that entry's index, 1.
TEST_F(SearchTest, ListsTheTimerAndCounterInstrumentsThatAnswer)
{
    sim.addInstrument(5, varnsim::Family::J6);
    sim.addInstrument(7, varnsim::Family::J8);
    sim.addInstrument(12, varnsim::Family::J2);
    {
        frmCommSetup dlg;
        dlg.OptModeSelect[1]->setValue(true);
        dlg.cmdApply->setEnabled(false);
        dlg.cmdSearch_Click();
        EXPECT_TRUE(ui.messages().isEmpty());
        ASSERT_EQ(dlg.cboAddress_Auto->listCount(), 2);
        EXPECT_EQ(dlg.cboAddress_Auto->list(0), QStringLiteral("05 : VARN - 3"));
        EXPECT_EQ(dlg.cboAddress_Auto->list(1), QStringLiteral("0C : QD-Pro610 / 810 / 910"));
        EXPECT_EQ(dlg.cboAddress_Auto->listIndex(), 0);
        EXPECT_EQ(dlg.txtDeviceID_Auto->text(), QStringLiteral("05"));
        EXPECT_TRUE(dlg.cmdApply->isEnabled());
        EXPECT_TRUE(dlg.cmdSearch->isEnabled());
        EXPECT_FALSE(dlg.cmdStop->isEnabled());
        EXPECT_FALSE(fPortOpen());
        EXPECT_TRUE(bSilentErrors);
        EXPECT_EQ(nDeviceID, 1); // the search stores nothing itself
        dlg.cboAddress_Auto->setListIndex(1);
        dlg.txtTimeOut->setText(QStringLiteral("1000"));
        EXPECT_EQ(dlg.ApplySettings(), 0);
        EXPECT_EQ(nDeviceID, 12);
        EXPECT_EQ(nIDModeAuto, 1);
        EXPECT_EQ(nAutoIDIndex, 1);
    }
    // The next window shows the list again, the applied entry selected.
    frmCommSetup again;
    EXPECT_TRUE(again.OptModeSelect[1]->value());
    EXPECT_EQ(again.cboAddress_Auto->listCount(), 2);
    EXPECT_EQ(again.txtDeviceID_Auto->text(), QStringLiteral("0C"));
}

// The search finds nothing to list, so it shows the message. The list kept from an earlier search
// (03) stays as it was.
TEST_F(SearchTest, NothingFoundIsReportedWhenTheSearchWasNotStopped)
{
    sim.addInstrument(255, varnsim::Family::J8); // answers, but is not listed
    sAutoIDList = QStringList { QStringLiteral("03 : VARN - 3") };
    frmCommSetup dlg;
    dlg.OptModeSelect[1]->setValue(true);
    dlg.cmdSearch_Click();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text,
        QStringLiteral("No modules can be found, please change the communication settings and try again."));
    EXPECT_EQ(ui.messages()[0].title, QStringLiteral("Search"));
    EXPECT_EQ(ui.messages()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(dlg.txtDeviceID_Auto->text(), QString());
    EXPECT_EQ(sAutoIDList, QStringList { QStringLiteral("03 : VARN - 3") });
}

// The single-shot timer fires while cmdSearch_Click is still running, so the search must keep
// processing events. Stopping after 60 ms keeps the probes well under 100 of the 255 ids.
TEST_F(SearchTest, StopEndsTheSearchWithoutAMessage)
{
    frmCommSetup dlg;
    dlg.OptModeSelect[1]->setValue(true);
    QTimer::singleShot(60, [&] {
        EXPECT_FALSE(dlg.cmdOK->isEnabled()); // settings cannot change under a search
        EXPECT_TRUE(dlg.cmdStop->isEnabled());
        dlg.cmdStop->click();
    });
    dlg.cmdSearch_Click();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_LT(sim.exchanges().size(), 100u);
    EXPECT_FALSE(fPortOpen());
    EXPECT_TRUE(dlg.cmdOK->isEnabled());
}

// The dialog is on the heap so it can be closed during the search and deleted afterwards. This
// lets the test check that no probe reaches the simulator once the window has gone.
TEST_F(SearchTest, ClosingTheWindowStopsTheSearchAndClosesThePort)
{
    auto* dlg = new frmCommSetup;
    dlg->OptModeSelect[1]->setValue(true);
    dlg->show();
    bool closedDuringSearch = false;
    QTimer::singleShot(60, [&] {
        dlg->close();
        closedDuringSearch = true;
    });
    dlg->cmdSearch_Click();
    EXPECT_TRUE(closedDuringSearch);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(fPortOpen());
    // The probe that Stop cut short may still be on its way to the
    // instrument; let it land before counting.
    QTest::qWait(50);
    const auto seen = sim.exchanges().size();
    delete dlg;
    QTest::qWait(50);
    EXPECT_EQ(sim.exchanges().size(), seen); // nothing after the window has gone
    EXPECT_TRUE(ui.messages().isEmpty());
}

// COM1 is pointed at a path that cannot be opened. The search reports one communication error,
// lists nothing and leaves Search usable.
TEST_F(SearchTest, APortThatWillNotOpenProbesNothing)
{
    qputenv("VARNSET_COM1", "/nonexistent/tty");
    frmCommSetup dlg;
    dlg.OptModeSelect[1]->setValue(true);
    dlg.cmdSearch_Click();
    EXPECT_EQ(ui.texts(), QStringList { QStringLiteral("Communication error!") });
    EXPECT_EQ(dlg.cboAddress_Auto->listCount(), 0);
    EXPECT_TRUE(dlg.cmdSearch->isEnabled());
}

// With a time-out of a minute, every probe of an empty id waits that long:
// Stop has to end the probe under way, not the search after it.
constexpr qint64 kWellWithinTheTimeOut = 10000;
// Station 1 answers at once, and every other id waits out the minute-long time-out. A Stop that
// only acted between probes would therefore take about a minute.
struct LongSearchTest : SearchTest {
    LongSearchTest()
    {
        sim.addInstrument(1, varnsim::Family::J6);
        nTimeOutMs = 60000;
    }
    // Calls `act` once the first station has been listed and the probe of
    // the next id is under way; returns when `act` ran.
    void onceFirstStationIsListed(frmCommSetup& dlg, std::function<void()> act)
    {
        auto* poll = new QTimer(&dlg);
        QObject::connect(poll, &QTimer::timeout, poll, [this, &dlg, poll, act] {
            if (dlg.cboAddress_Auto->listCount() == 1 && dlg.txtDeviceID_Auto->text() == QStringLiteral("2")
                && fExchangeBusy()) {
                poll->stop();
                actedAt.start();
                act();
            }
        });
        poll->start(10);
    }
    QElapsedTimer actedAt;
};

// The second search clears the list first. Finding the instrument again proves that the first
// search released the port, and that the stop left no message behind.
TEST_F(LongSearchTest, StopEndsTheProbeUnderWayAndTheNextSearchFindsTheInstrument)
{
    frmCommSetup dlg;
    dlg.OptModeSelect[1]->setValue(true);
    onceFirstStationIsListed(dlg, [&] { dlg.cmdStop->click(); });
    dlg.cmdSearch_Click();
    ASSERT_TRUE(actedAt.isValid());
    // Well within the minute the probe would wait (bounded loosely, for a
    // loaded machine).
    EXPECT_LT(actedAt.elapsed(), kWellWithinTheTimeOut);
    EXPECT_FALSE(fPortOpen());
    EXPECT_TRUE(dlg.cmdSearch->isEnabled());
    EXPECT_EQ(sAutoIDList, QStringList { QStringLiteral("01 : VARN - 3") });

    // The port is free again: the next search opens it and lists the
    // instrument once more.
    dlg.cboAddress_Auto->clearList();
    onceFirstStationIsListed(dlg, [&] { dlg.cmdStop->click(); });
    dlg.cmdSearch_Click();
    EXPECT_LT(actedAt.elapsed(), kWellWithinTheTimeOut);
    ASSERT_EQ(dlg.cboAddress_Auto->listCount(), 1);
    EXPECT_EQ(dlg.cboAddress_Auto->list(0), QStringLiteral("01 : VARN - 3"));
    EXPECT_TRUE(ui.messages().isEmpty()); // neither "COM port has been opened." nor "No modules ..."
    EXPECT_FALSE(fPortOpen());
}

// The event filter records whether the port was open at the moment the window hid. Escape during a
// probe must leave the window visible at first, then hide it only after the search has closed the
// port.
TEST_F(LongSearchTest, EscapeClosesTheWindowOnlyOnceTheSearchHasLetGoOfThePort)
{
    frmCommSetup dlg;
    dlg.OptModeSelect[1]->setValue(true);
    dlg.show();
    // Whenever the window goes, the port must already be closed.
    bool hidden = false, portOpenWhenHidden = true;
    struct HideWatch : QObject {
        std::function<void()> onHide;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Hide)
                onHide();
            return false;
        }
    } watch;
    watch.onHide = [&] {
        hidden = true;
        portOpenWhenHidden = fPortOpen();
    };
    dlg.installEventFilter(&watch);
    bool visibleRightAfterEscape = false;
    onceFirstStationIsListed(dlg, [&] {
        QTest::keyClick(&dlg, Qt::Key_Escape);
        visibleRightAfterEscape = dlg.isVisible();
    });
    dlg.cmdSearch_Click();
    dlg.removeEventFilter(&watch);
    EXPECT_TRUE(visibleRightAfterEscape);
    EXPECT_LT(actedAt.elapsed(), kWellWithinTheTimeOut);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(portOpenWhenHidden);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(fPortOpen());
}

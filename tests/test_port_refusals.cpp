// What every way to the instrument (the transfers of both settings windows,
// the main window's Upload, the monitor's Start, the station search) does
// before and at the opening of the port: station 0 is refused before
// anything is opened, and a port that cannot be opened leaves its device
// and the reason in the status bar.
#include "core/frmCommSetup.h"
#include "core/frmMDI.h"
#include "editor_third_series/frmModeSetting_J8.h"
#include "monitor/frmMonitoring.h"
#include "support/transfer_test.h"

#include <QAction>
#include <gtest/gtest.h>

#include <functional>

using namespace varn;
using namespace testsupport;

namespace {

enum class Entry {
    TimerDownload,
    CounterDownload,
    TimerCounterCompare,
    Upload,
    ThirdSeriesDownload,
    ChannelADownload,
    ChannelBDownload,
    ThirdSeriesCompare,
    MonitorStart,
    StationSearch,
};

const struct {
    Entry entry;
    const char* name;
    bool addressesTheStation; // false: the search tries every station itself
} kEntries[] = {
    { Entry::TimerDownload, "timer download", true },
    { Entry::CounterDownload, "counter download", true },
    { Entry::TimerCounterCompare, "timer/counter compare", true },
    { Entry::Upload, "upload", true },
    { Entry::ThirdSeriesDownload, "third-series download", true },
    { Entry::ChannelADownload, "channel A download", true },
    { Entry::ChannelBDownload, "channel B download", true },
    { Entry::ThirdSeriesCompare, "third-series compare", true },
    { Entry::MonitorStart, "monitor start", true },
    { Entry::StationSearch, "station search", false },
};

const QByteArray kMissingDevice = "/nonexistent/varnset-tty";

class PortRefusals : public TransferTest {
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        fRegisterMonitorWindow();
    }
    void TearDown() override
    {
        closeAll();
        TransferTest::TearDown();
    }

    void closeAll()
    {
        search.reset();
        if (frmMonitoring* m = frmMonitoring::instance())
            m->unload();
        if (frmModeSetting_J8* w = frmModeSetting_J8::instance())
            w->unloadSilently();
        closeWindow();
    }

    frmModeSetting_J8* openJ8()
    {
        nMacTypeCode = 266;
        frmModeSetting_J8* w = frmModeSetting_J8::showWindow();
        w->mFuncModeSelect_Click(0);
        frmMDI::bChange = false;
        return w;
    }

    // Opens what the entry point belongs to and returns the command a user
    // gives there.
    std::function<void()> prepare(Entry e)
    {
        switch (e) {
        case Entry::TimerDownload: return [w = openUnchanged(1034, 0)] { w->mDownload_Click(); };
        case Entry::CounterDownload: return [w = openUnchanged(1034, 3)] { w->mDownload_Click(); };
        case Entry::TimerCounterCompare: return [w = openUnchanged(1034, 0)] { w->mCompare_Click(); };
        case Entry::Upload: return [this] { mdi->mUpload_Click(); };
        case Entry::ThirdSeriesDownload: return [w = openJ8()] { w->mDownload_Click(); };
        case Entry::ChannelADownload: return [w = openJ8()] { w->mDownload_A_Click(); };
        case Entry::ChannelBDownload: return [w = openJ8()] { w->mDownload_B_Click(); };
        case Entry::ThirdSeriesCompare: return [w = openJ8()] { w->mCompare_Click(); };
        case Entry::MonitorStart:
            openUnchanged(1034, 3);
            mdi->button(QStringLiteral("MonitorStart"))->trigger();
            return [] { frmMonitoring::instance()->cmdMonitorStart_Click(); };
        case Entry::StationSearch:
            search = std::make_unique<frmCommSetup>(mdi);
            search->OptModeSelect[1]->setValue(true);
            return [this] { search->cmdSearch_Click(); };
        }
        return {};
    }

    std::unique_ptr<frmCommSetup> search;

    // Runs the entry point's command once, from a fresh window.
    void run(Entry e)
    {
        const std::function<void()> command = prepare(e);
        ui->clear();
        command();
        flushDeletes();
    }
};

} // namespace

// Station 0 is the broadcast address, which no instrument answers: every
// way to the instrument refuses it as the third series always has, before
// the port is opened. Pointed at a device that does not exist, an attempt
// to open would add "Communication error!".
TEST_F(PortRefusals, StationZeroIsRefusedBeforeThePortOpens)
{
    varnsim::Simulator& s = instrument(varnsim::Family::J6);
    nDeviceID = 0;
    for (const auto& c : kEntries) {
        if (!c.addressesTheStation)
            continue;
        SCOPED_TRACE(c.name);
        for (const bool deviceExists : { true, false }) {
            if (!deviceExists)
                qputenv("VARNSET_COM1", kMissingDevice);
            run(c.entry);
            EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("Wrong Device ID !") });
            EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Wrong Device ID !"));
            EXPECT_FALSE(fPortOpen());
            closeAll();
            qputenv("VARNSET_COM1", sim->port());
        }
    }
    EXPECT_EQ(s.requestCount(), 0u);
}

// A port that cannot be opened shows "Communication error!" as ever, and
// then the status bar (and its tooltip, for a text wider than the panel)
// names the device and the reason until the next action, whichever way
// the user went: the transfers' own failure texts do not cover it.
TEST_F(PortRefusals, APortThatCannotBeOpenedLeavesItsDeviceAndReasonInTheStatusBar)
{
    const QString reason = QStringLiteral("No such device: ") + QString::fromLatin1(kMissingDevice);
    instrument(varnsim::Family::J6);
    nTimeOutMs = 15; // the search would try 255 stations, were the port open
    for (const auto& c : kEntries) {
        SCOPED_TRACE(c.name);
        qputenv("VARNSET_COM1", kMissingDevice);
        run(c.entry);
        EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("Communication error!") });
        EXPECT_EQ(StatusBar1().text(kPanelProgress), reason);
        EXPECT_EQ(mdi->statusPanel(kPanelProgress)->toolTip(), reason);
        EXPECT_FALSE(fPortOpen());
        closeAll();
    }

    // A later transfer that fails before it opens the port (channel A
    // alone outside function group 0) shows its own failure, not the
    // reason the search was given.
    qputenv("VARNSET_COM1", kMissingDevice);
    run(Entry::StationSearch);
    ASSERT_EQ(StatusBar1().text(kPanelProgress), reason);
    closeAll();
    nMacTypeCode = 266;
    frmModeSetting_J8::showWindow()->mFuncModeSelect_Click(5);
    frmMDI::nUpDownCompare = 1;
    nDownloadGroup = 1;
    fShowProgressWindow();
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Failed to download the settings!"));
    closeAll();

    // The next transfer that opens the port writes its own outcome. It
    // gets the usual time-out: 15 ms is too short for a loaded machine.
    nTimeOutMs = 1000;
    qputenv("VARNSET_COM1", sim->port());
    run(Entry::TimerCounterCompare);
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("The settings are compared completely!"));
}

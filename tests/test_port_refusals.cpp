// What every way to the instrument (the transfers of both settings windows,
// the main window's Upload, the monitor's Start) does before and at the
// opening of the port: station 0 is refused before anything is opened.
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
};

const struct {
    Entry entry;
    const char* name;
} kEntries[] = {
    { Entry::TimerDownload, "timer download" },
    { Entry::CounterDownload, "counter download" },
    { Entry::TimerCounterCompare, "timer/counter compare" },
    { Entry::Upload, "upload" },
    { Entry::ThirdSeriesDownload, "third-series download" },
    { Entry::ChannelADownload, "channel A download" },
    { Entry::ChannelBDownload, "channel B download" },
    { Entry::ThirdSeriesCompare, "third-series compare" },
    { Entry::MonitorStart, "monitor start" },
};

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
        }
        return {};
    }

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
        SCOPED_TRACE(c.name);
        for (const bool deviceExists : { true, false }) {
            if (!deviceExists)
                qputenv("VARNSET_COM1", "/nonexistent/varnset-tty");
            run(c.entry);
            EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("Wrong Device ID !") });
            EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Wrong Device ID !"));
            EXPECT_FALSE(fPortOpen());
            closeAll();
            qputenv("VARNSET_COM1", QByteArray::fromStdString(s.ptyPath()));
        }
    }
    EXPECT_EQ(s.requestCount(), 0u);
}

// Renders the pictures of docs/ on Qt's offscreen platform, as the operator
// sees the windows in the main window at the size it opens with:
//
//   screenshots [FOLDER]    (default: docs)
//
//   timer_counter_window.png    "VARN - 3" as New leaves it (the timer)
//   timer_window_diagram.png    the timer in repeat cycle 1 with an output time
//   counter_window_diagram.png  the 1-stage counter counting up and down, one-shot output
//   third_series_window.png     the third series as New would leave it (configuration 0)
//   third_series_counter_pair.png  the third series' counter pair with its diagram
//   monitor_window.png          the monitor running against a simulated third-series
//                               instrument (a timer on channel A, a counter on B)
//
// Nothing of the run lands in a real program folder, and nobody is there to
// answer a box: each takes its first button.
#include "app/registration.h"
#include "base/main_window.h"
#include "base/shared_state.h"
#include "core/frmMDI.h"
#include "editor_common/settings_family.h"
#include "editor_third_series/frmModeSetting_J8.h"
#include "editor_timer_counter/counter_set_pane.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "editor_timer_counter/timer_set_pane.h"
#include "monitor/frmMonitoring.h"
#include "platform/folders.h"
#include "platform/help.h"
#include "platform/strings.h"
#include "platform/ui_seam.h"
#include "varnsim/simulator.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>

namespace {

class Unattended : public platform::UiSeam {
public:
    platform::MsgResult message(const QString&, const QString&, platform::MsgIcon, platform::MsgButtons b) override
    {
        return b == platform::MsgButtons::Ok || b == platform::MsgButtons::OkCancel ? platform::MsgResult::Ok
                                                                                  : platform::MsgResult::Yes;
    }
    platform::FileDialogResult fileDialog(const platform::FileDialogRequest&) override { return {}; }
    int execModal(QDialog&) override { return 0; }
};

bool shoot(QWidget* window, const QString& folder, const char* name)
{
    QCoreApplication::processEvents();
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    const bool ok = window->grab().save(path, "PNG");
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(QDir::toNativeSeparators(path)));
    return ok;
}

// A fresh settings window of a model code, as New leaves it.
varn::SettingsForm* newWindow(int macTypeCode)
{
    if (varn::SettingsForm* old = varn::fActiveSettingsForm())
        old->unloadSilently();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    varn::nMacTypeCode = macTypeCode;
    varn::SettingsFamily* family = varn::fFamilyForModelCode(macTypeCode);
    family->newSettings();
    varn::MdiState::bChange = false;
    return family->window();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "screenshots: cannot make %s\n", qPrintable(folder));
        return 1;
    }

    varn::fRegisterProgramParts();
    Unattended unattended;
    platform::setUiSeam(&unattended);
    platform::setLanguage(platform::Language::English);
    platform::setHelpLaunchEnabled(false);
    QTemporaryDir home;
    platform::setProgramFolder(home.path());
    varn::fResetSharedState();

    auto* mdi = new varn::frmMDI;
    mdi->show();

    bool ok = true;
    auto* w = static_cast<varn::frmModeSetting_J4*>(newWindow(1034));
    ok = shoot(mdi, folder, "timer_counter_window.png") && ok;

    w->picMode_J2->lblHoldTime_A_J2->setValue(QStringLiteral("000050"));
    w->picMode_J2->cboOutputMode_A_J2->setListIndex(4);
    ok = shoot(mdi, folder, "timer_window_diagram.png") && ok;

    w->mFuncModeSelect_Click(3);
    w->picMode_J4->cboCountInputMode_1st_J4->setListIndex(2);
    w->picMode_J4->cboOutputMode_1st_J4->setListIndex(4);
    ok = shoot(mdi, folder, "counter_window_diagram.png") && ok;

    // The third series is never offered by New; its window is shown as New
    // would leave it.
    auto* j8 = static_cast<varn::frmModeSetting_J8*>(newWindow(266));
    ok = shoot(mdi, folder, "third_series_window.png") && ok;

    j8->mFuncModeSelect_Click(2);
    j8->findChild<platform::ListBox*>(QStringLiteral("cboOutputMode_C_Dual_0"))->setListIndex(1);
    j8->findChild<platform::ListBox*>(QStringLiteral("cboCountInputMode_C_Dual_1"))->setListIndex(2);
    ok = shoot(mdi, folder, "third_series_counter_pair.png") && ok;

    // The monitor, opened from the settings window, a second into its run.
    {
        // The port is a name of the simulator's own, which goes with it.
        QTemporaryDir names;
        varnsim::Simulator sim(varnsim::Options { .linkPath = names.filePath(QStringLiteral("ttyVARN")).toStdString() });
        sim.addInstrument(1, varnsim::Family::J8);
        sim.setAnimate(true);
        qputenv("VARNSET_COM1", QByteArray::fromStdString(sim.portPath()));
        varn::nComPortNo = 1;
        varn::fShowCommStatus();
        varn::fShowMonitorWindow(newWindow(1034));
        varn::frmMonitoring* m = varn::frmMonitoring::instance();
        m->cmdMonitorStart_Click();
        QElapsedTimer running;
        running.start();
        while (running.elapsed() < 1500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ok = m->nPolls > 0 && shoot(mdi, folder, "monitor_window.png") && ok;
        m->cmdMonitorStop_Click();
        m->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qunsetenv("VARNSET_COM1");
    }

    if (varn::SettingsForm* last = varn::fActiveSettingsForm())
        last->unloadSilently();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mdi->mdiArea()->disconnect(mdi);
    delete mdi;
    platform::setUiSeam(nullptr);
    return ok ? 0 : 1;
}

// Renders the monitor window of the real program, running against a
// simulated third-series instrument, into a PNG (offscreen):
//
//   monitor_screenshot [OUTPUT.png]     (default docs/monitor_window.png)
#include "app/registration.h"
#include "base/shared_state.h"
#include "core/frmMDI.h"
#include "editor_common/settings_family.h"
#include "monitor/frmMonitoring.h"
#include "platform/ui_seam.h"
#include "varnsim/simulator.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace {

// Nothing may wait for a person: messages go to stderr.
class QuietUi : public platform::UiSeam {
public:
    platform::MsgResult message(const QString& text, const QString&, platform::MsgIcon, platform::MsgButtons) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return platform::MsgResult::Ok;
    }
    platform::FileDialogResult fileDialog(const platform::FileDialogRequest&) override { return {}; }
    int execModal(QDialog&) override { return QDialog::Rejected; }
};

void serveFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/monitor_window.png");
    QApplication app(argc, argv);
    varn::fRegisterProgramParts();
    QuietUi ui;
    platform::setUiSeam(&ui);

    // A timer on channel A and a counter on channel B, running.
    varnsim::Simulator sim;
    sim.addInstrument(1, varnsim::Family::J8);
    sim.setAnimate(true);
    qputenv("VARNSET_COM1", QByteArray::fromStdString(sim.ptyPath()));

    auto* mdi = new varn::frmMDI;
    mdi->resize(800, 590);
    mdi->show();
    varn::nComPortNo = 1;
    varn::fShowCommStatus();
    // The settings window of the combined instrument, and its Monitor command.
    varn::nMacTypeCode = 1034;
    if (varn::SettingsFamily* family = varn::fFamilyForModelCode(varn::nMacTypeCode))
        family->newSettings();
    varn::fShowMonitorWindow(varn::fActiveSettingsForm());
    varn::frmMonitoring* m = varn::frmMonitoring::instance();
    if (!m)
        return 1;
    m->cmdMonitorStart_Click();
    serveFor(1500);
    if (m->nPolls == 0)
        return 1;
    const bool saved = mdi->grab().toImage().save(output, "PNG");
    m->cmdMonitorStop_Click();
    m->unload();
    serveFor(50);
    delete mdi;
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s\n", qPrintable(output));
    return 0;
}

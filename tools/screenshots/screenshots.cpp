// Renders the screenshots of the documentation on Qt's offscreen platform:
//
//     build/tools/screenshots [FOLDER]
//
// writes timer_window_diagram.png and counter_window_diagram.png (the
// timer/counter window with a timer diagram and with a counter diagram)
// into FOLDER, docs by default.
#include "app/registration.h"
#include "base/shared_state.h"
#include "core/frmMDI.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "platform/folders.h"
#include "platform/help.h"
#include "platform/strings.h"
#include "platform/ui_seam.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Nobody is there to answer: every box takes its first button, every file
// dialog and modal window is cancelled.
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

bool shoot(QWidget* window, const QString& path)
{
    QCoreApplication::processEvents();
    const bool ok = window->grab().save(path, "PNG");
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(QDir::toNativeSeparators(path)));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
        return 1;
    }

    varn::fRegisterProgramParts();
    Unattended unattended;
    platform::setUiSeam(&unattended);
    platform::setLanguage(platform::Language::English);
    platform::setHelpLaunchEnabled(false);
    QTemporaryDir home; // nothing of the run lands in a real program folder
    platform::setProgramFolder(home.path());
    varn::fResetSharedState();

    auto* mdi = new varn::frmMDI;
    mdi->resize(800, 600);
    mdi->show();
    varn::nMacTypeCode = 1034;
    varn::frmModeSetting_J4* w = varn::frmModeSetting_J4::showWindow();

    // The timer in repeat cycle 1 with an output time.
    w->mFuncModeSelect_Click(0);
    w->lblHoldTime_A_J2->setValue(QStringLiteral("000050"));
    w->cboOutputMode_A_J2->setListIndex(4);
    bool ok = shoot(mdi, QDir(folder).filePath(QStringLiteral("timer_window_diagram.png")));

    // The 1-stage counter counting up and down, with a one-shot output.
    w->mFuncModeSelect_Click(3);
    w->cboCountInputMode_1st_J4->setListIndex(2);
    w->cboOutputMode_1st_J4->setListIndex(4);
    ok = shoot(mdi, QDir(folder).filePath(QStringLiteral("counter_window_diagram.png"))) && ok;

    w->unloadSilently();
    platform::setUiSeam(nullptr);
    return ok ? 0 : 1;
}

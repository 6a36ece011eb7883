// Renders the pictures of docs/ on Qt's offscreen platform, as the operator
// sees the windows: the settings window of the combined instrument "VARN - 3"
// with its first function, in a main window of 800 x 600.
//
//   screenshots [folder]    (default: docs)
//
// The program folder is the usual one (VARNSET_HOME, else the program's
// own), so the diagrams show once their pictures are there.
#include "app/registration.h"
#include "base/main_window.h"
#include "base/shared_state.h"
#include "core/frmMDI.h"
#include "editor_common/settings_family.h"
#include "platform/help.h"
#include "platform/strings.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    varn::fRegisterProgramParts();
    platform::setLanguage(platform::Language::English);
    platform::setHelpLaunchEnabled(false);
    varn::fResetSharedState();

    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "screenshots: cannot make %s\n", qPrintable(folder));
        return 1;
    }

    varn::frmMDI mdi;
    mdi.resize(800, 600);
    mdi.show();
    // New for "VARN - 3": the window opens with its first function.
    varn::nMacTypeCode = 1034;
    varn::SettingsFamily* family = varn::fFamilyForModelCode(varn::nMacTypeCode);
    if (!family) {
        std::fprintf(stderr, "screenshots: no settings window for VARN - 3\n");
        return 1;
    }
    family->newSettings();
    varn::MdiState::bChange = false;
    QApplication::processEvents();

    const QString path = QDir(folder).filePath(QStringLiteral("timer_counter_window.png"));
    if (!mdi.grab().save(path, "PNG")) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(path));

    if (varn::SettingsForm* w = family->window())
        w->unloadSilently();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The MDI area outlives the main window's own destructor by a moment;
    // its last activation signal must not reach it.
    mdi.mdiArea()->disconnect(&mdi);
    return 0;
}

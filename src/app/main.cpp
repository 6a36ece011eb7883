// VARN SET: settings and live monitoring of timer/counter instruments over
// a serial line.
#include "app/registration.h"
#include "core/frmLogin.h"
#include "platform/strings.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("varnset"));
    // No display name: on X11 it would be appended to every window title
    // ("Error — VARN SET"), and the main window's caption already names the
    // program.
    varn::fRegisterProgramParts();
    // Qt's own buttons and dialogs in the language the program speaks.
    if (!platform::installQtTexts())
        std::fprintf(stderr,
            "varnset: Qt's own buttons and dialogs stay in English: %s.qm is not in %s "
            "(Debian's package qt6-translations-l10n has it)\n",
            qPrintable(platform::qtCatalogueName(platform::language())),
            qPrintable(platform::qtTranslationsFolder()));

    varn::frmLogin splash;
    splash.show();
    QTimer::singleShot(0, &splash, [&splash] { splash.Form_Activate(); });
    return app.exec();
}

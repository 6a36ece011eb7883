// VARN SET: settings and live monitoring of timer/counter instruments over
// a serial line.
#include "app/registration.h"
#include "core/frmLogin.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("varnset"));
    // No display name: on X11 it would be appended to every window title
    // ("Error — VARN SET"), and the main window's caption already names the
    // program.
    varn::fRegisterProgramParts();

    varn::frmLogin splash;
    splash.show();
    QTimer::singleShot(0, &splash, [&splash] { splash.Form_Activate(); });
    return app.exec();
}
